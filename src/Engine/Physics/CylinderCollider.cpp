/*
 * Builds the Bullet cylinder from the dimensions and scale that Collider::Follow passes in.
 */
#include "Engine/Physics/CylinderCollider.h"

#include <BulletCollision/CollisionShapes/btCylinderShape.h>

#include <algorithm>

namespace Engine {

std::unique_ptr<btCollisionShape> CylinderCollider::MakeShape(const std::array<float, 3>& dimensions,
                                                              const Vec3& scale) const {
    const float scaledRadius = std::abs(dimensions[0]) * std::max(scale.x, scale.z);
    // Bullet takes half extents: a height of 1 at a Y scale of 3 gives 1.5.
    const float scaledHalfHeight = std::abs(dimensions[1]) * scale.y / 2;
    return std::make_unique<btCylinderShape>(btVector3(scaledRadius, scaledHalfHeight, scaledRadius));
}

} // namespace Engine
