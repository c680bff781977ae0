#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Something of the interface that answers the pointer, when that meets a graphic on or below its object.
/// Points are in pixels from the bottom left of the screen.
class Control : public Component {
public:
    /// Whether it takes over a press on a control below it once the pointer moves, and hears the wheel.
    virtual bool Scrolls() const { return false; }

    virtual void OnPointerDown(const Vec2& /*point*/) {}
    /// Wherever the pointer goes, until it is released.
    virtual void OnPointerDrag(const Vec2& /*point*/) {}
    /// Follows every press, also one that was taken over.
    virtual void OnPointerUp() {}
    /// After the release, when that was over this control too.
    virtual void OnPointerClick() {}
    virtual void OnWheel(float /*notches*/) {}
};

} // namespace Engine
