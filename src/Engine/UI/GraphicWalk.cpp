/*
 * Finds the canvases that are sorted on their own, orders them from back to front, and walks the
 * objects below each. `LayerOf` gives a canvas its projection and drops those that can't be seen.
 * `Walk` then goes down the hierarchy, parents before children, and hands each live graphic to the
 * visitor with the alpha, flags and clip gathered on the way.
 */
#include "Engine/UI/GraphicWalk.h"

#include "Engine/Core/Sorting.h"
#include "Engine/Device/AppShell.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ClipRect.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

#include <tuple>

namespace Engine {
namespace {

using Visit = std::function<void(Graphic&, const GraphicPlace&)>;

/// A canvas that has a place of its own in the order.
struct Layer {
    const Canvas* canvas;
    Mat4 worldToClip;
    bool isOnScreen;
    float distance;
};

// Other canvases are walked as a part of the one above them.
bool IsSortedAlone(const Canvas& canvas) {
    return canvas.overridesSorting || &canvas.Outermost() == &canvas;
}

std::optional<Layer> LayerOf(const Canvas& canvas, const Vec2& screen) {
    if (canvas.Outermost().space == CanvasSpace::Screen) {
        // Maps pixels from the bottom left to clip space, from -1 to 1: on a screen 1920 wide, x =
        // 960 becomes 0.
        return Layer{&canvas, Compose({-1, -1, 0}, {}, Vec3(2.0f / screen, 0)), true, 0};
    }
    const Handle<Camera> camera = canvas.camera ? canvas.camera : Camera::Main();
    const auto* rect = canvas.GetObject().GetComponent<RectTransform>();
    if (!camera || rect == nullptr) {
        return std::nullopt;
    }
    // Generous, as what hangs on a canvas may stick out of it.
    const Sphere bounds =
        Sphere{{}, 2 * Length(rect->PlacedRect().Size())}.Transformed(canvas.GetTransform().LocalToWorld());
    const View view = camera->GetView();
    return view.Sees(bounds)
               ? std::optional(Layer{&canvas, view.WorldToClip(), false, Distance(view.Position(), bounds.center)})
               : std::nullopt;
}

// Groups can only restrict what is below them: two at alpha 0.5 leave 0.25, and a flag once false
// stays false.
void ApplyGroup(const SceneObject& object, GraphicPlace& place) {
    if (const auto* group = object.GetLiveComponent<CanvasGroup>()) {
        place.alpha *= Clamp01(group->alpha);
        place.interactable &= group->interactable;
        place.blocksRaycasts &= group->blocksRaycasts;
    }
}

// The upright box around the four projected corners, so a turned rectangle gets a clip larger than
// itself. The lower bound on w avoids dividing by zero or by a negative for corners behind the
// camera.
Rect OnScreen(const GraphicPlace& place, const Vec2& screen) {
    const auto project = [&](float x, float y) {
        const Vec4 clip = place.localToClip * Vec4(place.rect.At({x, y}), 0, 1);
        return (Vec2(clip) / std::max(clip.w, 0.001f) + 1.0f) / 2.0f * screen;
    };
    const Vec2 first = project(0, 0);
    return Rect{first, first}.Including(project(1, 0)).Including(project(0, 1)).Including(project(1, 1));
}

// `place` is a copy, so what an object adds reaches its children but not its siblings. An object
// without a rectangle shows nothing, yet its children are still walked.
void Walk(const SceneObject& object, GraphicPlace place, const Layer& layer, const Vec2& screen, const Visit& visit) {
    ApplyGroup(object, place);
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        place.rect = rect->PlacedRect();
        place.localToClip = layer.worldToClip * object.GetTransform().LocalToWorld();
        if (auto* graphic = object.GetLiveComponent<Graphic>()) {
            visit(*graphic, place);
        }
        // Comes after the visit, so a clip cuts the children but not the graphic on the same
        // object.
        if (object.GetLiveComponent<ClipRect>() != nullptr) {
            place.clip = place.clip.Intersection(OnScreen(place, screen));
        }
    }
    for (const auto& child : object.Children()) {
        const auto* canvas = child->GetComponent<Canvas>();
        // A canvas that overrides sorting is walked as its own layer, and would otherwise be
        // visited twice. One that isn't live hides its whole branch.
        const bool isPartOfThis = canvas == nullptr || (canvas->IsLive() && !canvas->overridesSorting);
        if (child->IsActiveSelf() && isPartOfThis && !place.clip.IsEmpty()) {
            Walk(*child, place, layer, screen, visit);
        }
    }
}

} // namespace

void WalkGraphics(const Visit& visit) {
    const Vec2 screen = Shell().ScreenSize();
    std::vector<Layer> layers;
    for (const Canvas* canvas : Canvas::AllLive()) {
        if (const auto layer = IsSortedAlone(*canvas) ? LayerOf(*canvas, screen) : std::nullopt) {
            layers.push_back(*layer);
        }
    }
    StableSortBy(layers, [](const Layer& layer) {
        // False sorts before true, so canvases in the world come before those on the screen. The
        // distance is negated to put the farther first: 5 and 2 become -5 and -2.
        return std::tuple(layer.isOnScreen, layer.canvas->LayerId(), layer.canvas->sortingOrder, -layer.distance);
    });

    for (const Layer& layer : layers) {
        GraphicPlace place{.clip = {{0, 0}, screen}, .blocksRaycasts = layer.isOnScreen};
        // The walk starts at the canvas itself, so the groups above it have to be applied first.
        for (const SceneObject* above = layer.canvas->GetObject().Parent(); above != nullptr; above = above->Parent()) {
            ApplyGroup(*above, place);
        }
        Walk(layer.canvas->GetObject(), place, layer, screen, visit);
    }
}

} // namespace Engine
