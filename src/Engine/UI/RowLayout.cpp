/*
 * Measures the arranged children along one axis, then gives each its place from the running sum of
 * sizes and spacings. Both passes use `ForEachArranged`, so the length and the places count the
 * same children.
 */
#include "Engine/UI/RowLayout.h"

namespace Engine {

void RowLayout::DeclareFields(Fields<RowLayout>& fields) {
    fields.Add("vertical", &RowLayout::vertical)
        .Add("spacing", &RowLayout::spacing)
        .Add("alignment", &RowLayout::alignment)
        .Add("fitsLength", &RowLayout::fitsLength);
}

void RowLayout::Arrange(RectTransform& own) const {
    const int axis = vertical ? 1 : 0;
    // Each child adds one spacing too many: three of 50 with a spacing of 10 give -10 + 180 = 170.
    float length = -spacing;
    ForEachArranged(GetObject(), [&](const RectTransform& child) { length += child.Size()[axis] + spacing; });
    length = std::max(length, 0.0f);
    if (fitsLength) {
        // Changed by the difference, because the size delta leaves out the span of the anchors.
        own.sizeDelta[axis] += length - own.Size()[axis];
    }

    const Rect rect = own.LocalRect();
    const float start = rect.min[axis] + (rect.Size()[axis] - length) * alignment[axis];
    float used = 0;
    ForEachArranged(GetObject(), [&](RectTransform& child) {
        const Vec2 size = child.Size();
        Vec2 corner = rect.min + (rect.Size() - size) * alignment;
        // Y points up, so a column counts down from its top: in a length of 170, children of 50
        // with a spacing of 10 begin at 120, 60 and 0.
        corner[axis] = start + (vertical ? length - used - size.y : used);
        PutCornerAt(child, corner);
        used += size[axis] + spacing;
    });
}

void PutCornerAt(RectTransform& child, const Vec2& corner) {
    // Placed first, so that a child that is new to the layout does not take the move for its authored position.
    child.SetAnchoredPosition(child.AnchoredPosition());
    const Vec2 now = Vec2(child.GetTransform().LocalPosition()) + child.LocalRect().min;
    if (SquaredLength(corner - now) > 0.0001f) {
        child.SetAnchoredPosition(child.AnchoredPosition() + corner - now);
    }
}

} // namespace Engine
