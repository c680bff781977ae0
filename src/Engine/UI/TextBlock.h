#pragma once

#include "Engine/UI/Font.h"
#include "Engine/UI/RichText.h"

namespace Engine {

/// A text broken into lines. Lengths are in ems.
class TextBlock {
public:
    struct PlacedGlyph {
        const Font::Glyph* glyph;
        /// From the start of its line.
        float x;
        std::optional<Color> color;
    };

    struct Line {
        std::vector<PlacedGlyph> glyphs;
        /// Without the blanks at its end.
        float width = 0;
    };

    TextBlock() = default;
    /// Breaks at line feeds, and at blanks to stay within `widest`. A word that is wider stays whole.
    TextBlock(std::span<const StyledCharacter> text, Font& font, float widest);

    std::span<const Line> Lines() const { return _lines; }
    float Width() const;

private:
    std::vector<Line> _lines;
};

} // namespace Engine
