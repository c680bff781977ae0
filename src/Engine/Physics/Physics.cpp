/*
 * Answers ray casts against the physics world. A cast lets the colliders catch up with their
 * transforms, has Bullet trace a segment while RayCollector filters the bodies, and fills the
 * result from the closest hit. On a miss the caller's hit is left untouched.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine::Physics {
namespace {

struct RayCollector final : btCollisionWorld::ClosestRayResultCallback {
    RayCollector(const btVector3& from, const btVector3& to, std::uint32_t layerMask)
        : ClosestRayResultCallback(from, to), layerMask(layerMask) {}

    // Replaces Bullet's own group filter, so only liveness, the trigger flag and the layer mask
    // decide.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PhysicsWorld::Meets(*static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask, nullptr);
    }

    std::uint32_t layerMask;
};

} // namespace

bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, std::uint32_t layerMask, RaycastHit& hit) {
    const float length = Length(direction);
    // Written as negations so that NaN is refused too.
    if (!(length > 0) || !(maxDistance > 0)) {
        return false;
    }
    PhysicsWorld& world = PhysicsWorld::Current();
    world.FollowTransformsOnce();
    // Dividing by the length makes maxDistance a world distance: a direction of length 2 and a
    // limit of 10 give a factor of 5. The cap keeps the end finite for an infinite limit.
    const Vec3 end = origin + direction * (std::min(maxDistance, 1e6f) / length);
    RayCollector collector(ToBullet(origin), ToBullet(end), layerMask);
    world.Bullet().rayTest(collector.m_rayFromWorld, collector.m_rayToWorld, collector);
    if (!collector.hasHit()) {
        return false;
    }
    const btCollisionObject& body = *collector.m_collisionObject;
    hit.point = FromBullet(collector.m_hitPointWorld);
    hit.normal = Normalized(FromBullet(collector.m_hitNormalWorld));
    hit.distance = Distance(origin, hit.point);
    hit.collider = PhysicsWorld::ColliderOf(body);
    hit.object = &PhysicsWorld::OwnerOf(body).GetObject();
    return true;
}

void FollowTransforms() {
    PhysicsWorld::Current().FollowTransforms();
}

} // namespace Engine::Physics
