/*
 * Keeps the tiles of all open scenes in one Detour mesh and answers nearest-point and path queries
 * on it. `ReadBaked` loads a scene's tiles, `SceneOpening` passes them to `Add`, and
 * `SceneClosing` has `Remove` take them out. The mesh only borrows the tiles' bytes: the scene's
 * entry in `Mesh` owns them and must outlive their stay in the mesh. Both queries first snap their
 * points to a polygon through `Mesh::Nearest`. Path searches share the buffers in `Mesh`, so two
 * must not run at once.
 */
#include "Engine/Navigation/NavMeshWorld.h"

#include "Engine/Content/ContentLibrary.h"
#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavMeshGrid.h"
#include "Engine/Scene/Scene.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <limits>
#include <map>

namespace Engine {
namespace {

/// Tiles in the mesh at once: with the polygons of a tile and the count of a tile's reuses, they must fit the 32 bits
/// of a polygon's reference.
constexpr int MostTiles = 1 << 12;
/// For the search of a path; far more than the polygons of a way across several areas.
constexpr int SearchNodes = 1 << 13;
constexpr int MostPathPolygons = 1 << 11;
constexpr int MostCorners = 1 << 8;

// The mask is matched against the polygons' flags, not their area types: a polygon passes when it
// shares at least one bit with it. Only the low 16 bits count, so -1 becomes 0xFFFF and 0 lets
// nothing through.
dtQueryFilter FilterOf(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xFFFFu));
    return filter;
}

/// Keeps the polygon whose nearest point is nearest of all that a search of a box about the point meets.
class NearestPolygon final : public dtPolyQuery {
public:
    NearestPolygon(const dtNavMeshQuery& query, const float* point, float maxDistance)
        : _query(query), _point(point), _bestSquared(maxDistance * maxDistance) {}

    // Detour may hand over the polygons in several batches, so the best so far is kept in the
    // members between calls. The distance is measured in all three dimensions, and a polygon
    // exactly at the limit still counts.
    void process(const dtMeshTile* /*tile*/, dtPoly** /*polys*/, dtPolyRef* refs, int count) override {
        for (int index = 0; index < count; ++index) {
            float closest[3];
            if (dtStatusSucceed(_query.closestPointOnPoly(refs[index], _point, closest, nullptr))) {
                if (const float squared = dtVdistSqr(_point, closest); squared <= _bestSquared) {
                    _bestSquared = squared;
                    best = refs[index];
                    dtVcopy(bestPoint, closest);
                }
            }
        }
    }

    // Stays 0, which is no valid reference, when nothing is near enough.
    dtPolyRef best = 0;
    float bestPoint[3] = {};

private:
    const dtNavMeshQuery& _query;
    const float* _point;
    float _bestSquared;
};

} // namespace

struct NavMeshWorld::Mesh {
    /// A scene's tiles in the mesh. The mesh reads their data in place, and writes its links into it, while they are.
    struct Added {
        std::vector<NavMeshTiles::Tile> tiles;
        std::vector<dtTileRef> refs;
    };

    /// With `areaMask`, the polygon nearest to `point` within `maxDistance`, and its nearest point; 0 for none.
    dtPolyRef Nearest(const Vec3& point, float maxDistance, const dtQueryFilter& filter, float* nearest) const {
        // Written as a negation so that NaN is turned away along with negative distances.
        if (!(maxDistance >= 0) || scenes.empty()) {
            return 0;
        }
        const float center[3] = {point.x, point.y, point.z};
        // Capped so that an infinite distance still gives a finite box.
        const float reach = std::min(maxDistance, 1e4f);
        const float halfExtents[3] = {reach, reach, reach};
        // The box reaches further at its corners than the distance allows, so the query object
        // applies the limit itself. With a reach of 2, a point at the corner (2, 2, 2) from the
        // centre has a squared distance of 12, over the limit of 4, and is dropped.
        NearestPolygon found(query, center, reach);
        query.queryPolygons(center, halfExtents, &filter, &found);
        dtVcopy(nearest, found.bestPoint);
        return found.best;
    }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    // The address serves as a key only; the scene is never read through it.
    std::map<const Scene*, Added> scenes;
    // Kept, so that a path computed again and again allocates nothing.
    std::vector<dtPolyRef> polygons = std::vector<dtPolyRef>(MostPathPolygons);
    std::vector<float> corners = std::vector<float>(std::size_t{3} * MostCorners);
};

