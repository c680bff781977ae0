/*
 * Sets rich text at the largest tried size that fits and paints its glyphs from the font's atlas.
 * `SetType` leaves the lines in `_block`, in ems, and the size in `_setSize`; `PaintGlyphs` needs
 * both, so `Paint` calls it first.
 */
#include "Engine/UI/Label.h"

#include "Engine/UI/UiPicture.h"

namespace Engine {

void Label::DeclareFields(Fields<Label>& fields) {
    fields.Inherit<Graphic>()
        .Add("text", &Label::text)
        .Add("font", &Label::font)
        .Add("size", &Label::size)
        .Add("alignment", &Label::alignment)
        .Add("wraps", &Label::wraps)
        .Add("lineSpacing", &Label::lineSpacing)
        .Add("outline", &Label::outline)
        .Add("outlineColor", &Label::outlineColor)
        .Add("outlineDrop", &Label::outlineDrop);
}

void Label::Paint(UiBrush& brush, const Rect& rect) {
    SetType(rect.Size());
    if (outline > 0) {
        constexpr float FaintestEdge = 0.08f;
        // The field falls from 0.5 to 0 over 1/6 em, so an outline of 1/12 em starts at 0.25. The
        // lower bound, reached at 0.14 em, keeps the edge above the 0 that the field has beyond
        // its reach.
        brush.Use(*font, std::max(Font::EdgeValue * (1 - outline / Font::FieldReach), FaintestEdge));
        PaintGlyphs(brush, rect, {0, -outlineDrop}, outlineColor);
    }
    // The letters come after the outline, to lie on top of it.
    brush.Use(*font, Font::EdgeValue);
    PaintGlyphs(brush, rect, {}, std::nullopt);
}

void Label::SetType(const Vec2& room) {
    if (text == _setText && room == _setRoom) {
        return;
    }
    _setText = text;
    _setRoom = room;

    constexpr float Shrink = 0.94f;
    constexpr int MostSteps = 25;
    const std::vector<StyledCharacter> characters = ParseRichText(text);
    _setSize = size;
    for (int step = 0;; ++step, _setSize *= Shrink) {
        // Lines are broken anew at each step, as a smaller size fits more ems: 400 units hold 10
        // at size 40 and about 10.6 at 37.6.
        _block = TextBlock(characters, *font, wraps ? room.x / _setSize : std::numeric_limits<float>::infinity());
        // After 25 steps, at about 0.21 of the full size, the text is taken even if it doesn't
        // fit.
        if ((_block.Width() * _setSize <= room.x && BlockHeight() * _setSize <= room.y) || step == MostSteps) {
            return;
        }
    }
}

float Label::BlockHeight() const {
    return font->CapHeight() + lineSpacing * static_cast<float>(_block.Lines().size() - 1);
}

void Label::PaintGlyphs(UiBrush& brush, const Rect& rect, const Vec2& offset,
                        const std::optional<Color>& plainColor) const {
    const Vec2 room = rect.Size() / _setSize;
    // Measured up from the bottom: an alignment of 0 puts the last baseline on the lower edge, and
    // 1 puts the top of the first capitals on the upper edge.
    float baseline = (room.y - BlockHeight()) * alignment.y + BlockHeight() - font->CapHeight();
    for (const TextBlock::Line& line : _block.Lines()) {
        const float start = (room.x - line.width) * alignment.x;
        for (const auto& [glyph, x, taggedColor] : line.glyphs) {
            const Vec2 pen = rect.min + (Vec2(start + x, baseline) + offset) * _setSize;
            // A tag replaces the label's colour, but not its opacity.
            const Color own = plainColor.value_or(taggedColor.value_or(color.WithAlpha(1)));
            // The outline's alpha is multiplied by the label's too, so both fade together.
            brush.AddRect({pen + glyph->rect.min * _setSize, pen + glyph->rect.max * _setSize}, glyph->atlasRect,
                          own.WithAlpha(own.a * color.a));
        }
        baseline -= lineSpacing;
    }
}

} // namespace Engine
