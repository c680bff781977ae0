#pragma once

#include "Engine/Math/Vectors.h"

#include <array>
#include <span>
#include <vector>

namespace Engine {

/// A bare surface whose triangles share their corners.
struct Surface {
    struct Point {
        Vec3 position;
        /// From 0 at the foot of the shape to 1 at its tip.
        float along;
    };

    std::vector<Point> points;
    std::vector<std::array<int, 3>> triangles;
};

/// The primitives from which models are assembled.
namespace Shapes {

/// A profile of (radius, height) turned about Y. Walked in order, it has the outside on its right: from the bottom
/// outwards, up, and inwards. `star` pulls every other corner in by that share of its radius, and `wobble`
/// makes the whole outline that much out of round.
Surface Lathe(std::span<const Vec2> profile, int sides, float star, float wobble);
/// Of radius 1, with 20 faces at detail 0 and four times as many with each step.
Surface Ball(int detail);
/// Of side 1, standing on the origin. `taper` is the size of its top.
Surface Box(const Vec2& taper);
/// A blade, seen from both sides, along a spine of (half width, height, reach along Z). Its edges are raised by
/// `fold` times the half width; without a fold it has half the triangles.
Surface Leaf(std::span<const Vec3> spine, float fold);

} // namespace Shapes
} // namespace Engine
