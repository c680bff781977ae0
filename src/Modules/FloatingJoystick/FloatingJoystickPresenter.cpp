/*
 * Polls the click action each frame and, on a press or a release, moves the ring to the handle's
 * present position and switches the group's opacity.
 */
#include "Modules/FloatingJoystick/FloatingJoystickPresenter.h"

namespace Telvo::Gameplay::Stick {

void FloatingJoystickPresenter::DeclareFields(Engine::Fields<FloatingJoystickPresenter>& fields) {
    fields.Add("stickBackground", &FloatingJoystickPresenter::stickBackground)
        .Add("stickHandle", &FloatingJoystickPresenter::stickHandle)
        .Add("canvasGroup", &FloatingJoystickPresenter::canvasGroup)
        .Add("actionAsset", &FloatingJoystickPresenter::actionAsset)
        .Add("hideWhenNotInteracting", &FloatingJoystickPresenter::hideWhenNotInteracting);
}

void FloatingJoystickPresenter::OnEnable() {
    _clickAction = actionAsset->FindAction("Click");
    canvasGroup->alpha = RestingAlpha();
}

void FloatingJoystickPresenter::OnUpdate() {
    if (_clickAction->WasPressedThisFrame()) {
        canvasGroup->alpha = 1;
        stickBackground->SetPosition(stickHandle->HandleTransform().Position());
    }
    // Checked on its own rather than as an `else`: when a press and its release fall into the same
    // frame, both blocks run and the resting opacity wins.
    if (_clickAction->WasReleasedThisFrame()) {
        canvasGroup->alpha = RestingAlpha();
        stickBackground->SetPosition(stickHandle->HandleTransform().Position());
    }
}

} // namespace Telvo::Gameplay::Stick
