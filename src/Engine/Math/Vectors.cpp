/*
 * Turns one direction toward another at an even angular rate, and moves a point toward a target
 * with a damped spring.
 */
#include "Engine/Math/Vectors.h"

#include "Engine/Math/Rotations.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Vec3 Slerp(const Vec3& from, const Vec3& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    const Vec3 normal = Cross(start, end);
    const float cosine = Dot(start, end);
    Vec3 axis = Normalized(normal);
    // No axis can be had from parallel, opposite or zero vectors; only opposite ones still need a
    // turn, about any perpendicular.
    if (axis == Vec3(0)) {
        if (cosine >= 0) {
            return Lerp(from, to, t);
        }
        axis = AnyPerpendicular(start);
    }
    const float angle = Degrees(std::atan2(Length(normal), cosine));
    return AngleAxis(angle * t, axis) * start * Lerp(Length(from), Length(to), t);
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 offset = current - target;
    // The spring is solved exactly rather than in small steps, so a long deltaTime stays stable.
    const Vec3 push = (velocity + stiffness * offset) * deltaTime;
    const Vec3 newOffset = (offset + push) * decay;
    // The offset has changed sides, so the target was passed within this step.
    if (Dot(offset, newOffset) < 0) {
        velocity = Vec3(0);
        return target;
    }
    velocity = (velocity - stiffness * push) * decay;
    return target + newOffset;
}

} // namespace Engine
