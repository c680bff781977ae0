#pragma once

#include "Engine/Math/Vectors.h"

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/mat4x4.hpp>

namespace Engine {

/// Starts out as no rotation. `a * b` applies `b` first.
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Degrees, applied about Z, then X, then Y.
Quat FromEuler(const Vec3& degrees);
/// X in -90..90, Y and Z in -180..180.
Vec3 ToEuler(const Quat& rotation);
/// `axis` must be a unit vector.
Quat AngleAxis(float degrees, const Vec3& axis);
/// Turns +Z to `forward`, keeping +Y as near to `up` as can be. No rotation for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = Up);
/// The shortest way, with `t` clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat SlerpUnclamped(const Quat& from, const Quat& to, float t);

inline Quat Inverse(const Quat& rotation) {
    return glm::conjugate(rotation);
}

/// Some unit vector at a right angle to the unit vector `direction`.
Vec3 AnyPerpendicular(const Vec3& direction);

/// Scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

inline Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) {
    return Vec3(matrix * Vec4(point, 1));
}

} // namespace Engine
