/*
 * Builds rotations from angles, axes or directions, and takes them apart into angles again.
 * FromEuler and ToEuler rely on the same order of turns, so neither can change alone.
 */
#include "Engine/Math/Rotations.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

Quat FromEuler(const Vec3& degrees) {
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}

Vec3 ToEuler(const Quat& rotation) {
    const Vec3 right = rotation * Right;
    const Vec3 forward = rotation * Forward;
    // The cosine of the pitch, never negative, which keeps the pitch within a quarter turn. A
    // pitch of 30 gives forward.y = -0.5 and level = 0.87.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = Degrees(std::atan2(-forward.y, level));
    if (level < 0.0001f) {
        // Looking straight up or down, heading and roll turn about the same axis; the heading takes it all.
        return {pitch, Degrees(std::atan2(-right.z, right.x)), 0};
    }
    // The heights of the turned right and up axes are the sine and cosine of the roll, both scaled
    // by `level`, which cancels out in atan2.
    return {pitch, Degrees(std::atan2(forward.x, forward.z)), Degrees(std::atan2(right.y, (rotation * Up).y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return {};
    }
    Vec3 x = Normalized(Cross(up, z));
    // `up` is zero or parallel to `forward`, so any sideways axis will do.
    if (x == Vec3(0)) {
        x = AnyPerpendicular(z);
    }
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return SlerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
}

Quat SlerpUnclamped(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Vec3 AnyPerpendicular(const Vec3& direction) {
    // The axis must not be nearly parallel to `direction`, or the subtraction would leave almost
    // nothing to normalise.
    const Vec3 other = std::abs(direction.x) < 0.9f ? Right : Up;
    return Normalized(other - direction * Dot(other, direction));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace Engine
