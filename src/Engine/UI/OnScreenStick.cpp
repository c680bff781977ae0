/*
 * Turns a press and drag into a stick value for the input system. A press records its start and
 * brings the handle and background there, a drag reports the offset from it, and `Rest` puts
 * everything back. `_pressStart` holds a value only during a press.
 */
#include "Engine/UI/OnScreenStick.h"

#include "Engine/Input/InputSystem.h"
#include "Engine/Runtime.h"

namespace Engine {

void OnScreenStick::DeclareFields(Fields<OnScreenStick>& fields) {
    fields.Add("handle", &OnScreenStick::handle)
        .Add("background", &OnScreenStick::background)
        .Add("movementRange", &OnScreenStick::movementRange);
}

void OnScreenStick::OnCreate() {
    _handleRest = handle ? handle->AnchoredPosition() : Vec2(0);
    _backgroundRest = background ? background->AnchoredPosition() : Vec2(0);
}

void OnScreenStick::OnPointerDown(const Vec2& point) {
    _pressStart = ToLocal(point);
    PlaceHandle(*_pressStart);
    if (background) {
        background->GetTransform().SetPosition({point, background->GetTransform().Position().z});
    }
}

void OnScreenStick::OnPointerDrag(const Vec2& point) {
    if (!_pressStart || !IsLive()) {
        return;
    }
    const Vec2 offset = ToLocal(point) - *_pressStart;
    // Keeps the divisions below from dividing by zero.
    const float range = std::max(movementRange, 0.001f);
    // With a range of 50, an offset of (60, 80) is cut to (30, 40), giving a value of (0.6, 0.8).
    const Vec2 reach = SquaredLength(offset) > range * range ? Normalized(offset) * range : offset;
    PlaceHandle(*_pressStart + reach);
    _value = reach / range;
    Runtime::Current().Input().MoveStick(_value);
}

void OnScreenStick::Rest() {
    // Clears the press at once, so a second call does nothing.
    if (!std::exchange(_pressStart, std::nullopt)) {
        return;
    }
    if (handle) {
        handle->SetAnchoredPosition(_handleRest);
    }
    if (background) {
        background->SetAnchoredPosition(_backgroundRest);
    }
    // The input hears of the return to zero only if the stick had moved.
    if (std::exchange(_value, Vec2(0)) != Vec2(0)) {
        Runtime::Current().Input().MoveStick(_value);
    }
}

void OnScreenStick::PlaceHandle(const Vec2& local) {
    if (handle) {
        const Vec3 world(GetTransform().LocalToWorld() * Vec4(local, 0, 1));
        handle->GetTransform().SetPosition({Vec2(world), handle->GetTransform().Position().z});
    }
}

} // namespace Engine
