/*
 * Draws the batches of an interface picture in their order, each clipped to its own rectangle,
 * with one program for images and one for glyphs. Draw and DrawLayer differ only in the target and
 * blending they set up; both then upload all the vertices at once and walk the batches. Each batch
 * names its stretch of those vertices and the font or sprite to bind.
 */
#include "Desktop/Rendering/UiPass.h"

#include "Engine/Core/Format.h"
#include "Engine/Math/Numbers.h"

namespace Desktop {

using namespace Engine;

namespace {

// Positions arrive in clip space and pass through unchanged. Texture points of glyphs are in atlas
// texels and those of images are used as they are, which UV_SCALE evens out.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 color;
layout(location = 3) in float glyphEdge;
out vec2 uv;
out vec4 tint;
out float edge;
void main() {
    gl_Position = position;
    uv = texturePoint * UV_SCALE;
    tint = vec4(color.rgb * color.a, color.a);
    edge = glyphEdge;
})";

constexpr const char* ImageShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() {
    // The bias picks the level that is at least as fine as the screen.
    result = texture(picture, uv, -0.45) * tint;
})";

// The atlas holds a distance field, and the edge is softened over one screen pixel. With an edge
// of 0.5 and 0.1 of the field to a pixel, 0.45 gives 0, 0.5 gives half cover and 0.55 gives 1.
constexpr const char* GlyphShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
in float edge;
out vec4 result;
void main() {
    float fieldPerPixel = length(dFdx(uv)) * FIELD_PER_ATLAS;
    result = tint * clamp((texture(picture, uv).r - edge) / fieldPerPixel + 0.5, 0.0, 1.0);
})";

// The quotient is how much the field changes over one texel. Times the atlas's size it is the
// change over 1 of uv, the unit that the shader's dFdx measures in.
std::string GlyphPrelude() {
    return Format("#define UV_SCALE (1.0 / {}.0)\n#define FIELD_PER_ATLAS {:f}", Font::AtlasSize,
                  Font::EdgeValue / (Font::FieldReach * Font::PixelsPerEm) * Font::AtlasSize);
}

} // namespace

UiPass::UiPass(TextureCache& textures)
    : _textures(textures), _images("#define UV_SCALE 1.0", VertexShader, ImageShader, {"picture"}),
      _glyphs(GlyphPrelude(), VertexShader, GlyphShader, {"picture"}) {}

void UiPass::Draw(const UiPicture& picture, Gl::Size size) {
    AimAtScreen(size);
    DrawBatches(picture);
}

void UiPass::DrawLayer(const UiPicture& picture, Gl::Target& layer, Gl::Size size) {
    AimAt(layer, size);
    DrawBatches(picture);
}

void UiPass::WarmUp(Gl::Size size, Gl::Target& layer) {
    const auto drawWith = [&](const Gl::Program& program, const Gl::Texture& texture, bool onLayer) {
        onLayer ? AimAt(layer, size) : AimAtScreen(size);
        const auto corner = [](float x, float y) { return UiPicture::Vertex{{x, y, 0, 1}, {x, y}, Colors::Black, 0}; };
        Begin(std::array{corner(0, 0), corner(0, 0.1f), corner(0.1f, 0)});
        // A box left by an earlier picture could cut the triangle away, and the warm-up would
        // shade nothing.
        glScissor(0, 0, size.x, size.y);
        program.Use();
        Gl::BindTexture(0, texture);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    };
    // Software GL compiles a shader anew for each kind of target and blending, and for each side of a texture that
    // is, or is not, a power of two.
    for (const bool onLayer : {false, true}) {
        // 4 is a power of two and 6 is not, so these are all four pairings of the sides.
        for (const Gl::Size& sides : {Gl::Size(4, 4), Gl::Size(4, 6), Gl::Size(6, 4), Gl::Size(6, 6)}) {
            drawWith(_images, TextureCache::MakeWhite(sides, TextureCache::Wrap::Clamp), onLayer);
        }
        drawWith(_glyphs, TextureCache::MakeAtlas({}), onLayer);
    }
    glDisable(GL_SCISSOR_TEST);
}

void UiPass::AimAtScreen(Gl::Size size) {
    Gl::BeginScreen(size);
    Gl::EnableBlending();
}

void UiPass::AimAt(Gl::Target& layer, Gl::Size size) {
    layer.Begin(size);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // Alpha adds up as well, and so says how much of what lies below the interface hides.
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Fits premultiplied colours. Two layers with an alpha of 0.5 add up to 0.5 + 0.5 * 0.5 =
    // 0.75.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void UiPass::DrawBatches(const UiPicture& picture) {
    Begin(picture.vertices);
    for (const auto& [style, firstVertex, vertexCount] : picture.batches) {
        (style.font != nullptr ? _glyphs : _images).Use();
        Gl::BindTexture(0, style.font != nullptr ? _textures.Of(*style.font)
                                                 : _textures.Of(style.sprite, TextureCache::Wrap::Clamp));
        // Both corners are rounded and then subtracted, so that neighbours sharing an edge meet
        // exactly. A clip from 10.4 to 20.6 covers 10 to 21, which is 11 wide, while rounding its
        // width of 10.2 would lose a column.
        const Gl::Size corner(RoundToInt(style.clip.min.x), RoundToInt(style.clip.min.y));
        glScissor(corner.x, corner.y, RoundToInt(style.clip.max.x) - corner.x, RoundToInt(style.clip.max.y) - corner.y);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(firstVertex), static_cast<GLsizei>(vertexCount));
    }
    // Clearing obeys the scissor as well, so a box left on would limit the next target's clear.
    glDisable(GL_SCISSOR_TEST);
}

void UiPass::Begin(std::span<const UiPicture::Vertex> vertices) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);

    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    Gl::Fill(GL_ARRAY_BUFFER, std::as_bytes(vertices), GL_STREAM_DRAW);
    Gl::EnableAttributes(4);
    // The numbers must match the locations in VertexShader.
    Gl::PointAttribute(0, 4, sizeof(UiPicture::Vertex), offsetof(UiPicture::Vertex, position));
    Gl::PointAttribute(1, 2, sizeof(UiPicture::Vertex), offsetof(UiPicture::Vertex, uv));
    Gl::PointAttribute(2, 4, sizeof(UiPicture::Vertex), offsetof(UiPicture::Vertex, color));
    Gl::PointAttribute(3, 1, sizeof(UiPicture::Vertex), offsetof(UiPicture::Vertex, edge));
}

} // namespace Desktop
