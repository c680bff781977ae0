#pragma once

#include "Engine/UI/Control.h"

namespace Engine {

/// Takes the pointer's presses, drags and releases to the controls under it. A press stays with the control on which
/// it began, whatever comes to lie over that meanwhile.
class PointerRouter {
public:
    void Move(const Vec2& point);
    void Press();
    void Release();
    void Scroll(float notches) const;
    /// The press under way will end without a click.
    void ForgoClick() { _mayClick = false; }

private:
    /// The nearest control above the foremost graphic that catches the pointer.
    Control* ControlUnderPointer() const;

    Vec2 _point;
    Vec2 _pressPoint;
    Handle<Control> _pressed;
    bool _mayClick = false;
};

} // namespace Engine
