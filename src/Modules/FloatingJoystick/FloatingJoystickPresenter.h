#pragma once

#include "Engine/Input/InputActionSet.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/OnScreenStick.h"

namespace Telvo::Gameplay::Stick {

/// Brings the joystick's ring under the stick's handle when a press begins, and puts it back when the press ends;
/// it hides the joystick between presses only when asked to.
///
/// The ring rests where the handle rests. It goes back to where the handle lies once the stick has let go, rather than
/// to a point of the screen kept from the start, so that it still fits after the window has changed its size.
class FloatingJoystickPresenter final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<FloatingJoystickPresenter>& fields);

private:
    void OnEnable() override;
    void OnUpdate() override;
    float RestingAlpha() const { return hideWhenNotInteracting ? 0.0f : 1.0f; }

    Engine::Handle<Engine::Transform> stickBackground;
    Engine::Handle<Engine::OnScreenStick> stickHandle;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::InputActionSet> actionAsset;
    bool hideWhenNotInteracting = false;

    Engine::Handle<Engine::InputAction> _clickAction;
};

} // namespace Telvo::Gameplay::Stick
