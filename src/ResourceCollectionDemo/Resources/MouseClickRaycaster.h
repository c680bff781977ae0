#pragma once

#include "Engine/Rendering/Camera.h"

namespace ResourceCollectionDemo {

class TaskStation;

/// The demo's hands: a press of the pointer hits the resource node under it, and the space key opens and closes the
/// current station, since the demo has no character to walk up to one.
class MouseClickRaycaster : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<MouseClickRaycaster>& fields);

    /// Closes the current station first when the space key has it open.
    void SetCurrentStation(TaskStation* station);
    TaskStation* CurrentStation() const { return currentStation.Get(); }

    float maxDistance = 50;
    /// The names of the layers that the pointer's ray tests.
    std::vector<std::string> resourceLayerMask{"Resource"};
    /// The main camera when none is set.
    Engine::Handle<Engine::Camera> mainCamera;
    Engine::Handle<TaskStation> currentStation;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void HitUnderPointer() const;
    void ToggleStation();

    std::uint32_t _mask = 0;
    bool _isStationOpen = false;
};

} // namespace ResourceCollectionDemo
