#include "Engine/Navigation/NavSolid.h"

#include <glm/gtc/quaternion.hpp>

#include <limits>

namespace Engine {
namespace {

constexpr float Endless = std::numeric_limits<float>::infinity();
/// Below this a direction runs along a face, and the line either always or never lies within it.
constexpr float Parallel = 1e-6f;

/// Where a line `origin + t * direction`, with a unit direction, passes through a shape in the shape's own space.
struct Span {
    float enter = -Endless;
    float leave = Endless;
    /// Of the surface where it leaves.
    Vec3 normal{0, 1, 0};
};

/// Between the two planes at ±`half` across `axis`; nothing when the line runs beside them.
std::optional<Span> BetweenPlanes(const Vec3& origin, const Vec3& direction, int axis, float half) {
    if (std::abs(direction[axis]) < Parallel) {
        return std::abs(origin[axis]) <= half ? std::optional<Span>(Span{}) : std::nullopt;
    }
    const float first = (-half - origin[axis]) / direction[axis];
    const float second = (half - origin[axis]) / direction[axis];
    Vec3 normal(0);
    normal[axis] = direction[axis] > 0 ? 1.0f : -1.0f;
    return Span{std::min(first, second), std::max(first, second), normal};
}

/// Keeps the part of `span` that also lies in `other`.
std::optional<Span> Within(const Span& span, const std::optional<Span>& other) {
    if (!other) {
        return std::nullopt;
    }
    Span both = span;
    both.enter = std::max(span.enter, other->enter);
    if (other->leave < span.leave) {
        both.leave = other->leave;
        both.normal = other->normal;
    }
    return both.enter <= both.leave ? std::optional<Span>(both) : std::nullopt;
}

std::optional<Span> ThroughBall(const Vec3& origin, const Vec3& direction, const Vec3& center, float radius) {
    const Vec3 from = origin - center;
    const float along = Dot(from, direction);
    const float discriminant = along * along - (Dot(from, from) - radius * radius);
    if (discriminant < 0) {
        return std::nullopt;
    }
    const float half = std::sqrt(discriminant);
    const float leave = -along + half;
    return Span{-along - half, leave, (from + direction * leave) / radius};
}

/// Through the endless cylinder about the Y axis.
std::optional<Span> ThroughTube(const Vec3& origin, const Vec3& direction, float radius) {
    const Vec2 from(origin.x, origin.z);
    const Vec2 across(direction.x, direction.z);
    const float squaredAcross = Dot(across, across);
    if (squaredAcross < Parallel * Parallel) {
        return Dot(from, from) <= radius * radius ? std::optional<Span>(Span{}) : std::nullopt;
    }
    const float along = Dot(from, across);
    const float discriminant = along * along - squaredAcross * (Dot(from, from) - radius * radius);
    if (discriminant < 0) {
        return std::nullopt;
    }
    const float half = std::sqrt(discriminant);
    const float leave = (-along + half) / squaredAcross;
    const Vec2 out = (from + across * leave) / radius;
    return Span{(-along - half) / squaredAcross, leave, {out.x, 0, out.y}};
}

/// The smallest span that holds both: the union of two spans through parts of one convex shape.
std::optional<Span> Hull(const std::optional<Span>& a, const std::optional<Span>& b) {
    if (!a || !b) {
        return a ? a : b;
    }
    Span both = a->leave >= b->leave ? *a : *b;
    both.enter = std::min(a->enter, b->enter);
    return both;
}

} // namespace

NavSolid::NavSolid(Shape shape, const Vec3& center, const Quat& rotation, const Vec3& size)
    : _shape(shape), _center(center), _rotation(rotation), _inverse(Inverse(rotation)), _size(size) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 up = glm::abs(axes[1]);
    Vec3 extents(size.x);
    switch (shape) {
    case Shape::Box:
        extents = glm::abs(axes[0]) * size.x + up * size.y + glm::abs(axes[2]) * size.z;
        break;
    case Shape::Ball:
        break;
    case Shape::Cylinder:
        extents = up * size.y + glm::sqrt(glm::max(Vec3(1) - up * up, Vec3(0))) * size.x;
        break;
    case Shape::Capsule:
        extents = up * size.y + Vec3(size.x);
        break;
    }
    _bounds = {center, extents};
}

NavSolid NavSolid::Box(const Vec3& center, const Quat& rotation, const Vec3& halfExtents) {
    return {Shape::Box, center, rotation, halfExtents};
}

NavSolid NavSolid::Ball(const Vec3& center, float radius) {
    return {Shape::Ball, center, Quat(), Vec3(radius)};
}

NavSolid NavSolid::Cylinder(const Vec3& center, const Quat& rotation, float radius, float halfHeight) {
    return {Shape::Cylinder, center, rotation, {radius, halfHeight, radius}};
}

NavSolid NavSolid::Capsule(const Vec3& center, const Quat& rotation, float radius, float halfCore) {
    return {Shape::Capsule, center, rotation, {radius, halfCore, radius}};
}

std::optional<NavSolid::Crossing> NavSolid::VerticalCrossing(float x, float z) const {
    // In its own space, along a line that starts at the world's height 0: so the distance along the line is the height.
    const Vec3 origin = _inverse * (Vec3(x, 0, z) - _center);
    const Vec3 direction = _inverse * Up;

    std::optional<Span> span;
    switch (_shape) {
    case Shape::Box:
        span = Within(Span{}, BetweenPlanes(origin, direction, 0, _size.x));
        if (span) {
            span = Within(*span, BetweenPlanes(origin, direction, 1, _size.y));
        }
        if (span) {
            span = Within(*span, BetweenPlanes(origin, direction, 2, _size.z));
        }
        break;
    case Shape::Ball:
        span = ThroughBall(origin, direction, Vec3(0), _size.x);
        break;
    case Shape::Cylinder:
        if (const auto tube = ThroughTube(origin, direction, _size.x)) {
            span = Within(*tube, BetweenPlanes(origin, direction, 1, _size.y));
        }
        break;
    case Shape::Capsule:
        if (const auto tube = ThroughTube(origin, direction, _size.x)) {
            span = Within(*tube, BetweenPlanes(origin, direction, 1, _size.y));
        }
        span = Hull(span, ThroughBall(origin, direction, {0, _size.y, 0}, _size.x));
        span = Hull(span, ThroughBall(origin, direction, {0, -_size.y, 0}, _size.x));
        break;
    }
    if (!span) {
        return std::nullopt;
    }
    return Crossing{span->enter, span->leave, (_rotation * span->normal).y};
}

} // namespace Engine
