#include "Engine/Physics/StaticBodies.h"

#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

struct StaticBodies::Body {
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

StaticBodies::StaticBodies(const Component& owner) : _owner(owner) {}

StaticBodies::~StaticBodies() {
    if (PhysicsWorld* world = PhysicsWorld::IfMade()) {
        for (const auto& body : _bodies) {
            world->Remove(body->object);
        }
    }
}

void StaticBodies::AddCylinder(const Vec3& foot, float radius, float height) {
    auto body = std::make_unique<Body>();
    body->shape = std::make_unique<btCylinderShape>(btVector3(radius, height / 2, radius));
    body->object.setWorldTransform(ToBullet(foot + Vec3(0, height / 2, 0), Quat()));
    Add(std::move(body));
}

void StaticBodies::AddBox(const Vec3& center, const Vec3& extents) {
    auto body = std::make_unique<Body>();
    body->shape = std::make_unique<btBoxShape>(ToBullet(extents));
    body->object.setWorldTransform(ToBullet(center, Quat()));
    Add(std::move(body));
}

void StaticBodies::Add(std::unique_ptr<Body> body) {
    body->object.setCollisionShape(body->shape.get());
    PhysicsWorld::Current().AddScenery(body->object, _owner);
    _bodies.push_back(std::move(body));
}

} // namespace Engine
