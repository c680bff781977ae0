#pragma once

#include "Engine/Core/LaunchStatic.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshTiles.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

class ContentLibrary;
class Scene;

/// The navigation mesh of a launch: the baked tiles of every loaded area, joined where they meet, and the queries on
/// them that `NavMesh` offers the game.
///
/// The world's loads drive it: an area's tiles come in just before its objects become active, so that they can ask
/// at once, and go when the area has gone. It is made when the first tiles come and ends with the launch.
class NavMeshWorld {
public:
    NavMeshWorld();
    ~NavMeshWorld();
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    static NavMeshWorld& Current() { return LaunchStatic<NavMeshWorld>(); }
    /// Null while no tiles have come in this launch.
    static NavMeshWorld* IfMade() { return _made; }

    /// The generated file that holds a scene's tiles.
    static std::string BakedFileOf(const std::string& sceneName) { return "Scenes/" + sceneName + ".json.nav"; }
    /// For a load, a frame before it opens: the scene's baked tiles, if it has any. A damaged file is a logged error,
    /// a missing one is not. Reading is kept apart from adding so that the two fall in different frames.
    static std::optional<NavMeshTiles> ReadBaked(const std::string& sceneName, const ContentLibrary& content);
    /// As the load opens the scene: adds the tiles read for it.
    static void SceneOpening(const Scene& scene, std::optional<NavMeshTiles> tiles);
    /// For an unload: takes the scene's tiles out again.
    static void SceneClosing(const Scene& scene);

    /// The tiles join those of the other scenes. One whose place another scene's tile has taken is left out, with a
    /// logged error: areas baked apart must not claim the same tile.
    void Add(const Scene& scene, NavMeshTiles tiles);
    void Remove(const Scene& scene);
    int TileCount() const;

    /// The nearest point of the mesh within `maxDistance`, on a polygon that the mask picks.
    bool Nearest(const Vec3& point, float maxDistance, int areaMask, Vec3& nearest) const;
    /// See `NavMesh::CalculatePath`.
    bool CalculatePath(const Vec3& source, const Vec3& target, int areaMask, NavMeshPath& path);

private:
    struct Mesh;

    static inline NavMeshWorld* _made = nullptr;

    std::unique_ptr<Mesh> _mesh;
};

} // namespace Engine
