#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Rotations.h"

#include <array>
#include <vector>

namespace Engine {

class Font;
class Sprite;

/// All that a renderer needs to draw the interface once: triangles in clip space, from back to front.
/// It points into the content, so it is good only until the next frame.
struct UiPicture {
    struct Vertex {
        Vec4 position;
        /// (0, 0) is the top left of the sprite, or of the font's atlas, which is addressed in pixels.
        Vec2 uv;
        Color color;
        /// For a glyph: the value of its distance field at which it ends.
        float edge;
    };

    /// What a run of triangles is drawn with. Without a sprite or a font they are plain.
    struct Style {
        const Sprite* sprite = nullptr;
        const Font* font = nullptr;
        /// In pixels from the bottom left.
        Rect clip;

        bool operator==(const Style&) const = default;
    };

    struct Batch {
        Style style;
        std::size_t firstVertex;
        std::size_t vertexCount;
    };

    /// Takes the live canvases as they stand.
    void Capture();

    /// For painting with brushes of one's own: `Begin` empties the picture and `End` lays out what was painted.
    void Begin();
    void End();

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;

private:
    friend class UiBrush;

    /// Triangles of one style that may be drawn together, and where they fall in normalized device coordinates.
    struct Run {
        Style style;
        Rect bounds;
        std::vector<Vertex> vertices;
    };

    /// Into the latest run of its style that nothing painted since overlaps, which keeps the order wherever it shows.
    void AddTriangle(const Style& style, const std::array<Vertex, 3>& corners);

    std::vector<Run> _runs;
    std::size_t _runsInUse = 0;
};

/// Lets one graphic add triangles to a picture in its own space.
class UiBrush {
public:
    UiBrush(UiPicture& picture, const Mat4& localToClip, const Rect& clip, const Color& tint)
        : _picture(picture), _localToClip(localToClip), _style{.clip = clip}, _tint(tint) {}

    void Use(const Sprite* sprite) { _style.sprite = sprite; }
    void Use(const Font& font, float edge) {
        _style.font = &font;
        _edge = edge;
    }

    /// Three make a triangle.
    void AddCorner(const Vec2& position, const Vec2& uv, const Color& color);
    /// `uv.min` belongs to `rect.min`.
    void AddRect(const Rect& rect, const Rect& uv, const Color& color);

private:
    UiPicture& _picture;
    Mat4 _localToClip;
    UiPicture::Style _style;
    Color _tint;
    float _edge = 0;
    std::array<UiPicture::Vertex, 3> _triangle;
    std::size_t _cornersOfTriangle = 0;
};

} // namespace Engine
