/*
 * Moves the content with the drag while it is held and by its velocity afterwards. `OnPointerDrag`
 * moves it at once and sums the offsets, from which `OnLateUpdate` derives the velocity for a
 * fling. `_lastPoint` has a value just while a press is held, and every move goes through
 * `MoveBy`, which keeps to the limits.
 */
#include "Engine/UI/ScrollView.h"

#include <cmath>

namespace Engine {
namespace {

/// How quickly a fling dies away, and how quickly the velocity follows a drag, each a second.
constexpr float Friction = 4;
constexpr float Grip = 20;
constexpr float UnitsPerNotch = 150;

} // namespace

void ScrollView::DeclareFields(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::content)
        .Add("horizontal", &ScrollView::horizontal)
        .Add("vertical", &ScrollView::vertical);
}

void ScrollView::OnPointerDown(const Vec2& point) {
    _lastPoint = Vec2(ViewPort().GetTransform().WorldToLocal(Vec3(point, 0)));
    _velocity = Vec2(0);
}

void ScrollView::OnPointerDrag(const Vec2& point) {
    if (_lastPoint) {
        const Vec2 local(ViewPort().GetTransform().WorldToLocal(Vec3(point, 0)));
        const Vec2 offset = local - *std::exchange(_lastPoint, local);
        _draggedThisFrame += offset;
        MoveBy(offset);
    }
}

void ScrollView::OnWheel(float notches) {
    // A velocity that dies away at the rate `Friction` covers velocity / `Friction` in all, so a
    // notch moves the content by about `UnitsPerNotch`.
    _velocity.y -= notches * UnitsPerNotch * Friction;
}

void ScrollView::OnDisable() {
    _lastPoint.reset();
    _velocity = Vec2(0);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::Delta();
    const Vec2 dragged = std::exchange(_draggedThisFrame, Vec2(0));
    if (!_lastPoint) {
        MoveBy(_velocity * seconds);
        _velocity = SquaredLength(_velocity) > 1 ? _velocity * std::exp(-Friction * seconds) : Vec2(0);
    } else if (seconds > 0) {
        // At 60 frames a second the old velocity keeps about 72 percent of its weight. Holding
        // still before the release therefore lets the fling die down.
        _velocity = Lerp(dragged / seconds, _velocity, std::exp(-Grip * seconds));
    }
}

void ScrollView::MoveBy(const Vec2& offset) {
    const Rect port = ViewPort().RequireComponent<RectTransform>().LocalRect();
    const Vec2 position(content->GetTransform().LocalPosition());
    const Rect covered{position + content->LocalRect().min, position + content->LocalRect().max};

    // Content that is smaller than the port rests at its top left.
    const Vec2 least = port.max - covered.max;
    // With a port from 0 to 100 and content from 0 to 300, x may change by -200 to 0.
    const Vec2 most = port.min - covered.min;
    // For content smaller than the port `least` exceeds `most`, and the outer call decides: `most`
    // for x lines up the left edges, `least` for y the tops.
    const Vec2 allowed(horizontal ? std::min(std::max(offset.x, least.x), most.x) : 0,
                       vertical ? std::max(std::min(offset.y, most.y), least.y) : 0);
    if (SquaredLength(allowed) > 0.0001f) {
        content->SetAnchoredPosition(content->AnchoredPosition() + allowed);
    }
}

} // namespace Engine
