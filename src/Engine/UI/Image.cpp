/*
 * Paints a sprite or a plain rectangle, fully or in part. `Paint` first fits the sprite by
 * shrinking either the rectangle or the part of the sprite that is used, then passes both to
 * `PaintSector` for a radial fill or to `PaintSlices` for a horizontal one. Only the slices take
 * the border into account.
 */
#include "Engine/UI/Image.h"

#include "Engine/Math/Numbers.h"
#include "Engine/UI/UiPicture.h"

namespace Engine {
namespace {

// Keeps the given share of each side, around the middle.
Rect Shrunk(const Rect& rect, const Vec2& share) {
    return {rect.At(0.5f - share / 2.0f), rect.At(0.5f + share / 2.0f)};
}

} // namespace

void Image::DeclareFields(Fields<Image>& fields) {
    fields.Inherit<Graphic>()
        .Add("sprite", &Image::sprite)
        .Add("fit", &Image::fit)
        .Add("border", &Image::border)
        .Add("fill", &Image::fill)
        .Add("fillAmount", &Image::fillAmount);
}

void Image::Paint(UiBrush& brush, const Rect& rect) {
    // An empty rectangle could make the zoom 0, which is divided by below.
    if (rect.IsEmpty()) {
        return;
    }
    Rect shown = rect;
    Rect uv{{0, 1}, {1, 0}};
    if (sprite && fit != ImageFit::Stretch) {
        // A sprite of 100 by 50 in a square of 200 has a zoom of (2, 4). Contain keeps (1, 0.5) of
        // the rectangle, which is 200 by 100; cover keeps (0.5, 1) of the sprite.
        const Vec2 zoom = rect.Size() / sprite->Size();
        if (fit == ImageFit::Contain) {
            shown = Shrunk(rect, std::min(zoom.x, zoom.y) / zoom);
        } else {
            uv = Shrunk(uv, zoom / std::max(zoom.x, zoom.y));
        }
    }
    brush.Use(sprite.Get());
    if (fill == ImageFill::Radial) {
        PaintSector(brush, shown, uv);
    } else {
        PaintSlices(brush, shown, uv);
    }
}

void Image::PaintSlices(UiBrush& brush, const Rect& rect, const Rect& uv) const {
    // The lines that cut the rectangle and the sprite into nine. Without a border, eight of the slices are empty.
    const float inset = sprite ? std::min({border, rect.Size().x / 2, rect.Size().y / 2}) : 0;
    // The y is negative because `uv` runs from 1 at the bottom to 0 at the top.
    const Vec2 uvInset = sprite ? Vec2(border, -border) / sprite->Size() : Vec2(0);
    const std::array lines{rect.min, rect.min + inset, rect.max - inset, rect.max};
    const std::array uvLines{uv.min, uv.min + uvInset, uv.max - uvInset, uv.max};
    const float filledTo = Lerp(rect.min.x, rect.max.x, Clamp01(fillAmount));

    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            Rect slice{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            Rect uvSlice{{uvLines[x].x, uvLines[y].y}, {uvLines[x + 1].x, uvLines[y + 1].y}};
            // Cuts the sprite by the same share as the slice, so that it isn't squeezed: a slice
            // from 0 to 100 filled to 25 keeps the first quarter. An empty slice would divide by
            // zero.
            if (slice.max.x > filledTo && !slice.IsEmpty()) {
                uvSlice.max.x = Lerp(uvSlice.min.x, uvSlice.max.x, (filledTo - slice.min.x) / slice.Size().x);
                slice.max.x = filledTo;
            }
            brush.AddRect(slice, uvSlice, color);
        }
    }
}

void Image::PaintSector(UiBrush& brush, const Rect& rect, const Rect& uv) const {
    const auto addCorner = [&](const Vec2& fromMiddle) {
        const Vec2 fractions = 0.5f + fromMiddle / 2.0f;
        brush.AddCorner(rect.At(fractions), uv.At(fractions), color);
    };
    // Dividing by the larger part moves the direction out to the edge of a square: 0 is the middle
    // of the top, 1 the top right corner, 2 the middle of the right side.
    const auto onEdge = [](float eighths) {
        const Vec2 direction(std::sin(eighths * Pi / 4), std::cos(eighths * Pi / 4));
        return direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    // An eighth of a turn never goes round a corner of the rectangle.
    const float eighths = Clamp01(fillAmount) * 8;
    // One triangle from the middle for each eighth begun: a fill of 0.3 is 2.4 eighths, so the
    // third triangle ends at 2.4.
    for (int eighth = 0; static_cast<float>(eighth) < eighths; ++eighth) {
        addCorner({0, 0});
        addCorner(onEdge(static_cast<float>(eighth)));
        addCorner(onEdge(std::min(static_cast<float>(eighth + 1), eighths)));
    }
}

} // namespace Engine
