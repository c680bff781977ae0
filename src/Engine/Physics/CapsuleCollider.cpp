#include "Engine/Physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

namespace Engine {

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const std::array<float, 3>& dimensions,
                                                             const Vec3& scale) const {
    const float scaledRadius = std::abs(dimensions[0]) * std::max(scale.x, scale.z);
    const float scaledHeight = std::abs(dimensions[1]) * scale.y;
    // Bullet's height is that of the cylinder between the half balls.
    return std::make_unique<btCapsuleShape>(scaledRadius, std::max(scaledHeight - 2 * scaledRadius, 0.0f));
}

} // namespace Engine
