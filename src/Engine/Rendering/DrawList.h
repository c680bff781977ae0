#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/View.h"

namespace Engine {

/// The meshes that one picture needs: those in view, and those whose shadows fall into it.
/// It points into the scene, so it is good only until the next frame.
class DrawList {
public:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        Mat4 localToWorld;
        Color tint;
        /// From the camera.
        float distance;
        bool isSeen;
        bool castsShadow;
    };

    /// Empties the list. `sunDirection` is the way that the light travels.
    void Begin(const View& view, const Vec3& sunDirection);

    /// Leaves out what makes no difference to the picture.
    void Add(const Mesh& mesh, const Material& material, const Mat4& localToWorld, const Color& tint = {});
    /// For skipping a whole group before adding its meshes.
    bool MayNeed(const Sphere& bounds, const Material& material) const {
        return _view.Sees(bounds) || ThrowsShadowIntoView(bounds, material);
    }

    std::span<const Item> Items() const { return _items; }
    const View& GetView() const { return _view; }
    /// How far along X and Z a shadow moves for each metre that its caster stands above the ground at height 0.
    const Vec2& ShadowSlant() const { return _shadowSlant; }
    /// The X and Z on that ground within which shadows can be seen.
    const Rect& ShadowArea() const { return _shadowArea; }

private:
    bool ThrowsShadowIntoView(const Sphere& bounds, const Material& material) const;
    Vec2 ShadowOf(const Vec3& point) const { return Vec2(point.x, point.z) + _shadowSlant * point.y; }

    View _view;
    Vec2 _shadowSlant;
    Rect _shadowArea;
    std::vector<Item> _items;
};

} // namespace Engine
