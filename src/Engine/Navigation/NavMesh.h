#pragma once

#include "Engine/Navigation/NavMeshPath.h"

namespace Engine {

struct NavMeshHit {
    /// On the mesh.
    Vec3 position;
    float distance = 0;
    bool hit = false;
};

/// Where walkers can go: the navigation mesh of the areas that are loaded. An area's mesh is baked by the build from
/// its fixed solid things and comes and goes with it; areas baked apart join where they meet. Without any, every
/// query misses.
///
/// An area mask picks polygons by area, bit by bit; there is one area so far, in bit 0, which `AllAreas` includes.
namespace NavMesh {

inline constexpr int AllAreas = -1;

/// The nearest point of the mesh within maxDistance of source. On a miss, `hit` is reset and false comes back.
bool SamplePosition(const Vec3& source, NavMeshHit& hit, float maxDistance, int areaMask);

/// The corners of the shortest way from source to target, around everything solid that was baked.
///
/// Each end may lie up to `EndTolerance` off the mesh, above it or beside it: the path starts and ends at the nearest
/// points of the mesh. False (and status PathInvalid, no corners) when either end is further off. When both lie on the
/// mesh but no way joins them, the path is partial: it leads to the reachable point nearest to the target, and true
/// comes back.
bool CalculatePath(const Vec3& source, const Vec3& target, int areaMask, NavMeshPath& path);

/// How far off the mesh an end of a path may lie, in metres.
inline constexpr float EndTolerance = 2;

} // namespace NavMesh
} // namespace Engine