NavMeshWorld::NavMeshWorld() : _mesh(std::make_unique<Mesh>()) {
    dtNavMeshParams params{};
    params.tileWidth = NavMeshGrid::TileSize;
    params.tileHeight = NavMeshGrid::TileSize;
    // 4096 tiles take 12 bits of a reference and 1024 polygons take 10, which leaves 10 for the
    // count of reuses, the fewest that Detour's `init` accepts.
    params.maxTiles = MostTiles;
    params.maxPolys = NavMeshGrid::MostTilePolygons;
    if (dtStatusFailed(_mesh->mesh.init(&params)) || dtStatusFailed(_mesh->query.init(&_mesh->mesh, SearchNodes))) {
        throw std::bad_alloc();
    }
    // Set last, so a failed start that throws leaves `IfMade` null.
    _made = this;
}

NavMeshWorld::~NavMeshWorld() {
    _made = nullptr;
}

std::optional<NavMeshTiles> NavMeshWorld::ReadBaked(const std::string& sceneName, const ContentLibrary& content) {
    try {
        if (auto tiles = NavMeshTiles::Read(content.GeneratedFile(BakedFileOf(sceneName)));
            tiles && !tiles->tiles.empty()) {
            return tiles;
        }
    } catch (const std::exception& error) {
        Log::Error("[NavMesh]: '{}' has no navigation: {}", sceneName, error.what());
    }
    return std::nullopt;
}

void NavMeshWorld::SceneOpening(const Scene& scene, std::optional<NavMeshTiles> tiles) {
    // Without tiles `Current` isn't called, so a scene that has none doesn't bring the mesh into
    // being.
    if (tiles) {
        Current().Add(scene, std::move(*tiles));
    }
}

void NavMeshWorld::SceneClosing(const Scene& scene) {
    // `IfMade`, not `Current`: closing a scene must not make a mesh just to find nothing in it.
    if (NavMeshWorld* world = IfMade()) {
        world->Remove(scene);
    }
}

void NavMeshWorld::Add(const Scene& scene, NavMeshTiles tiles) {
    // A scene added twice has its old tiles replaced. They must leave the mesh before the
    // assignment below frees their bytes.
    Remove(scene);
    Mesh::Added& added = _mesh->scenes[&scene];
    // Moved to their lasting place before the mesh sees them, since `addTile` keeps pointers into
    // the bytes. The vector must not change until `Remove`.
    added.tiles = std::move(tiles.tiles);
    for (NavMeshTiles::Tile& tile : added.tiles) {
        const auto* header = reinterpret_cast<const dtMeshHeader*>(tile.data.data()); // NOLINT(*-reinterpret-cast)
        // The size is tested first, as the header can't be read from fewer bytes than it has. More
        // polygons than the limit would not fit the bits that a reference has for them.
        if (tile.data.size() < sizeof(dtMeshHeader) || header->polyCount > NavMeshGrid::MostTilePolygons) {
            Log::Error("[NavMesh]: tile ({}, {}) of '{}' is damaged", tile.x, tile.z, scene.Name());
            continue;
        }
        dtTileRef ref = 0;
        // The flags are 0, without `DT_TILE_FREE_DATA`, so the mesh never frees the bytes. A tile
        // that is refused gets no reference, and `Remove` and `TileCount` pass it over.
        const dtStatus status = _mesh->mesh.addTile(tile.data.data(), static_cast<int>(tile.data.size()), 0, 0, &ref);
        if (dtStatusSucceed(status)) {
            added.refs.push_back(ref);
        } else if (dtStatusDetail(status, DT_ALREADY_OCCUPIED)) {
            Log::Error(
                "[NavMesh]: tile ({}, {}) of '{}' was claimed by another area; areas must meet on the {} m grid, "
                "their grounds running a metre past the edge",
                tile.x, tile.z, scene.Name(), NavMeshGrid::TileSize);
        } else if (dtStatusDetail(status, DT_OUT_OF_MEMORY)) {
            Log::Error("[NavMesh]: tile ({}, {}) of '{}' is left out: the mesh holds {} tiles at most", tile.x, tile.z,
                       scene.Name(), MostTiles);
        } else {
            Log::Error("[NavMesh]: tile ({}, {}) of '{}' is damaged or was baked by another version", tile.x, tile.z,
                       scene.Name());
        }
    }
}

