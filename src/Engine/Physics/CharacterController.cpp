#include "Engine/Physics/CharacterController.h"

#include "Engine/Math/Numbers.h"
#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/Layers.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/UprightShapes.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <cmath>

namespace Engine {
namespace {

/// Enough for a corner of two walls and the ground.
constexpr int MostSlides = 4;
constexpr int MostPushes = 4;
/// Shorter moves are not worth a sweep.
constexpr float LeastMove = 1e-5f;

/// The nearest solid thing that a sweep runs into head on. What it only grazes or moves away from is passed by,
/// so that a capsule that touches a wall slides along it instead of sticking.
///
/// Whatever stands upright is met at once, in `needsCollision`; Bullet's own sweep is asked about the rest.
struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const btCollisionObject& self, const UprightShapes::Capsule& capsule, const btVector3& motion)
        : self(self), capsule(capsule), motion(motion), direction(motion.normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& body = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!PhysicsWorld::Meets(body, Layers::All, &self)) {
            return false;
        }
        const UprightShapes::SweepAnswer answer = UprightShapes::Sweep(body, capsule, motion);
        if (!answer.isKnown) {
            return true;
        }
        if (answer.contact && IsHeadOn(answer.contact->normal) && answer.contact->fraction < uprightFraction) {
            uprightFraction = answer.contact->fraction;
            uprightNormal = answer.contact->normal;
        }
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 hitNormal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        if (!IsHeadOn(hitNormal) || result.m_hitFraction > m_closestHitFraction) {
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        normal = hitNormal;
        return result.m_hitFraction;
    }

    bool IsHeadOn(const btVector3& hitNormal) const {
        constexpr float Grazing = -1e-3f;
        return hitNormal.dot(direction) <= Grazing;
    }

    /// Whether anything is in the way; if so, the nearest is at `Fraction()`, with `Normal()`.
    bool HasHit() const { return hasHit() || uprightFraction <= 1; }
    float Fraction() const { return std::min(m_closestHitFraction, uprightFraction); }
    btVector3 Normal() const { return uprightFraction <= m_closestHitFraction ? uprightNormal : normal; }

    const btCollisionObject& self;
    UprightShapes::Capsule capsule;
    btVector3 motion;
    btVector3 direction;
    btVector3 normal{0, 1, 0};
    /// The nearest upright thing met, at more than 1 for none.
    mutable float uprightFraction = 2;
    mutable btVector3 uprightNormal{0, 1, 0};
};

/// The deepest overlap of the capsule with anything solid, or the nearest thing within a gap, and the way out.
struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    /// Nothing farther than `within` counts.
    OverlapCollector(const btCollisionObject& self, const UprightShapes::Capsule& capsule, float within)
        : self(self), capsule(capsule), depth(within) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& body = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!PhysicsWorld::Meets(body, Layers::All, &self)) {
            return false;
        }
        const UprightShapes::OverlapAnswer answer = UprightShapes::Overlap(body, capsule);
        if (!answer.isKnown) {
            return true;
        }
        if (answer.depth < depth) {
            depth = answer.depth;
            out = answer.out;
        }
        return false;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int /*part0*/,
                             int /*index0*/, const btCollisionObjectWrapper* /*second*/, int /*part1*/,
                             int /*index1*/) override {
        if (point.getDistance() < depth) {
            depth = point.getDistance();
            // The normal points from the second toward the first.
            out = first->getCollisionObject() == &self ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        }
        return 0;
    }

    const btCollisionObject& self;
    UprightShapes::Capsule capsule;
    // Upright things set them in `needsCollision`.
    mutable float depth;
    mutable btVector3 out{0, 1, 0};
};

UprightShapes::Capsule CapsuleOf(const btCollisionObject& body, const Vec3& at) {
    const auto& shape = static_cast<const btCapsuleShape&>(*body.getCollisionShape());
    return {ToBullet(at), shape.getHalfHeight(), shape.getRadius()};
}

} // namespace

std::unique_ptr<btCollisionShape> CharacterController::MakeShape(const std::array<float, 3>& dimensions,
                                                                 const Vec3& /*scale*/) const {
    const float capsuleRadius = std::max(dimensions[0], 0.01f);
    return std::make_unique<btCapsuleShape>(capsuleRadius, std::max(dimensions[1] - 2 * capsuleRadius, 0.0f));
}

