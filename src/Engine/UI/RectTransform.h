#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// Gives an object of the interface a rectangle, anchored in that of its parent.
///
/// The object's local position is its pivot. It follows the anchored position, and moving the object through its
/// transform changes the anchored position in turn; an object that gets another parent keeps its local position.
class RectTransform final : public Component {
public:
    static void DeclareFields(Fields<RectTransform>& fields);
    void OnBeforeSave() const { TakeOverMoves(ParentRect()); }

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vec2& position);

    /// In the object's own space.
    Rect LocalRect() const { return RectWithin(ParentRect()); }
    Vec2 Size() const { return LocalRect().Size(); }

    /// For the layout stage: puts the object where its anchors say, and gives its rectangle.
    Rect Place(const std::optional<Rect>& parentRect);
    /// As the last layout left it.
    const Rect& PlacedRect() const { return _placedRect; }

    /// Left, bottom, right and top, as fractions of the parent's rectangle.
    Vec4 anchors{0.5f};
    /// As fractions of its own rectangle.
    Vec2 pivot{0.5f};
    /// Its size beyond the span of its anchors.
    Vec2 sizeDelta;

private:
    struct Placed {
        Vec2 localPosition;
        ObjectId parent;
    };

    void OnCreate() override { Place(ParentRect()); }

    std::optional<Rect> ParentRect() const;
    Rect RectWithin(const std::optional<Rect>& parentRect) const;
    Vec2 AnchorPoint(const Rect& parentRect) const;
    void TakeOverMoves(const std::optional<Rect>& parentRect) const;
    Placed Whereabouts() const;

    mutable Vec2 anchoredPosition;
    /// Where it was when the anchored position was last known to be true.
    mutable std::optional<Placed> _placed;
    Rect _placedRect;
};

} // namespace Engine
