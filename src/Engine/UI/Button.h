#pragma once

#include "Engine/Content/AuthoredCall.h"
#include "Engine/Core/Event.h"
#include "Engine/UI/Control.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

/// Makes the calls that content has bound to it, and then raises `clicked`, when it is clicked.
class Button : public Control {
public:
    static void DeclareFields(Fields<Button>& fields);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    void OnPointerDown(const Vec2&) override { ShowPressed(true); }
    void OnPointerUp() override { ShowPressed(false); }
    void OnPointerClick() override;

    Event<> clicked;

private:
    void OnEnable() override { ShowPressed(false); }
    void ShowPressed(bool isPressed);

    std::vector<AuthoredCall> onClick;
    /// It darkens while the button is pressed, and fades while it is not interactable.
    Handle<Graphic> face;
    bool interactable = true;
};

} // namespace Engine
