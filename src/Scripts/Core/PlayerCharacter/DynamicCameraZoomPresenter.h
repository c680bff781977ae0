#pragma once

#include "Engine/CameraRig/CameraFollow.h"
#include "Engine/CameraRig/CameraShot.h"
#include "Engine/Input/InputActionSet.h"

namespace Telvo::Gameplay {

/// Widens the view, raises the camera and brings it closer as the stick is pushed further, and eases back when it is
/// let go, so that a running hero sees more of what lies ahead.
class DynamicCameraZoomPresenter final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<DynamicCameraZoomPresenter>& fields);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Engine::Handle<Engine::CameraShot> gameplayCamera;
    Engine::Handle<Engine::CameraFollow> gameplayCameraFollow;
    float minFov = 53;
    float maxFov = 60;
    float minFollowOffsetY = 17;
    float maxFollowOffsetY = 23;
    /// The depth is written to the follow offset's Z with its sign turned.
    float maxFollowOffsetZ = -11;
    float minFollowOffsetZ = -13;
    Engine::Handle<Engine::InputActionSet> actionAsset;
    float smoothSpeedGoingUp = 2;
    float smoothSpeedGoingDown = 5;

    Engine::Handle<Engine::InputAction> _moveAction;
    float _currentFollowOffsetY = 0;
    float _currentFollowOffsetZ = 0;
    float _currentFOV = 0;
};

} // namespace Telvo::Gameplay
