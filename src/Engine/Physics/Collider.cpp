/*
 * Keeps a Bullet collision object in step with its scene object. Enabling builds the shape and
 * places the body before joining it to the world; after that, Follow does work only when the
 * matrix or the dimensions differ from those last used. Disabling takes the body out of the world
 * but keeps it for the next enable.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {
namespace {

Vec3 ScaleOf(const Mat4& matrix) {
    return {Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))};
}

} // namespace

Collider::Collider() = default;

Collider::~Collider() = default;

AxisBox Collider::Bounds() const {
    if (!_isInWorld) {
        return {GetTransform().Position(), Vec3(0)};
    }
    btVector3 min;
    btVector3 max;
    _shape->getAabb(_body->getWorldTransform(), min, max);
    return {FromBullet((min + max) / 2), FromBullet((max - min) / 2)};
}

Collider::Placement Collider::WorldPlacement() const {
    const Mat4& matrix = GetTransform().LocalToWorld();
    return {TransformPoint(matrix, center), GetTransform().Rotation(), ScaleOf(matrix)};
}

bool Collider::Follow() {
    const Mat4& matrix = GetTransform().LocalToWorld();
    const std::array<float, 3> dimensions = Dimensions();
    const bool isReshaped = dimensions != _madeFrom || !_shape;
    if (!isReshaped && matrix == _placedFrom) {
        return false;
    }
    const Placement placement = WorldPlacement();
    if (isReshaped || ScaleOf(matrix) != ScaleOf(_placedFrom)) {
        _madeFrom = dimensions;
        auto shape = MakeShape(dimensions, placement.scale);
        // The body is given the new shape before the assignment below destroys the old one, so it
        // isn't left pointing at a freed shape.
        _body->setCollisionShape(shape.get());
        _shape = std::move(shape);
    }
    _placedFrom = matrix;
    _body->setWorldTransform(ToBullet(placement.origin, placement.rotation));
    if (_isInWorld) {
        PhysicsWorld::Current().Bullet().updateSingleAabb(_body.get());
    }
    return true;
}

void Collider::OnEnable() {
    if (!_body) {
        _body = std::make_unique<btCollisionObject>();
    }
    // Without a shape, Follow can't return early, even if the transform hasn't changed.
    _shape.reset();
    Follow();
    // Set after Follow, which would otherwise update the bounds of a body that has not joined yet.
    _isInWorld = true;
    PhysicsWorld::Current().Join(*this, *_body);
}

void Collider::OnDisable() {
    // Cleared first, so the exit callbacks that Leave delivers already find it out of the world.
    _isInWorld = false;
    PhysicsWorld::Current().Leave(*this);
}

} // namespace Engine
