/*
 * Passes queries on to the navigation world if there is one, and otherwise reports a miss with the
 * result reset.
 */
#include "Engine/Navigation/NavMesh.h"

#include "Engine/Navigation/NavMeshWorld.h"

namespace Engine::NavMesh {

bool SamplePosition(const Vec3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = {};
    const NavMeshWorld* world = NavMeshWorld::IfMade();
    if (world == nullptr || !world->Nearest(source, maxDistance, areaMask, hit.position)) {
        // Nearest was given this field to fill, so it is cleared again after a miss.
        hit.position = {};
        return false;
    }
    hit.distance = Distance(source, hit.position);
    hit.hit = true;
    return true;
}

bool CalculatePath(const Vec3& source, const Vec3& target, int areaMask, NavMeshPath& path) {
    if (NavMeshWorld* world = NavMeshWorld::IfMade()) {
        return world->CalculatePath(source, target, areaMask, path);
    }
    // A reused path must not keep its earlier result.
    path = NavMeshPath();
    return false;
}

} // namespace Engine::NavMesh
