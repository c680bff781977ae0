/*
 * Answers clicks and keeps the tint of its face in step with its state, which `ShowPressed` works
 * out afresh on each call.
 */
#include "Engine/UI/Button.h"

#include <algorithm>

namespace Engine {

void Button::DeclareFields(Fields<Button>& fields) {
    fields.Add("onClick", &Button::onClick).Add("face", &Button::face).Add("interactable", &Button::interactable);
}

void Button::SetInteractable(bool value) {
    interactable = value;
    // Comes after the assignment, because the tint depends on `interactable`; it also drops a
    // pressed look.
    ShowPressed(false);
}

void Button::OnPointerClick() {
    if (interactable) {
        std::ranges::for_each(onClick, &AuthoredCall::Invoke);
        clicked.Raise();
    }
}

void Button::ShowPressed(bool isPressed) {
    constexpr Color Pressed{0.75f, 0.75f, 0.75f, 1};
    constexpr Color Faded{0.7f, 0.7f, 0.7f, 0.55f};
    if (face) {
        face->stateTint = !interactable ? Faded : isPressed ? Pressed : Colors::White;
    }
}

} // namespace Engine
