#include "Engine/Physics/UprightShapes.h"

#include <algorithm>
#include <cmath>

namespace Engine::UprightShapes {
namespace {

/// A body that stands upright, in its own plane: X and Z along its turned axes, from its origin.
struct Upright {
    btVector3 origin;
    btVector3 axisX;
    btVector3 axisZ;
    bool isBox = false;
    /// For a box, half of its size along X and Z; otherwise its radius.
    float halfX = 0;
    float halfZ = 0;
    /// The heights between which it is met from the side: a capsule's rounded ends are not.
    float low = 0;
    float high = 0;
    std::optional<float> flatTop;
};

std::optional<Upright> UprightOf(const btCollisionObject& body) {
    const btTransform& place = body.getWorldTransform();
    const btMatrix3x3& basis = place.getBasis();
    constexpr float Level = 1e-5f;
    if (std::abs(basis[1][1] - 1) > Level) {
        return std::nullopt;
    }
    Upright upright{.origin = place.getOrigin(),
                    .axisX = btVector3(basis[0][0], 0, basis[2][0]),
                    .axisZ = btVector3(basis[0][2], 0, basis[2][2])};
    const float y = place.getOrigin().y();
    const btCollisionShape& shape = *body.getCollisionShape();
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
        // With its margin, which Bullet takes from inside: the box as it was made.
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        upright.isBox = true;
        upright.halfX = half.x();
        upright.halfZ = half.z();
        upright.low = y - half.y();
        upright.high = y + half.y();
        upright.flatTop = upright.high;
        return upright;
    }
    case CYLINDER_SHAPE_PROXYTYPE: {
        const auto& cylinder = static_cast<const btCylinderShape&>(shape);
        if (cylinder.getUpAxis() != 1) {
            return std::nullopt;
        }
        const btVector3 half = cylinder.getHalfExtentsWithMargin();
        upright.halfX = half.x();
        upright.low = y - half.y();
        upright.high = y + half.y();
        upright.flatTop = upright.high;
        return upright;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        if (capsule.getUpAxis() != 1) {
            return std::nullopt;
        }
        upright.halfX = capsule.getRadius();
        upright.low = y - capsule.getHalfHeight();
        upright.high = y + capsule.getHalfHeight();
        return upright;
    }
    case SPHERE_SHAPE_PROXYTYPE:
        upright.halfX = static_cast<const btSphereShape&>(shape).getRadius();
        upright.low = y;
        upright.high = y;
        return upright;
    default:
        return std::nullopt;
    }
}

struct Flat {
    float x;
    float z;
};

Flat InPlane(const Upright& upright, const btVector3& point) {
    const btVector3 away = point - upright.origin;
    return {away.dot(upright.axisX), away.dot(upright.axisZ)};
}

btVector3 ToWorld(const Upright& upright, const Flat& normal) {
    return (upright.axisX * normal.x + upright.axisZ * normal.z).normalized();
}

/// Whether a disc of that radius at the point lies wholly over the body's top.
bool IsOver(const Upright& upright, const Flat& point, float radius) {
    if (upright.isBox) {
        return std::abs(point.x) + radius <= upright.halfX && std::abs(point.z) + radius <= upright.halfZ;
    }
    return std::hypot(point.x, point.z) + radius <= upright.halfX;
}

/// Whether the capsule's segment runs alongside the part of the body that is met from the side.
bool IsBeside(const Upright& upright, const Capsule& capsule, float centerY) {
    return centerY - capsule.halfCore <= upright.high && centerY + capsule.halfCore >= upright.low;
}

/// The nearest point of the body's outline in its plane.
Flat Nearest(const Upright& upright, const Flat& point) {
    if (upright.isBox) {
        return {std::clamp(point.x, -upright.halfX, upright.halfX), std::clamp(point.z, -upright.halfZ, upright.halfZ)};
    }
    const float length = std::hypot(point.x, point.z);
    const float share = length > upright.halfX ? upright.halfX / length : 1;
    return {point.x * share, point.z * share};
}

/// The first time from 0 to 1 at which the point moving by `motion` comes within `radius` of the centre.
std::optional<float> IntoCircle(const Flat& point, const Flat& motion, float centerX, float centerZ, float radius) {
    const float x = point.x - centerX;
    const float z = point.z - centerZ;
    const float a = motion.x * motion.x + motion.z * motion.z;
    const float b = x * motion.x + z * motion.z;
    const float c = x * x + z * z - radius * radius;
    const float discriminant = b * b - a * c;
    if (a <= 0 || discriminant < 0) {
        return std::nullopt;
    }
    const float time = (-b - std::sqrt(discriminant)) / a;
    return time >= 0 && time <= 1 ? std::optional(time) : std::nullopt;
}

