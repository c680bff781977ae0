#pragma once

#include "Engine/Content/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

/// How a sprite meets a rectangle of another shape.
enum class ImageFit {
    Stretch,
    /// All of it shows, undistorted.
    Contain,
    /// It fills the rectangle, undistorted, and loses its edges.
    Cover,
};

enum class ImageFill {
    /// From the left.
    Horizontal,
    /// Clockwise from the top.
    Radial,
};

/// A sprite, tinted by the colour; without one, a plain rectangle.
class Image final : public Graphic {
public:
    static void DeclareFields(Fields<Image>& fields);

    void Paint(UiBrush& brush, const Rect& rect) override;

    Handle<Sprite> sprite;
    /// The share of it that shows.
    float fillAmount = 1;

private:
    void PaintSlices(UiBrush& brush, const Rect& rect, const Rect& uv) const;
    void PaintSector(UiBrush& brush, const Rect& rect, const Rect& uv) const;

    ImageFit fit = ImageFit::Stretch;
    ImageFill fill = ImageFill::Horizontal;
    /// So many pixels along each side of the sprite are not stretched; one pixel is one unit.
    float border = 0;
};

} // namespace Engine
