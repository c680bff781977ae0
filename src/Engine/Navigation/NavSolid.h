#pragma once

#include "Engine/Math/Rotations.h"
#include "Engine/Physics/AxisBox.h"

#include <optional>

namespace Engine {

/// One solid thing as the navigation bake sees it: a box, a ball, or a cylinder or capsule along its own Y axis, placed
/// and turned in the world.
///
/// The bake asks where a vertical line crosses it, and fills that stretch of the column as solid: so the inside of a
/// trunk or a rock is never floor, however its faces lie, and only the top of what stands can be walked on.
class NavSolid {
public:
    /// Where a vertical line enters it from below and leaves it at the top.
    struct Crossing {
        float bottom = 0;
        float top = 0;
        /// The upward part of the surface's normal where the line leaves: 1 for a level top, 0 for a wall.
        float topUpward = 0;
    };

    static NavSolid Box(const Vec3& center, const Quat& rotation, const Vec3& halfExtents);
    static NavSolid Ball(const Vec3& center, float radius);
    /// `halfHeight` from its middle to either flat end.
    static NavSolid Cylinder(const Vec3& center, const Quat& rotation, float radius, float halfHeight);
    /// `halfCore` from its middle to the centre of either half ball.
    static NavSolid Capsule(const Vec3& center, const Quat& rotation, float radius, float halfCore);

    /// Along the vertical line through (x, z); nothing when the line passes it by.
    std::optional<Crossing> VerticalCrossing(float x, float z) const;
    /// The box about it, sides along the world's axes.
    const AxisBox& Bounds() const { return _bounds; }

private:
    enum class Shape { Box, Ball, Cylinder, Capsule };

    NavSolid(Shape shape, const Vec3& center, const Quat& rotation, const Vec3& size);

    Shape _shape;
    Vec3 _center;
    Quat _rotation;
    /// From the world into its own space.
    Quat _inverse;
    /// Half extents for a box; for the others the radius, and the half height of a cylinder or the half core of a
    /// capsule.
    Vec3 _size;
    AxisBox _bounds;
};

} // namespace Engine
