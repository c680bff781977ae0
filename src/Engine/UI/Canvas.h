#pragma once

#include "Engine/Scene/Listed.h"

namespace Engine {

class Camera;

enum class CanvasSpace {
    /// Covers the screen. A position in the world is then a point of the screen, in pixels.
    Screen,
    /// Stands in the world, to be read along its +Z, and is drawn over it.
    World,
};

/// From back to front.
enum class SortingLayer { Default, UI, Splash };

/// The root of a tree of interface objects, each of which has a `RectTransform`, as the canvas has itself.
///
/// Within a canvas, parents are drawn before their children. Canvases in the world come first, the farthest first;
/// then those on the screen, by layer and order. A canvas within another shares the space of the outermost, and has a
/// place of its own in that order only when it overrides the sorting.
class Canvas final : public Listed<Canvas> {
public:
    /// Screen canvases are laid out for this size, and scaled so that all of it always fits.
    static constexpr Vec2 ReferenceSize{1080, 1920};

    static void DeclareFields(Fields<Canvas>& fields);

    /// Throws for a name that is no `SortingLayer`.
    static int SortingLayerId(std::string_view name);
    /// Pixels for each unit of a screen canvas.
    static float ScreenScale();
    /// The screen's size in those units.
    static Vec2 ScreenUnits();

    /// The layout stage of the frame.
    static void LayOutAll();

    /// This one, unless it lies within another.
    const Canvas& Outermost() const;
    bool FillsScreen() const { return space == CanvasSpace::Screen && &Outermost() == this; }

    int LayerId() const { return static_cast<int>(sortingLayer); }
    void SetLayerId(int id) { sortingLayer = static_cast<SortingLayer>(id); }

    CanvasSpace space = CanvasSpace::Screen;
    int sortingOrder = 0;
    bool overridesSorting = false;
    /// Through which a canvas in the world is seen; the main camera when it is empty.
    Handle<Camera> camera;

private:
    SortingLayer sortingLayer = SortingLayer::Default;
};

} // namespace Engine
