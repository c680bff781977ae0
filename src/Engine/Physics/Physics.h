#pragma once

#include "Engine/Physics/Layers.h"
#include "Engine/Scene/SceneObject.h"

#include <cstdint>

namespace Engine {

class Collider;

namespace Physics {

struct RaycastHit {
    Vec3 point;
    /// Of the surface, toward where the ray came from.
    Vec3 normal;
    float distance = 0;
    /// Null for scenery that is no component, such as the ground and scattered trees.
    Collider* collider = nullptr;
    /// What was hit: the collider's object, or the object of the scenery.
    SceneObject* object = nullptr;
};

/// The nearest solid thing along the ray, within `maxDistance`, on one of the layers of `layerMask`. Triggers are
/// passed by. `direction` need not be of unit length.
bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, std::uint32_t layerMask, RaycastHit& hit);
inline bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit) {
    return Raycast(origin, direction, maxDistance, Layers::All, hit);
}

/// The mask of the layers named; it throws for a name that is not a layer.
template <std::convertible_to<std::string_view>... Names>
std::uint32_t LayerMask(const Names&... names) {
    return (0u | ... | (1u << static_cast<unsigned>(Layers::FromName(names))));
}

/// Moves every collider to its object's transform now, rather than at the next physics step or frame.
void FollowTransforms();

} // namespace Physics
} // namespace Engine
