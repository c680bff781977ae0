/*
 * Makes a Bullet sphere from the stored radius and the object's scale: 0.5 under (1, 3, 2) becomes
 * 1.5.
 */
#include "Engine/Physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace Engine {

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const std::array<float, 3>& dimensions,
                                                            const Vec3& scale) const {
    return std::make_unique<btSphereShape>(std::abs(dimensions[0]) * std::max({scale.x, scale.y, scale.z}));
}

} // namespace Engine
