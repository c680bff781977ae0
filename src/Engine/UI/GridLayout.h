#pragma once

#include "Engine/UI/RectTransform.h"

namespace Engine {

/// Puts the active children in the middle of equal cells, row by row from the top, with as many columns as fit.
class GridLayout final : public Component {
public:
    static void DeclareFields(Fields<GridLayout>& fields);

    void Arrange(RectTransform& own) const;

private:
    Vec2 cellSize{100};
    Vec2 spacing;
    /// Makes the rectangle as high as the rows, for a scroll view.
    bool fitsHeight = false;
};

} // namespace Engine