void NavMeshWorld::Remove(const Scene& scene) {
    const auto found = _mesh->scenes.find(&scene);
    if (found == _mesh->scenes.end()) {
        return;
    }
    for (const dtTileRef ref : found->second.refs) {
        // The data is ours, and goes with the entry.
        _mesh->mesh.removeTile(ref, nullptr, nullptr);
    }
    _mesh->scenes.erase(found);
}

int NavMeshWorld::TileCount() const {
    int count = 0;
    for (const auto& [scene, added] : _mesh->scenes) {
        count += static_cast<int>(added.refs.size());
    }
    return count;
}

bool NavMeshWorld::Nearest(const Vec3& point, float maxDistance, int areaMask, Vec3& nearest) const {
    float found[3];
    if (_mesh->Nearest(point, maxDistance, FilterOf(areaMask), found) == 0) {
        return false;
    }
    nearest = {found[0], found[1], found[2]};
    return true;
}

bool NavMeshWorld::CalculatePath(const Vec3& source, const Vec3& target, int areaMask, NavMeshPath& path) {
    // Reset first, so each early return below leaves an invalid path without corners, not the
    // previous result.
    path._corners.clear();
    path._status = NavMeshPathStatus::PathInvalid;
    const dtQueryFilter filter = FilterOf(areaMask);
    float start[3];
    float end[3];
    const dtPolyRef startPolygon = _mesh->Nearest(source, NavMesh::EndTolerance, filter, start);
    const dtPolyRef endPolygon = _mesh->Nearest(target, NavMesh::EndTolerance, filter, end);
    if (startPolygon == 0 || endPolygon == 0) {
        return false;
    }

    int polygonCount = 0;
    const dtStatus search = _mesh->query.findPath(startPolygon, endPolygon, start, end, &filter, _mesh->polygons.data(),
                                                  &polygonCount, MostPathPolygons);
    if (dtStatusFailed(search) || polygonCount == 0) {
        return false;
    }
    const dtPolyRef last = _mesh->polygons[static_cast<std::size_t>(polygonCount - 1)];
    // Detour also succeeds when the end can't be reached, the search runs out of nodes or the
    // polygon list is full. In each case the list stops at some other polygon, so this one
    // comparison catches them all.
    bool isComplete = last == endPolygon;
    if (!isComplete) {
        // As near to the end as the way goes.
        float reached[3];
        _mesh->query.closestPointOnPoly(last, end, reached, nullptr);
        dtVcopy(end, reached);
    }

    int cornerCount = 0;
    const dtStatus straightening =
        _mesh->query.findStraightPath(start, end, _mesh->polygons.data(), polygonCount, _mesh->corners.data(), nullptr,
                                      nullptr, &cornerCount, MostCorners);
    if (dtStatusFailed(straightening) || cornerCount == 0) {
        return false;
    }
    // A way that fills all 256 corners may stop short of the end even though its polygons reach
    // it, so it counts as partial. Partial paths still return true; callers tell them apart by the
    // status.
    isComplete = isComplete && !dtStatusDetail(straightening, DT_BUFFER_TOO_SMALL);
    for (int corner = 0; corner < cornerCount; ++corner) {
        // Three floats to a corner: corner 2 starts at index 6.
        const float* at = &_mesh->corners[3 * static_cast<std::size_t>(corner)];
        path._corners.emplace_back(at[0], at[1], at[2]);
    }
    path._status = isComplete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

} // namespace Engine