void CharacterController::Move(const Vec3& motion) {
    if (Body() == nullptr) {
        GetTransform().SetPosition(GetTransform().Position() + motion);
        _isGrounded = false;
        return;
    }
    PhysicsWorld& world = PhysicsWorld::Current();
    world.FollowTransformsOnce();
    // Where its transform now is, which may have been set since the last move.
    const bool wasPutElsewhere = Follow();
    // Only a teleport, something else that moved or a sweep that started against something can leave it overlapping.
    bool mayOverlap = wasPutElsewhere || world.Moves() != _movesSeen;

    const bool wasGrounded = _isGrounded;
    _isGrounded = false;
    Vec3 at = WorldPlacement().origin;
    Vec3 remaining = motion;
    for (int slide = 0; slide < MostSlides; ++slide) {
        const float length = Length(remaining);
        if (length < LeastMove) {
            break;
        }
        const Vec3 direction = remaining / length;
        const auto hit = Sweep(at, remaining);
        if (!hit) {
            at += remaining;
            break;
        }
        mayOverlap = mayOverlap || hit->distance < skinWidth / 2;
        Vec3 normal = hit->normal;
        // Stop where the gap along the normal is the skin; head on that is the skin, grazing it is less travel.
        const float approach = std::max(-Dot(direction, normal), 0.05f);
        const float travel = std::clamp(hit->distance - skinWidth / approach, 0.0f, length);
        at += direction * travel;
        if (IsWalkable(normal)) {
            _isGrounded = true;
        } else if (const Vec3 across(normal.x, 0, normal.z); SquaredLength(across) > 1e-6f) {
            // Too steep to stand on is a wall, and sliding must not climb it.
            normal = Normalized(across);
        }
        remaining = direction * (length - travel);
        remaining -= normal * std::min(Dot(remaining, normal), 0.0f);
    }
    if (mayOverlap) {
        at = PushOut(at);
    }

    if (motion.y <= 0 && !_isGrounded) {
        // Down to the ground below, if it is within the skin, or within a step of ground that it stood on.
        const float reach = (wasGrounded ? stepOffset : 0) + 2 * skinWidth;
        // The edge of a step holds it up too, though the normal there is steep; it is grounded on anything below.
        constexpr float Supporting = 0.1f;
        if (const auto ground = Sweep(at, {0, -reach, 0}); ground && ground->normal.y > Supporting) {
            at.y -= std::max(ground->distance - skinWidth, 0.0f);
            _isGrounded = true;
        }
    }
    GetTransform().SetPosition(at - center);
    Follow();
    _movesSeen = world.Moves();
}

std::optional<CharacterController::Hit> CharacterController::Sweep(const Vec3& from, const Vec3& motion) const {
    const float length = Length(motion);
    if (length < LeastMove) {
        return std::nullopt;
    }
    btCollisionObject& self = *Body();
    const auto& shape = static_cast<const btCapsuleShape&>(*self.getCollisionShape());
    SweepCollector collector(self, CapsuleOf(self, from), ToBullet(motion));
    PhysicsWorld::Current().Bullet().convexSweepTest(&shape, ToBullet(from, Quat()), ToBullet(from + motion, Quat()),
                                                     collector);
    if (!collector.HasHit()) {
        return std::nullopt;
    }
    return Hit{collector.Fraction() * length, Normalized(FromBullet(collector.Normal()))};
}

Vec3 CharacterController::PushOut(Vec3 at) {
    btCollisionObject& self = *Body();
    btCollisionWorld& world = PhysicsWorld::Current().Bullet();
    for (int push = 0; push < MostPushes; ++push) {
        self.setWorldTransform(ToBullet(at, Quat()));
        // What it merely touches is pushed off to the skin too.
        const float enough = skinWidth / 2;
        OverlapCollector collector(self, CapsuleOf(self, at), enough);
        world.contactTest(&self, collector);
        if (collector.depth >= enough) {
            break;
        }
        at += Normalized(FromBullet(collector.out)) * (skinWidth - collector.depth);
    }
    return at;
}

bool CharacterController::IsWalkable(const Vec3& normal) const {
    return normal.y >= std::cos(Radians(slopeLimit));
}

} // namespace Engine
