#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tweening/Tween.h"
#include "Engine/UI/Image.h"

namespace ResourceCollectionDemo {

/// A node's health bar: it shows up with every animated change, lets a trailing fill catch up after a pause, and
/// hides again a while after the last change.
class ResourceCanvas : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<ResourceCanvas>& fields);

    /// `fastMode` sets the fill at once, empties the trailing fill, and leaves the bar as shown or hidden as it was.
    void ChangeHealthValue(float newValue, float dur, bool fastMode);
    /// For a control to bind to: lowers the shown fill by a quarter.
    void TakeDamageTest();

    /// On unscaled time.
    float hideDelay = 2;
    Engine::Handle<Engine::SceneObject> healthBarObject;
    Engine::Handle<Engine::Image> fillImage;
    Engine::Handle<Engine::Image> fillImageBackground;

private:
    void OnStart() override {
        if (healthBarObject) {
            healthBarObject->SetActive(false);
        }
    }
    void OnDestroy() override { _hideTimerTween.Kill(); }

    Engine::Tween _hideTimerTween;
};

} // namespace ResourceCollectionDemo
