#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Math/Rect.h"

#include <unordered_map>

namespace Engine {

/// A typeface, with an atlas of the glyphs that have been asked for. The atlas holds distance fields, so one size
/// serves every size on screen, and outlines too. Lengths are in ems.
class Font final : public Asset {
public:
    static constexpr int AtlasSize = 1024;
    static constexpr int PixelsPerEm = 60;
    /// The field's value on the outline of a glyph, and how far outside it falls to 0.
    static constexpr float EdgeValue = 0.5f;
    static constexpr float FieldReach = 1 / 6.0f;

    struct Glyph {
        /// From the pen on the baseline; empty for a blank.
        Rect rect;
        /// In pixels from the top left of the atlas; `min` belongs to `rect.min`.
        Rect atlasRect;
        float advance = 0;
        unsigned index = 0;
    };

    static void DeclareFields(Fields<Font>& fields);
    void OnAfterLoad();

    Font();
    ~Font() override;

    /// A character that the typeface lacks gets its sign for that.
    const Glyph& GlyphOf(char32_t character);
    float Kerning(const Glyph& left, const Glyph& right) const;
    /// The height of a capital letter.
    float CapHeight() const { return _capHeight; }

    /// One byte for each pixel, row by row.
    std::span<const std::uint8_t> Atlas() const { return _atlas; }
    /// Grows whenever the atlas changes.
    std::size_t Revision() const { return _glyphs.size(); }

private:
    struct Face;

    Glyph Render(char32_t character);

    /// Among the fonts that the build provides.
    std::string file;

    std::unique_ptr<Face> _face;
    float _capHeight = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::vector<std::uint8_t> _atlas;
    glm::ivec2 _nextPlace;
    int _rowHeight = 0;
};

} // namespace Engine
