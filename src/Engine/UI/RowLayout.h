#pragma once

#include "Engine/UI/RectTransform.h"

namespace Engine {

/// Lines up the active children, each in its own size, from left to right or from top to bottom.
class RowLayout final : public Component {
public:
    static void DeclareFields(Fields<RowLayout>& fields);

    void Arrange(RectTransform& own) const;

private:
    bool vertical = false;
    float spacing = 0;
    /// Where the row lies in the rectangle; (0, 0) is at the bottom left.
    Vec2 alignment{0.5f};
    /// Makes the rectangle as long as the row.
    bool fitsLength = false;
};

/// Calls `visit` with each child that a layout arranges: those that have a rectangle, are active and are staying.
template <class Visit>
void ForEachArranged(const SceneObject& parent, Visit visit) {
    for (const auto& child : parent.Children()) {
        auto* rect = child->GetComponent<RectTransform>();
        if (rect != nullptr && child->IsActiveSelf() && !child->IsBeingDestroyed()) {
            visit(*rect);
        }
    }
}

/// Moves a child so that its rectangle begins at `corner`, the bottom left, in its parent's space.
void PutCornerAt(RectTransform& child, const Vec2& corner);

} // namespace Engine
