#pragma once

#include <btBulletCollisionCommon.h>

#include <optional>

namespace Engine::UprightShapes {

// Nearly everything that a character meets stands upright: the ground's slab, trunks, rocks, walls and other
// characters. Against those an upright capsule is met exactly and cheaply in the plane, where the heights overlap,
// or on a flat top that lies under the whole of its way; Bullet's general convex cast, which costs most of a walk,
// is left for the rest.

/// An upright capsule: its centre, the half height of the segment between its half balls, and its radius.
struct Capsule {
    btVector3 center;
    float halfCore = 0;
    float radius = 0;

    float Bottom() const { return center.y() - halfCore - radius; }
};

struct Contact {
    /// Of the motion, from 0 to 1.
    float fraction;
    /// Away from the body, in the world.
    btVector3 normal;
};

/// What a sweep could tell; when it could not, `isKnown` is false and Bullet must be asked.
struct SweepAnswer {
    bool isKnown = false;
    std::optional<Contact> contact;
};

/// The first touch of the capsule moving by `motion` with the body, if the body is a box, cylinder, capsule or
/// sphere that stands upright, and the capsule passes it only beside it or only above its flat top.
SweepAnswer Sweep(const btCollisionObject& body, const Capsule& capsule, const btVector3& motion);

struct OverlapAnswer {
    bool isKnown = false;
    /// The gap between them, negative when they overlap; `out` is the shortest way apart.
    float depth = 0;
    btVector3 out{0, 1, 0};
};

/// How far the capsule is from the body or how deeply it overlaps it, in the same cases as `Sweep` and while its centre
/// is outside the body.
OverlapAnswer Overlap(const btCollisionObject& body, const Capsule& capsule);

} // namespace Engine::UprightShapes
