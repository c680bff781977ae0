#include "Engine/UI/Font.h"

#include "Engine/Content/ContentLibrary.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Engine/UI/DistanceField.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Engine {
namespace {

// The field reaches 10 pixels at 60 pixels per em, which is the 1/6 em of `FieldReach`; the
// assertion keeps the two in step.
constexpr int FieldPixels = 10;
static_assert(static_cast<float>(FieldPixels) / Font::PixelsPerEm == Font::FieldReach);

// FreeType counts in 64ths of a pixel, so 3840 of them make one em here.
float ToEms(FT_Pos sixtyFourthsOfAPixel) {
    return static_cast<float>(sixtyFourthsOfAPixel) / (64 * Font::PixelsPerEm);
}

// Copies row by row, as the pitch of a bitmap may differ from its width.
GreyPicture CoverageOf(const FT_Bitmap& bitmap) {
    GreyPicture coverage{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
    for (std::ptrdiff_t row = 0; row < coverage.height; ++row) {
        const unsigned char* first = bitmap.buffer + row * bitmap.pitch;
        coverage.pixels.insert(coverage.pixels.end(), first, first + coverage.width);
    }
    return coverage;
}

} // namespace

// Owns the FreeType library and, through it, the face. It can't be copied, or two destructors
// would free the same library.
struct Font::Face {
    Face() = default;
    ~Face() { FT_Done_FreeType(library); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    FT_Library library = nullptr;
    /// Goes with the library.
    FT_Face face = nullptr;
};

Font::Font() : _face(std::make_unique<Face>()) {}

// Defined here because the unique pointer needs the complete `Face` to delete it.
Font::~Font() = default;

void Font::DeclareFields(Fields<Font>& fields) {
    fields.Add("file", &Font::file);
}

void Font::OnAfterLoad() {
    const std::filesystem::path path = Runtime::Current().Content().GeneratedFile("Fonts/" + file);
    if (FT_Init_FreeType(&_face->library) != 0 || FT_New_Face(_face->library, path.c_str(), 0, &_face->face) != 0 ||
        FT_Set_Pixel_Sizes(_face->face, 0, PixelsPerEm) != 0) {
        throw std::runtime_error(Format("the font {} can't be read", path.native()));
    }
    // The atlas must have its full size before the first glyph is rendered into it, which the next
    // line does.
    _atlas.assign(std::size_t{AtlasSize} * AtlasSize, 0);
    // The rectangle of a glyph includes the margin of its field, so that comes off: a top at 52/60
    // em means capitals 42/60 em high.
    _capHeight = GlyphOf('H').rect.max.y - FieldReach;
}

// Renders a character on first request. Failed and blank glyphs are kept too, so none is tried
// twice. References stay valid as the map grows.
const Font::Glyph& Font::GlyphOf(char32_t character) {
    const auto known = _glyphs.find(character);
    return known != _glyphs.end() ? known->second : _glyphs[character] = Render(character);
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(_face->face, left.index, right.index, FT_KERNING_UNFITTED, &kerning);
    return ToEms(kerning.x);
}

Font::Glyph Font::Render(char32_t character) {
    Glyph glyph{.index = FT_Get_Char_Index(_face->face, character)};
    // Without hinting, the shapes keep their proportions at every size on screen. On failure the
    // glyph has no size and no advance.
    if (FT_Load_Glyph(_face->face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) {
        return glyph;
    }
    FT_GlyphSlot slot = _face->face->glyph;
    glyph.advance = ToEms(slot->advance.x);
    // A blank, such as a space, needs no room in the atlas but keeps its advance.
    if (slot->bitmap.width == 0) {
        return glyph;
    }

    const GreyPicture field = DistanceFieldOf(CoverageOf(slot->bitmap), FieldPixels);
    const glm::ivec2 size(field.width, field.height);
    // Glyphs fill the atlas in rows. A new row starts below the tallest glyph of the last one,
    // whose height is reset for the new row.
    if (_nextPlace.x + size.x > AtlasSize) {
        _nextPlace = {0, _nextPlace.y + std::exchange(_rowHeight, 0)};
    }
    if (size.x > AtlasSize || _nextPlace.y + size.y > AtlasSize) {
        Log::Error("[Engine]: the atlas of {} has no room for U+{:04X}", Path(), static_cast<unsigned>(character));
        // The glyph keeps its advance, so the text leaves a gap for it.
        return glyph;
    }
    for (std::ptrdiff_t row = 0; row < size.y; ++row) {
        std::copy_n(field.pixels.begin() + row * size.x, size.x,
                    _atlas.begin() + (_nextPlace.y + row) * AtlasSize + _nextPlace.x);
    }

    // The bottom left of the field from the pen, with y upwards: the bitmap's place, widened by
    // the field's margin.
    const Vec2 corner(slot->bitmap_left - FieldPixels, slot->bitmap_top + FieldPixels - size.y);
    glyph.rect = {corner / float{PixelsPerEm}, (corner + Vec2(size)) / float{PixelsPerEm}};
    // Rows of the atlas run downwards, so `min` takes the larger y to match the bottom of `rect`.
    glyph.atlasRect = {Vec2(_nextPlace.x, _nextPlace.y + size.y), Vec2(_nextPlace.x + size.x, _nextPlace.y)};
    _nextPlace.x += size.x;
    _rowHeight = std::max(_rowHeight, size.y);
    return glyph;
}

} // namespace Engine
