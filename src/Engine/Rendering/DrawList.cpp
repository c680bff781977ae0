#include "Engine/Rendering/DrawList.h"

namespace Engine {
namespace {

/// A lower sun would stretch its shadows beyond any area.
constexpr float LowestSun = 0.3f;
/// Shadows on what stands taller than this, or farther away, may be missing.
constexpr float TallestReceiver = 5;
constexpr float FarthestShadow = 60;

Vec3 PointAtHeight(const View& view, const Vec3& direction, float height) {
    const float drop = std::max(view.Position().y - height, 0.0f);
    const float distance = -direction.y * FarthestShadow > drop ? drop / -direction.y : FarthestShadow;
    const Vec3 point = view.Position() + direction * distance;
    return {point.x, height, point.z};
}

} // namespace

void DrawList::Begin(const View& view, const Vec3& sunDirection) {
    _items.clear();
    _view = view;
    _shadowSlant = Vec2(sunDirection.x, sunDirection.z) / std::max(-sunDirection.y, LowestSun);

    const Vec2 middle = ShadowOf(PointAtHeight(view, view.DirectionThrough({0, 0}), 0));
    _shadowArea = {middle, middle};
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        for (const float height : {0.0f, TallestReceiver}) {
            _shadowArea = _shadowArea.Including(ShadowOf(PointAtHeight(view, view.DirectionThrough(corner), height)));
        }
    }
}

void DrawList::Add(const Mesh& mesh, const Material& material, const Mat4& localToWorld, const Color& tint) {
    const Sphere bounds = mesh.Bounds().Transformed(localToWorld);
    const bool isSeen = _view.Sees(bounds);
    const bool castsShadow = ThrowsShadowIntoView(bounds, material);
    if ((isSeen || castsShadow) && bounds.radius > 0) {
        _items.push_back({&mesh, &material, localToWorld, material.color * tint,
                          Distance(bounds.center, _view.Position()), isSeen, castsShadow});
    }
}

bool DrawList::ThrowsShadowIntoView(const Sphere& bounds, const Material& material) const {
    if (!material.castsShadow || material.blend != Blend::Opaque) {
        return false;
    }
    // What lies between the caster and the ground is taken to be in view when one of the two is.
    const Vec2 middle = ShadowOf(bounds.center);
    const float reach = bounds.radius * std::sqrt(1 + SquaredLength(_shadowSlant));
    return _shadowArea.Grown(reach).Contains(middle) &&
           (_view.Sees({{middle.x, 0, middle.y}, reach}) || _view.Sees(bounds));
}

} // namespace Engine
