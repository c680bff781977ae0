/*
 * Gives scenery its solid bodies: both ways of adding pick or make a shape, then share one step
 * that places an unturned body and registers it with the physics world under the owner. The
 * destructor takes them all out again.
 */
#include "Engine/Physics/StaticBodies.h"

#include "Engine/Math/Numbers.h"
#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {
namespace {

constexpr float PerMetre = 100;

} // namespace

StaticBodies::StaticBodies(const Component& owner) : _owner(owner) {}

StaticBodies::~StaticBodies() {
    // Without a world there is nothing to leave; otherwise each body must go before its memory
    // does.
    if (PhysicsWorld* world = PhysicsWorld::IfMade()) {
        for (Body& body : _bodies) {
            world->Remove(body.object);
        }
    }
}

void StaticBodies::AddCylinder(const Vec3& foot, float radius, float height) {
    // A radius of 0.254 becomes 25; the floor of 1 keeps thin cylinders from vanishing.
    const std::pair size{std::max(RoundToInt(radius * PerMetre), 1), std::max(RoundToInt(height * PerMetre), 1)};
    btCollisionShape*& shape = _cylinders[size];
    if (shape == nullptr) {
        const btVector3 halfExtents(static_cast<float>(size.first), static_cast<float>(size.second) / 2,
                                    static_cast<float>(size.first));
        shape = _shapes.emplace_back(std::make_unique<btCylinderShape>(halfExtents / PerMetre)).get();
    }
    // Uses the rounded height, so the shared shape's base meets the foot.
    Add(foot + Vec3(0, static_cast<float>(size.second) / PerMetre / 2, 0), *shape);
}

void StaticBodies::AddBox(const Vec3& center, const Vec3& extents) {
    Add(center, *_shapes.emplace_back(std::make_unique<btBoxShape>(ToBullet(extents))));
}

void StaticBodies::Add(const Vec3& center, btCollisionShape& shape) {
    btCollisionObject& object = _bodies.emplace_back().object;
    object.setWorldTransform(ToBullet(center, Quat()));
    object.setCollisionShape(&shape);
    PhysicsWorld::Current().AddScenery(object, _owner);
}

} // namespace Engine
