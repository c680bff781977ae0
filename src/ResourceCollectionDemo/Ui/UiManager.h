#pragma once

#include "Engine/UI/Canvas.h"
#include "ResourceCollectionDemo/Utils/SceneInstance.h"

namespace ResourceCollectionDemo {

/// Gives the demo its screen canvas, on which loot and burst icons are made. The last one created is in use.
class UiManager : public Engine::Component {
public:
    static UiManager* Instance() { return SceneInstance<UiManager>::Get(); }

    /// The canvas on the manager's own object.
    Engine::Handle<Engine::Canvas> canvas;

private:
    void OnCreate() override {
        SceneInstance<UiManager>::Set(*this);
        canvas = GetObject().GetComponent<Engine::Canvas>();
    }
    void OnDestroy() override { SceneInstance<UiManager>::Forget(*this); }
};

} // namespace ResourceCollectionDemo
