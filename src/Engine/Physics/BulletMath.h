#pragma once

#include "Engine/Math/Rotations.h"

#include <LinearMath/btTransform.h>

namespace Engine {

// Between the engine's vectors and Bullet's, which share their axes.

inline btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline btTransform ToBullet(const Vec3& origin, const Quat& rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(origin));
}

} // namespace Engine
