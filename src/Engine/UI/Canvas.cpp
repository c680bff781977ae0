/*
 * Lays out the interface from the outermost canvases down. A screen canvas is first centred and
 * scaled to the screen, then the walk places each rectangle within its parent's and hands the
 * result to the children. Nested canvases are reached by that walk, not on their own.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/Format.h"
#include "Engine/Device/AppShell.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/RowLayout.h"

namespace Engine {
namespace {

template <class Layout>
bool Arrange(const SceneObject& object, RectTransform& rect) {
    const Layout* layout = object.GetLiveComponent<Layout>();
    if (layout != nullptr) {
        layout->Arrange(rect);
    }
    return layout != nullptr;
}

void LayOut(const SceneObject& object, const std::optional<Rect>& parentRect) {
    // Stays empty for an object without a `RectTransform`, so its children are placed without a
    // parent rectangle.
    std::optional<Rect> own;
    if (auto* rect = object.GetComponent<RectTransform>()) {
        own = rect->Place(parentRect);
        // A live `RowLayout` goes first, and a `GridLayout` on the same object is then not run.
        // Arranging may change the rectangle, so it is placed again before the children use it.
        if (Arrange<RowLayout>(object, *rect) || Arrange<GridLayout>(object, *rect)) {
            own = rect->Place(parentRect);
        }
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) {
            LayOut(*child, own);
        }
    }
}

void CoverScreen(Transform& transform) {
    const Vec3 middle(Shell().ScreenSize() / 2.0f, 0);
    const Vec3 scale(Canvas::ScreenScale());
    if (transform.Position() != middle || transform.LocalScale() != scale) {
        transform.SetPosition(middle);
        transform.SetLocalScale(scale);
    }
}

} // namespace

void Canvas::DeclareFields(Fields<Canvas>& fields) {
    fields.Add("space", &Canvas::space)
        .Add("sortingLayer", &Canvas::sortingLayer)
        .Add("sortingOrder", &Canvas::sortingOrder)
        .Add("overridesSorting", &Canvas::overridesSorting)
        .Add("camera", &Canvas::camera);
}

int Canvas::SortingLayerId(std::string_view name) {
    const auto layer = ParseEnum<SortingLayer>(name);
    if (!layer) {
        throw std::invalid_argument(Format("there is no sorting layer named '{}'", name));
    }
    return static_cast<int>(*layer);
}

float Canvas::ScreenScale() {
    const Vec2 fit = Shell().ScreenSize() / ReferenceSize;
    // The smaller ratio makes the whole reference size fit. A screen of 2160 by 2880 gives 2 and
    // 1.5, so the scale is 1.5 and `ScreenUnits` is 1440 by 1920.
    return std::min(fit.x, fit.y);
}

Vec2 Canvas::ScreenUnits() {
    return Shell().ScreenSize() / ScreenScale();
}

void Canvas::LayOutAll() {
    for (const Canvas* canvas : AllLive()) {
        if (&canvas->Outermost() != canvas) {
            continue;
        }
        if (canvas->space == CanvasSpace::Screen) {
            CoverScreen(canvas->GetTransform());
        }
        LayOut(canvas->GetObject(), std::nullopt);
    }
}

const Canvas& Canvas::Outermost() const {
    const SceneObject* parent = GetObject().Parent();
    // The search starts at the parent, to look beyond this canvas, and repeats from each canvas
    // found until none lies above.
    const Canvas* outer = parent != nullptr ? parent->GetComponentInParents<Canvas>() : nullptr;
    return outer != nullptr ? outer->Outermost() : *this;
}

} // namespace Engine
