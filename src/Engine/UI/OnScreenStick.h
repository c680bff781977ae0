#pragma once

#include "Engine/UI/Control.h"
#include "Engine/UI/RectTransform.h"

#include <optional>

namespace Engine {

/// A thumb stick drawn on the screen, which feeds the actions bound to "<Stick>/position".
///
/// Put it on a large area with a graphic that catches the pointer. A press that begins there brings the handle (and
/// the background, if one is given) to where it began; a drag moves the handle from that point, as far as the
/// movement range, and the stick stands at the handle's offset divided by the range: screen right is +X, up is +Y.
/// A release, or the stick's disabling, puts both back where they rested when it was created, and the stick at 0.
/// A press that begins on a graphic in front of the area goes there instead; one under way stays with the stick
/// whatever opens over it.
class OnScreenStick final : public Control {
public:
    static void DeclareFields(Fields<OnScreenStick>& fields);

    /// No longer than 1; zero at rest.
    const Vec2& Value() const { return _value; }
    bool IsHeld() const { return _pressStart.has_value(); }
    /// Throws when it has no handle.
    const Transform& HandleTransform() const { return handle->GetTransform(); }

    void OnPointerDown(const Vec2& point) override;
    void OnPointerDrag(const Vec2& point) override;
    void OnPointerUp() override { Rest(); }

private:
    void OnCreate() override;
    void OnDisable() override { Rest(); }

    void Rest();
    void PlaceHandle(const Vec2& local);
    Vec2 ToLocal(const Vec2& point) const { return Vec2(GetTransform().WorldToLocal(Vec3(point, 0))); }

    Handle<RectTransform> handle;
    /// Left alone when it is empty, for a presenter that places it itself.
    Handle<RectTransform> background;
    /// In the units of its canvas.
    float movementRange = 150;

    Vec2 _handleRest;
    Vec2 _backgroundRest;
    /// In its own space, while it is held.
    std::optional<Vec2> _pressStart;
    Vec2 _value;
};

} // namespace Engine
