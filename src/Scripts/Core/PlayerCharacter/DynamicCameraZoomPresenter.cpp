/*
 * Blends the camera's height, depth and field of view between two sets of limits by how far the
 * stick is pushed. `OnCreate` takes the starting values from the camera, and each update moves
 * them part of the way to their targets before writing them back.
 */
#include "Scripts/Core/PlayerCharacter/DynamicCameraZoomPresenter.h"

namespace Telvo::Gameplay {

void DynamicCameraZoomPresenter::DeclareFields(Engine::Fields<DynamicCameraZoomPresenter>& fields) {
    fields.Add("gameplayCamera", &DynamicCameraZoomPresenter::gameplayCamera)
        .Add("gameplayCameraFollow", &DynamicCameraZoomPresenter::gameplayCameraFollow)
        .Add("minFov", &DynamicCameraZoomPresenter::minFov)
        .Add("maxFov", &DynamicCameraZoomPresenter::maxFov)
        .Add("minFollowOffsetY", &DynamicCameraZoomPresenter::minFollowOffsetY)
        .Add("maxFollowOffsetY", &DynamicCameraZoomPresenter::maxFollowOffsetY)
        .Add("maxFollowOffsetZ", &DynamicCameraZoomPresenter::maxFollowOffsetZ)
        .Add("minFollowOffsetZ", &DynamicCameraZoomPresenter::minFollowOffsetZ)
        .Add("actionAsset", &DynamicCameraZoomPresenter::actionAsset)
        .Add("smoothSpeedGoingUp", &DynamicCameraZoomPresenter::smoothSpeedGoingUp)
        .Add("smoothSpeedGoingDown", &DynamicCameraZoomPresenter::smoothSpeedGoingDown);
}

void DynamicCameraZoomPresenter::OnCreate() {
    _moveAction = actionAsset->FindAction("Move");
    _currentFollowOffsetY = gameplayCameraFollow->followOffset.y;
    _currentFollowOffsetZ = gameplayCameraFollow->followOffset.z;
    _currentFOV = gameplayCamera->fieldOfView;
}

void DynamicCameraZoomPresenter::OnUpdate() {
    // The blend weight: 0 gives the minimum values and 1 the maximum ones, so a half-pushed stick
    // aims at a height of 20 between 17 and 23. It is not clamped here.
    const float m = Engine::Length(_moveAction->Value());
    // The rate depends on whether the stick is at rest, not on the direction of the change: easing
    // from full to half push still uses `smoothSpeedGoingUp`.
    const float rate = m < 0.01f ? smoothSpeedGoingDown : smoothSpeedGoingUp;
    // The share of the remaining distance covered in this frame: at 60 frames per second 2/60
    // while pushed and 5/60 at rest.
    const float step = rate * Engine::Time::Delta();
    _currentFollowOffsetY +=
        (minFollowOffsetY + m * (maxFollowOffsetY - minFollowOffsetY) - _currentFollowOffsetY) * step;
    _currentFollowOffsetZ +=
        (minFollowOffsetZ + m * (maxFollowOffsetZ - minFollowOffsetZ) - _currentFollowOffsetZ) * step;
    _currentFOV += (minFov + m * (maxFov - minFov) - _currentFOV) * step;
    gameplayCameraFollow->followOffset.y = _currentFollowOffsetY;
    // With the default limits, the depth settles at -13 at rest and is written as 13; at full push
    // -11 becomes 11.
    gameplayCameraFollow->followOffset.z = -_currentFollowOffsetZ;
    gameplayCamera->fieldOfView = _currentFOV;
}

} // namespace Telvo::Gameplay
