/*
 * Keeps the anchored position and the transform's local position in step, whichever of them was
 * changed. `_placed` remembers the local position and parent at which the two last agreed.
 * `TakeOverMoves` compares that with the present and, on a difference, works the anchored position
 * out anew; `Place` then writes the other way, from anchors to transform.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/UI/Canvas.h"

namespace Engine {

void RectTransform::DeclareFields(Fields<RectTransform>& fields) {
    fields.Add("anchors", &RectTransform::anchors)
        .Add("pivot", &RectTransform::pivot)
        .Add("anchoredPosition", &RectTransform::anchoredPosition)
        .Add("sizeDelta", &RectTransform::sizeDelta);
}

Vec2 RectTransform::AnchoredPosition() const {
    TakeOverMoves(ParentRect());
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
    anchoredPosition = position;
    // Without a record `TakeOverMoves` does nothing, so an earlier move of the transform cannot
    // overwrite the position just set.
    _placed.reset();
    Place(ParentRect());
}

Rect RectTransform::Place(const std::optional<Rect>& parentRect) {
    TakeOverMoves(parentRect);
    if (parentRect) {
        const Vec3 position(AnchorPoint(*parentRect) + anchoredPosition, GetTransform().LocalPosition().z);
        if (position != GetTransform().LocalPosition()) {
            GetTransform().SetLocalPosition(position);
        }
    }
    // Recorded after the move, or the next call would take this one for a move from outside.
    _placed = Whereabouts();
    return _placedRect = RectWithin(parentRect);
}

std::optional<Rect> RectTransform::ParentRect() const {
    const SceneObject* parent = GetObject().Parent();
    const auto* rect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
    // The parent's rectangle in turn asks for that of its own parent, so this climbs until an
    // object has no parent with a rectangle.
    return rect != nullptr ? std::optional(rect->LocalRect()) : std::nullopt;
}

Rect RectTransform::RectWithin(const std::optional<Rect>& parentRect) const {
    Vec2 size = sizeDelta;
    if (parentRect) {
        // Anchors from 0 to 1 in a parent 400 wide, with a size delta of -20, give a width of 380.
        size += parentRect->Size() * Vec2(anchors[2] - anchors[0], anchors[3] - anchors[1]);
    } else if (const auto* canvas = GetObject().GetComponent<Canvas>(); canvas && canvas->FillsScreen()) {
        return {Canvas::ScreenUnits() / -2.0f, Canvas::ScreenUnits() / 2.0f};
    }
    return {-pivot * size, (1.0f - pivot) * size};
}

Vec2 RectTransform::AnchorPoint(const Rect& parentRect) const {
    // The pivot is taken as a fraction of the anchors' span: with anchors 0 to 1, a pivot of 0.25
    // and a parent from -200 to 200, the point is at -100.
    return Rect{parentRect.At({anchors[0], anchors[1]}), parentRect.At({anchors[2], anchors[3]})}.At(pivot);
}

void RectTransform::TakeOverMoves(const std::optional<Rect>& parentRect) const {
    const Placed now = Whereabouts();
    if (parentRect && _placed && (now.localPosition != _placed->localPosition || now.parent != _placed->parent)) {
        anchoredPosition = now.localPosition - AnchorPoint(*parentRect);
        _placed = now;
    }
}

RectTransform::Placed RectTransform::Whereabouts() const {
    return {Vec2(GetTransform().LocalPosition()), GetObject().ParentOrSceneRoot()->Id()};
}

} // namespace Engine
