/*
 * Builds Bullet's box shape from the collider's dimensions and its object's scale.
 */
#include "Engine/Physics/BoxCollider.h"

#include "Engine/Physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace Engine {

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const std::array<float, 3>& dimensions,
                                                         const Vec3& scale) const {
    // Bullet takes half extents, and a mirroring scale must not make them negative: 2 scaled by -3
    // gives 3.
    const Vec3 halves = glm::abs(Vec3(dimensions[0], dimensions[1], dimensions[2]) * scale) / 2.0f;
    return std::make_unique<btBoxShape>(ToBullet(halves));
}

} // namespace Engine
