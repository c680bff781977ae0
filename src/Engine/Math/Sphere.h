#pragma once

#include "Engine/Math/Rotations.h"

#include <algorithm>
#include <cmath>

namespace Engine {

struct Sphere {
    Vec3 center;
    float radius = 0;

    /// A sphere that holds this one after the transformation.
    Sphere Transformed(const Mat4& matrix) const {
        const float largest = std::max({SquaredLength(matrix[0]), SquaredLength(matrix[1]), SquaredLength(matrix[2])});
        return {TransformPoint(matrix, center), radius * std::sqrt(largest)};
    }
};

} // namespace Engine
