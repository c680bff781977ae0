/*
 * Sets out the children in a centred grid, after fitting the rectangle's height to the rows if
 * asked. The height must change first, as the cells are placed from the top of the resulting
 * rectangle.
 */
#include "Engine/UI/GridLayout.h"

#include "Engine/Math/Numbers.h"
#include "Engine/UI/RowLayout.h"

namespace Engine {

void GridLayout::DeclareFields(Fields<GridLayout>& fields) {
    fields.Add("cellSize", &GridLayout::cellSize)
        .Add("spacing", &GridLayout::spacing)
        .Add("fitsHeight", &GridLayout::fitsHeight);
}

void GridLayout::Arrange(RectTransform& own) const {
    const Vec2 pitch = cellSize + spacing;
    // The last column needs no spacing after it, so one is added to the width: 320 with cells of
    // 100 and spacing of 10 gives 330 / 110 = 3. The small addition keeps rounding from losing a
    // column.
    const int columns = std::max(TruncateToInt((own.Size().x + spacing.x) / pitch.x + 0.001f), 1);
    if (fitsHeight) {
        int count = 0;
        ForEachArranged(GetObject(), [&](const RectTransform&) { ++count; });
        const int rows = count > 0 ? (count - 1) / columns + 1 : 0;
        own.sizeDelta.y += std::max(static_cast<float>(rows) * pitch.y - spacing.y, 0.0f) - own.Size().y;
    }

    const Rect rect = own.LocalRect();
    const Vec2 firstMiddle(rect.Center().x - static_cast<float>(columns - 1) * pitch.x / 2,
                           rect.max.y - cellSize.y / 2);
    int index = 0;
    ForEachArranged(GetObject(), [&](RectTransform& child) {
        const glm::ivec2 cell(index % columns, -(index / columns));
        PutCornerAt(child, firstMiddle + Vec2(cell) * pitch - child.Size() / 2.0f);
        ++index;
    });
}

} // namespace Engine
