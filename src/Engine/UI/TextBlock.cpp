/*
 * Fills lines greedily, word by word. `SetWord` lays a word out from 0, and the constructor then
 * shifts it to the pen, or to a new line if it would reach too far. The glyphs are pointers into
 * the font, so a block relies on the font keeping them.
 */
#include "Engine/UI/TextBlock.h"

#include <algorithm>

namespace Engine {
namespace {

TextBlock::Line SetWord(std::span<const StyledCharacter> word, Font& font) {
    TextBlock::Line set;
    for (const auto& [character, color] : word) {
        const Font::Glyph& glyph = font.GlyphOf(character);
        const float x = set.width + (set.glyphs.empty() ? 0 : font.Kerning(*set.glyphs.back().glyph, glyph));
        set.glyphs.push_back({&glyph, x, color});
        set.width = x + glyph.advance;
    }
    return set;
}

} // namespace

TextBlock::TextBlock(std::span<const StyledCharacter> text, Font& font, float widest) : _lines(1) {
    const auto isBreak = [](const StyledCharacter& next) { return next.character == ' ' || next.character == '\n'; };
    float pen = 0;
    for (auto next = text.begin(); next != text.end();) {
        if (isBreak(*next)) {
            const bool endsLine = (next++)->character == '\n';
            // A blank moves the pen but not the line's width, so blanks at the end do not count.
            pen = endsLine ? 0 : pen + font.GlyphOf(' ').advance;
            _lines.resize(_lines.size() + (endsLine ? 1 : 0));
            continue;
        }

        const auto wordEnd = std::find_if(next, text.end(), isBreak);
        const Line word = SetWord({std::exchange(next, wordEnd), wordEnd}, font);
        // With `widest` 10 and the pen at 7, a word of 4 goes to the next line. A line without
        // glyphs takes any word, or an overlong one would leave an empty line before it.
        if (pen + word.width > widest && !_lines.back().glyphs.empty()) {
            _lines.emplace_back();
            pen = 0;
        }
        for (PlacedGlyph placed : word.glyphs) {
            placed.x += pen;
            _lines.back().glyphs.push_back(placed);
        }
        _lines.back().width = pen += word.width;
    }
}

float TextBlock::Width() const {
    // A block made by default has no lines at all.
    return _lines.empty() ? 0 : std::ranges::max_element(_lines, {}, &Line::width)->width;
}

} // namespace Engine
