#pragma once

#include "Engine/UI/Label.h"
#include "ResourceCollectionDemo/Resources/MouseClickRaycaster.h"

namespace ResourceCollectionDemo {

class TaskStation;

/// What a station's completion changes in the scene, bound to its completion event: it shows and hides objects (the
/// mended bridge), makes the next station the one that the space key opens, and says so in the hint.
class StationHandOver : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<StationHandOver>& fields);

    void Apply();

    Engine::Handle<MouseClickRaycaster> raycaster;
    /// None after the last station.
    Engine::Handle<TaskStation> nextStation;
    Engine::Handle<Engine::Label> hint;
    std::string hintText;
    std::vector<Engine::Handle<Engine::SceneObject>> reveal;
    std::vector<Engine::Handle<Engine::SceneObject>> conceal;
};

} // namespace ResourceCollectionDemo
