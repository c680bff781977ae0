#pragma once

#include "Engine/Navigation/NavMeshTiles.h"
#include "Engine/Navigation/NavSolid.h"

#include <glm/vec2.hpp>

namespace Engine {

class Scene;

/// Bakes the navigation tiles of one area, at build time: a bake takes far too long for a load.
///
/// What a walker must go round, or may walk on, are the area's fixed solid things: its grounds, its solid colliders
/// and the colliders of its scattered props. Left out are triggers, and whatever moves or opens: character
/// controllers, and everything on or below an object that has one or that lies on the layers Player, Enemy, Trigger
/// or Interactable (gates belong on Interactable). Each ground claims the tiles of `NavMeshGrid` that it covers, less
/// a metre at each edge, so that areas whose grounds run a metre past the edge where they meet claim none of each
/// other's tiles.
class NavMeshBaker {
public:
    /// The area's tiles; it must be loaded and active, its colliders in the collision world. A place with no floor
    /// gives no tile.
    static NavMeshTiles Bake(Scene& scene);

private:
    /// The solid things of the area, as they stand now.
    static std::vector<NavSolid> SolidsOf(Scene& scene);
    /// The places on the grid that its grounds claim, in order along Z, then X.
    static std::vector<glm::ivec2> TilesOf(Scene& scene);
};

} // namespace Engine
