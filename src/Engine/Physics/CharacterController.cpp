#include "Engine/Physics/CharacterController.h"

#include "Engine/Math/Numbers.h"
#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/Layers.h"
#include "Engine/Physics/PhysicsWorld.h"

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
struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const btCollisionObject& self, const btVector3& direction) : self(self), direction(direction) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PhysicsWorld::Meets(*static_cast<const btCollisionObject*>(proxy->m_clientObject), Layers::All, &self);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 hitNormal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        constexpr float Grazing = -1e-3f;
        if (hitNormal.dot(direction) > Grazing || result.m_hitFraction > m_closestHitFraction) {
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        normal = hitNormal;
        return result.m_hitFraction;
    }

    const btCollisionObject& self;
    btVector3 direction;
    btVector3 normal{0, 1, 0};
};

/// The deepest overlap of the capsule with anything solid, and the way out of it.
struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    explicit OverlapCollector(const btCollisionObject& self) : self(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PhysicsWorld::Meets(*static_cast<const btCollisionObject*>(proxy->m_clientObject), Layers::All, &self);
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
    float depth = 0;
    btVector3 out{0, 1, 0};
};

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
    SweepCollector collector(self, ToBullet(motion / length));
    const auto& shape = static_cast<const btConvexShape&>(*self.getCollisionShape());
    PhysicsWorld::Current().Bullet().convexSweepTest(&shape, ToBullet(from, Quat()), ToBullet(from + motion, Quat()),
                                                     collector);
    if (!collector.hasHit()) {
        return std::nullopt;
    }
    return Hit{collector.m_closestHitFraction * length, Normalized(FromBullet(collector.normal))};
}

Vec3 CharacterController::PushOut(Vec3 at) {
    btCollisionObject& self = *Body();
    btCollisionWorld& world = PhysicsWorld::Current().Bullet();
    for (int push = 0; push < MostPushes; ++push) {
        self.setWorldTransform(ToBullet(at, Quat()));
        OverlapCollector collector(self);
        world.contactTest(&self, collector);
        if (collector.depth >= 0) {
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
