#pragma once

#include "Engine/Math/Vectors.h"

namespace Engine {

/// A box whose sides are parallel to the world's axes.
struct AxisBox {
    Vec3 center;
    /// Half of its size along each axis.
    Vec3 extents;

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
};

} // namespace Engine
