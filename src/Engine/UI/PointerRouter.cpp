/*
 * Turns pointer input into calls on controls. `Press` picks the control under the last point that
 * `Move` stored, and later moves go to it as drags, until a scroller above it takes the press over
 * or `Release` ends it. The position comes in through `Move` alone, so it has to be called before
 * a press, release or wheel turn at a new place.
 */
#include "Engine/UI/PointerRouter.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/GraphicWalk.h"

#include <glm/matrix.hpp>

namespace Engine {
namespace {

/// In canvas units: a thumb never holds quite still.
constexpr float DragThreshold = 20;

Control* NearestControl(const SceneObject* object, bool mustScroll) {
    for (; object != nullptr; object = object->Parent()) {
        if (auto* control = object->GetLiveComponent<Control>(); control && (!mustScroll || control->Scrolls())) {
            return control;
        }
    }
    return nullptr;
}

// The search begins at the control itself, so a control that scrolls is its own scroller. `Move`
// has to tell that case apart.
Control* ScrollerOf(const Control* control) {
    return control != nullptr ? NearestControl(&control->GetObject(), true) : nullptr;
}

} // namespace

void PointerRouter::Move(const Vec2& point) {
    _point = point;
    if (!_pressed || !_pressed->IsLive()) {
        return;
    }
    Control* scroller = ScrollerOf(_pressed.Get());
    if (scroller != nullptr && scroller != _pressed.Get() &&
        Distance(point, _pressPoint) > DragThreshold * Canvas::ScreenScale()) {
        // The scroller is told of the original press point, so the drag that follows also covers
        // the way to the threshold. At a screen scale of 2 that is just over 40.
        _mayClick = false;
        std::exchange(_pressed, scroller)->OnPointerUp();
        scroller->OnPointerDown(_pressPoint);
    }
    _pressed->OnPointerDrag(point);
}

void PointerRouter::Press() {
    ForgoClick();
    Release();
    _pressPoint = _point;
    _pressed = ControlUnderPointer();
    _mayClick = true;
    if (_pressed) {
        _pressed->OnPointerDown(_point);
    }
}

void PointerRouter::Release() {
    if (Control* control = std::exchange(_pressed, nullptr).Get()) {
        // Settled before `OnPointerUp`, which may change what lies under the pointer.
        const bool clicks = _mayClick && control == ControlUnderPointer();
        control->OnPointerUp();
        if (clicks) {
            control->OnPointerClick();
        }
    }
}

void PointerRouter::Scroll(float notches) const {
    if (Control* scroller = ScrollerOf(ControlUnderPointer())) {
        scroller->OnWheel(notches);
    }
}

Control* PointerRouter::ControlUnderPointer() const {
    const SceneObject* foremost = nullptr;
    WalkGraphics([&](const Graphic& graphic, const GraphicPlace& place) {
        const Transform& transform = graphic.GetTransform();
        // An object scaled to nothing has no inverse to bring the point into its space.
        const bool hasArea = std::isnormal(glm::determinant(glm::mat3(transform.LocalToWorld())));
        if (graphic.catchesPointer && place.blocksRaycasts && hasArea && place.clip.Contains(_point) &&
            !graphic.IsBeingDestroyed() && place.rect.Contains(Vec2(transform.WorldToLocal(Vec3(_point, 0))))) {
            // Later graphics lie in front, so the last hit wins. One that is not interactable
            // clears the result, and so shields what is behind it.
            foremost = place.interactable ? &graphic.GetObject() : nullptr;
        }
    });
    return NearestControl(foremost, false);
}

} // namespace Engine
