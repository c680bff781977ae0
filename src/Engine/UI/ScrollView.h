#pragma once

#include "Engine/UI/Control.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

/// Lets the player drag, fling and wheel a rectangle about, as far as it still covers its parent, the view port.
/// Put a `ClipRect` on the view port, and a graphic that catches the pointer. Disabled, it leaves the content alone.
class ScrollView final : public Control {
public:
    static void DeclareFields(Fields<ScrollView>& fields);

    bool Scrolls() const override { return true; }
    void OnPointerDown(const Vec2& point) override;
    void OnPointerDrag(const Vec2& point) override;
    void OnPointerUp() override { _lastPoint.reset(); }
    void OnWheel(float notches) override;

private:
    void OnDisable() override;
    void OnLateUpdate() override;
    const SceneObject& ViewPort() const { return *content->GetObject().ParentOrSceneRoot(); }
    void MoveBy(const Vec2& offset);

    Handle<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    /// While it is held; in the view port's space, like the rest.
    std::optional<Vec2> _lastPoint;
    Vec2 _draggedThisFrame;
    Vec2 _velocity;
};

} // namespace Engine