/// For a point that starts more than `radius` outside the body.
std::optional<Contact> SweepBeside(const Upright& upright, Flat point, const Flat& motion, float radius) {
    if (!upright.isBox) {
        const auto time = IntoCircle(point, motion, 0, 0, upright.halfX + radius);
        if (!time) {
            return std::nullopt;
        }
        return Contact{*time, ToWorld(upright, {point.x + motion.x * *time, point.z + motion.z * *time})};
    }
    // Into the box grown by the radius, through its sides; where that is at a corner, into the corner's circle.
    float enter = 0;
    float leave = 1;
    Flat normal{0, 0};
    const auto slab = [&](float start, float move, float half, Flat outward) {
        const float grown = half + radius;
        if (std::abs(move) < 1e-9f) {
            return std::abs(start) <= grown;
        }
        float near = (-grown - start) / move;
        float far = (grown - start) / move;
        const float side = move > 0 ? -1.0f : 1.0f;
        if (near > far) {
            std::swap(near, far);
        }
        if (near > enter) {
            enter = near;
            normal = {outward.x * side, outward.z * side};
        }
        leave = std::min(leave, far);
        return enter <= leave;
    };
    if (!slab(point.x, motion.x, upright.halfX, {1, 0}) || !slab(point.z, motion.z, upright.halfZ, {0, 1})) {
        return std::nullopt;
    }
    const Flat at{point.x + motion.x * enter, point.z + motion.z * enter};
    if (std::abs(at.x) > upright.halfX && std::abs(at.z) > upright.halfZ) {
        const float cornerX = std::copysign(upright.halfX, at.x);
        const float cornerZ = std::copysign(upright.halfZ, at.z);
        const auto time = IntoCircle(point, motion, cornerX, cornerZ, radius);
        if (!time) {
            return std::nullopt;
        }
        return Contact{*time,
                       ToWorld(upright, {point.x + motion.x * *time - cornerX, point.z + motion.z * *time - cornerZ})};
    }
    return Contact{enter, ToWorld(upright, normal)};
}

} // namespace

SweepAnswer Sweep(const btCollisionObject& body, const Capsule& capsule, const btVector3& motion) {
    const auto upright = UprightOf(body);
    if (!upright) {
        return {};
    }
    const btVector3 end = capsule.center + motion;
    const Flat from = InPlane(*upright, capsule.center);
    const Flat to = InPlane(*upright, end);
    // A little below the top still counts as over it: a sweep that stopped short of the skin may leave it so.
    constexpr float SlightlyBelow = 0.01f;
    if (upright->flatTop && capsule.Bottom() >= *upright->flatTop - SlightlyBelow &&
        IsOver(*upright, from, capsule.radius) && IsOver(*upright, to, capsule.radius)) {
        if (motion.y() >= 0) {
            return {.isKnown = true};
        }
        const float fraction = std::max(capsule.Bottom() - *upright->flatTop, 0.0f) / -motion.y();
        return {.isKnown = true, .contact = fraction <= 1 ? std::optional(Contact{fraction, {0, 1, 0}}) : std::nullopt};
    }
    if (!IsBeside(*upright, capsule, capsule.center.y()) || !IsBeside(*upright, capsule, end.y())) {
        return {};
    }
    const Flat nearest = Nearest(*upright, from);
    const float gap = std::hypot(from.x - nearest.x, from.z - nearest.z);
    if (gap <= 0) {
        return {};
    }
    if (gap <= capsule.radius) {
        return {.isKnown = true, .contact = Contact{0, ToWorld(*upright, {from.x - nearest.x, from.z - nearest.z})}};
    }
    return {.isKnown = true, .contact = SweepBeside(*upright, from, {to.x - from.x, to.z - from.z}, capsule.radius)};
}

OverlapAnswer Overlap(const btCollisionObject& body, const Capsule& capsule) {
    const auto upright = UprightOf(body);
    if (!upright) {
        return {};
    }
    const Flat at = InPlane(*upright, capsule.center);
    if (upright->flatTop && capsule.Bottom() >= *upright->flatTop - capsule.radius &&
        IsOver(*upright, at, capsule.radius)) {
        return {.isKnown = true, .depth = capsule.Bottom() - *upright->flatTop};
    }
    if (!IsBeside(*upright, capsule, capsule.center.y())) {
        return {};
    }
    const Flat nearest = Nearest(*upright, at);
    const float gap = std::hypot(at.x - nearest.x, at.z - nearest.z);
    if (gap <= 0) {
        return {};
    }
    return {
        .isKnown = true, .depth = gap - capsule.radius, .out = ToWorld(*upright, {at.x - nearest.x, at.z - nearest.z})};
}

} // namespace Engine::UprightShapes
