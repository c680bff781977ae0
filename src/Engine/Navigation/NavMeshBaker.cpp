#include "Engine/Navigation/NavMeshBaker.h"

#include "Engine/Core/Format.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Math/Rect.h"
#include "Engine/Navigation/NavMeshGrid.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scenery/Ground.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>

namespace Engine {
namespace {

using namespace NavMeshGrid;

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

// The walker and the grid in cells: room and clearance rounded up, the step down. Within a hair of a whole number it
// counts as that number, so that 0.4 m in cells of 0.1 m is 4 however the floats fall.
constexpr float Hair = 1e-3f;
const int WalkableHeight = CeilToInt(AgentHeight / CellHeight - Hair);
const int WalkableClimb = FloorToInt(AgentClimb / CellHeight + Hair);
const int WalkableRadius = CeilToInt(AgentRadius / CellSize - Hair);
/// Around each tile, so that its edge is made as if the world went on: what stands just beyond narrows it too.
const int BorderCells = WalkableRadius + 3;
const int FieldCells = TileCells + 2 * BorderCells;
/// A ground gives up this much at each edge to the area beyond.
constexpr float RunPast = 1;

/// What is left of a floor smaller than this is dropped, unless it touches the edge of its tile: the tops of rocks.
constexpr int SmallestIsland = 8 * 8;
constexpr int MergedRegion = 20 * 20;
/// In cells, how far an outline may stray from the voxels, and its longest edge.
constexpr float OutlineError = 1.3f;
constexpr int LongestEdge = TileCells;
constexpr int MostPolygonCorners = 6;
/// How closely the heights within the polygons follow the voxels.
constexpr float DetailSpacing = 6 * CellSize;
constexpr float DetailError = CellHeight;

/// The one area of the mesh, and the flag that `NavMesh`'s area masks pick it by.
constexpr unsigned char WalkableArea = 0;
constexpr unsigned short WalkableFlag = 1 << WalkableArea;

template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* pointer) const { Free(pointer); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

void Require(bool succeeded, std::string_view step, const glm::ivec2& place) {
    if (!succeeded) {
        throw std::runtime_error(Format("navigation tile ({}, {}): {} failed", place.x, place.y, step));
    }
}

template <class T>
T* Made(T* made) {
    if (made == nullptr) {
        throw std::bad_alloc();
    }
    return made;
}

SceneObject& RootOf(SceneObject& object) {
    SceneObject* root = &object;
    while (root->ParentOrSceneRoot() != nullptr) {
        root = root->ParentOrSceneRoot();
    }
    return *root;
}

/// Neither it nor anything above it is a character or on a layer of what moves or opens.
bool IsFixed(const SceneObject& object) {
    static const std::uint32_t movingLayers = Physics::LayerMask("Player", "Enemy", "Trigger", "Interactable");
    for (const SceneObject* above = &object; above != nullptr; above = above->Parent()) {
        if ((movingLayers & (1u << static_cast<unsigned>(above->Layer()))) != 0 ||
            above->GetComponent<CharacterController>() != nullptr) {
            return false;
        }
    }
    return true;
}

NavSolid SolidOf(const btCollisionObject& body) {
    const btTransform& placement = body.getWorldTransform();
    const btVector3& origin = placement.getOrigin();
    const btQuaternion turn = placement.getRotation();
    const Vec3 center(origin.x(), origin.y(), origin.z());
    const Quat rotation(turn.w(), turn.x(), turn.y(), turn.z());

    const btCollisionShape& shape = *body.getCollisionShape();
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        return NavSolid::Box(center, rotation, {half.x(), half.y(), half.z()});
    }
    case SPHERE_SHAPE_PROXYTYPE:
        return NavSolid::Ball(center, static_cast<const btSphereShape&>(shape).getRadius());
    case CYLINDER_SHAPE_PROXYTYPE: {
        const auto& cylinder = static_cast<const btCylinderShape&>(shape);
        if (cylinder.getUpAxis() == 1) {
            const btVector3 half = cylinder.getHalfExtentsWithMargin();
            return NavSolid::Cylinder(center, rotation, half.x(), half.y());
        }
        break;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        if (capsule.getUpAxis() == 1) {
            return NavSolid::Capsule(center, rotation, capsule.getRadius(), capsule.getHalfHeight());
        }
        break;
    }
    default:
        break;
    }
    throw std::runtime_error(Format("'{}' has a shape that the navigation bake does not know",
                                    PhysicsWorld::OwnerOf(body).GetObject().Name()));
}

/// The rectangle that a ground covers: its authored size about its object. The ground keeps it to itself, so it is read
/// through the list of its fields.
Rect CoveredBy(const Ground& ground) {
    const FieldList& fields = FieldsOf<Ground>();
    const auto size = std::ranges::find(fields.fields, "size", &FieldList::Field::name);
    if (size == fields.fields.end()) {
        throw std::logic_error("a ground has no size");
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the field is only read.
    const Vec2 extent = *static_cast<const Vec2*>(size->locate(const_cast<Ground*>(&ground)));
    const Vec3 middle = ground.GetTransform().Position();
    return {Vec2(middle.x, middle.z) - extent / 2.0f, Vec2(middle.x, middle.z) + extent / 2.0f};
}

/// One solid stretch of a column of voxels, in cells from the bottom of the field.
struct Stretch {
    int bottom = 0;
    int top = 0;
    bool isWalkable = false;
};

/// Turns the solids into voxels, one column at a time; then the mesh library's steps turn those into polygons.
class TileBaker {
public:
    explicit TileBaker(std::span<const NavSolid> solids)
        : _solids(solids), _columns(static_cast<std::size_t>(FieldCells) * static_cast<std::size_t>(FieldCells)) {}

    std::optional<NavMeshTiles::Tile> Bake(const glm::ivec2& place);

private:
    void Rasterise(const NavSolid& solid, rcHeightfield& field);
    void AddColumns(rcHeightfield& field, const glm::ivec2& place);

    /// In the order of the field's cells, whose width is always `FieldCells`.
    std::vector<Stretch>& Column(int x, int z) {
        return _columns[static_cast<std::size_t>(z) * static_cast<std::size_t>(FieldCells) +
                        static_cast<std::size_t>(x)];
    }

    std::span<const NavSolid> _solids;
    std::vector<const NavSolid*> _near;
    std::vector<std::vector<Stretch>> _columns;
    rcContext _context{false};
    float _lowest = 0;
};

std::optional<NavMeshTiles::Tile> TileBaker::Bake(const glm::ivec2& place) {
    const Vec2 min = Vec2(place) * TileSize - static_cast<float>(BorderCells) * CellSize;
    const Vec2 max = Vec2(place + 1) * TileSize + static_cast<float>(BorderCells) * CellSize;
    _near.clear();
    float highest = -std::numeric_limits<float>::infinity();
    _lowest = std::numeric_limits<float>::infinity();
    for (const NavSolid& solid : _solids) {
        const Vec3 low = solid.Bounds().Min();
        const Vec3 high = solid.Bounds().Max();
        if (high.x > min.x && low.x < max.x && high.z > min.y && low.z < max.y) {
            _near.push_back(&solid);
            _lowest = std::min(_lowest, low.y);
            highest = std::max(highest, high.y);
        }
    }
    if (_near.empty()) {
        return std::nullopt;
    }

    // From the lowest bottom, unless then the highest top and the room that a walker needs above it would not fit in
    // the heights that the field can hold; what lies below is cut off.
    _lowest = std::max(_lowest, highest - static_cast<float>(RC_SPAN_MAX_HEIGHT - WalkableHeight) * CellHeight);
    const float boundsMin[3] = {min.x, _lowest, min.y};
    const float boundsMax[3] = {max.x, highest, max.y};
    const Heightfield field(Made(rcAllocHeightfield()));
    Require(rcCreateHeightfield(&_context, *field, FieldCells, FieldCells, boundsMin, boundsMax, CellSize, CellHeight),
            "making the voxels", place);
    for (const NavSolid* solid : _near) {
        Rasterise(*solid, *field);
    }
    AddColumns(*field, place);

    rcFilterLowHangingWalkableObstacles(&_context, WalkableClimb, *field);
    rcFilterLedgeSpans(&_context, WalkableHeight, WalkableClimb, *field);
    rcFilterWalkableLowHeightSpans(&_context, WalkableHeight, *field);

    const CompactHeightfield open(Made(rcAllocCompactHeightfield()));
    Require(rcBuildCompactHeightfield(&_context, WalkableHeight, WalkableClimb, *field, *open), "finding the floor",
            place);
    Require(rcErodeWalkableArea(&_context, WalkableRadius, *open), "keeping off the walls", place);
    Require(rcBuildDistanceField(&_context, *open), "measuring the floor", place);
    Require(rcBuildRegions(&_context, *open, BorderCells, SmallestIsland, MergedRegion), "dividing the floor", place);

    const ContourSet outlines(Made(rcAllocContourSet()));
    Require(rcBuildContours(&_context, *open, OutlineError, LongestEdge, *outlines, RC_CONTOUR_TESS_WALL_EDGES),
            "outlining the floor", place);
    const PolyMesh polygons(Made(rcAllocPolyMesh()));
    Require(rcBuildPolyMesh(&_context, *outlines, MostPolygonCorners, *polygons), "making polygons", place);
    if (polygons->npolys == 0) {
        return std::nullopt;
    }
    Require(polygons->npolys <= MostTilePolygons, "keeping to the most polygons that a tile may have", place);
    const PolyMeshDetail detail(Made(rcAllocPolyMeshDetail()));
    Require(rcBuildPolyMeshDetail(&_context, *polygons, *open, DetailSpacing, DetailError, *detail), "adding heights",
            place);
    for (int polygon = 0; polygon < polygons->npolys; ++polygon) {
        polygons->areas[polygon] = WalkableArea;
        polygons->flags[polygon] = WalkableFlag;
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.tileX = place.x;
    params.tileY = place.y;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.walkableHeight = AgentHeight;
    params.walkableRadius = AgentRadius;
    params.walkableClimb = AgentClimb;
    params.cs = CellSize;
    params.ch = CellHeight;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "packing the tile", place);
    const std::unique_ptr<unsigned char, Freer<void, dtFree>> owned(data);
    return NavMeshTiles::Tile{place.x, place.y, {data, data + size}};
}

void TileBaker::Rasterise(const NavSolid& solid, rcHeightfield& field) {
    const float walkableUpward = std::cos(Radians(MaxSlopeDegrees));
    const Vec3 low = solid.Bounds().Min();
    const Vec3 high = solid.Bounds().Max();
    const int firstX = std::max(0, FloorToInt((low.x - field.bmin[0]) / CellSize));
    const int lastX = std::min(field.width - 1, FloorToInt((high.x - field.bmin[0]) / CellSize));
    const int firstZ = std::max(0, FloorToInt((low.z - field.bmin[2]) / CellSize));
    const int lastZ = std::min(field.height - 1, FloorToInt((high.z - field.bmin[2]) / CellSize));
    for (int z = firstZ; z <= lastZ; ++z) {
        for (int x = firstX; x <= lastX; ++x) {
            // Through the middle of the cell.
            const float worldX = field.bmin[0] + (static_cast<float>(x) + 0.5f) * CellSize;
            const float worldZ = field.bmin[2] + (static_cast<float>(z) + 0.5f) * CellSize;
            const auto crossing = solid.VerticalCrossing(worldX, worldZ);
            if (!crossing || crossing->top < _lowest) {
                continue;
            }
            const int bottom = std::clamp(FloorToInt((crossing->bottom - _lowest) / CellHeight), 0, RC_SPAN_MAX_HEIGHT);
            const int top =
                std::clamp(CeilToInt((crossing->top - _lowest) / CellHeight), bottom + 1, RC_SPAN_MAX_HEIGHT);
            Column(x, z).push_back({bottom, top, crossing->topUpward >= walkableUpward});
        }
    }
}

void TileBaker::AddColumns(rcHeightfield& field, const glm::ivec2& place) {
    // Merged here rather than by the library, which would let a floor that is added later spread its flag to the top
    // of a solid that it lies under.
    constexpr int MergeHeight = 1;
    for (int z = 0; z < field.height; ++z) {
        for (int x = 0; x < field.width; ++x) {
            std::vector<Stretch>& column = Column(x, z);
            std::ranges::sort(column, {}, &Stretch::bottom);
            std::optional<Stretch> open;
            const auto close = [&] {
                Require(rcAddSpan(&_context, field, x, z, static_cast<unsigned short>(open->bottom),
                                  static_cast<unsigned short>(open->top),
                                  open->isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA, MergeHeight),
                        "adding voxels", place);
            };
            for (const Stretch& stretch : column) {
                if (!open) {
                    open = stretch;
                } else if (stretch.bottom > open->top) {
                    close();
                    open = stretch;
                } else if (stretch.top > open->top + MergeHeight) {
                    open->top = stretch.top;
                    open->isWalkable = stretch.isWalkable;
                } else if (stretch.top >= open->top - MergeHeight) {
                    // Two tops at about the same height: the floor wins.
                    open->top = std::max(open->top, stretch.top);
                    open->isWalkable = open->isWalkable || stretch.isWalkable;
                }
            }
            if (open) {
                close();
            }
            column.clear();
        }
    }
}

} // namespace

NavMeshTiles NavMeshBaker::Bake(Scene& scene) {
    const std::vector<NavSolid> solids = SolidsOf(scene);
    TileBaker baker(solids);
    NavMeshTiles baked;
    for (const glm::ivec2& place : TilesOf(scene)) {
        if (auto tile = baker.Bake(place)) {
            baked.tiles.push_back(std::move(*tile));
        }
    }
    return baked;
}

std::vector<NavSolid> NavMeshBaker::SolidsOf(Scene& scene) {
    PhysicsWorld* physics = PhysicsWorld::IfMade();
    if (physics == nullptr) {
        return {};
    }
    physics->FollowTransforms();
    std::vector<NavSolid> solids;
    const btCollisionObjectArray& bodies = physics->Bullet().getCollisionObjectArray();
    for (int index = 0; index < bodies.size(); ++index) {
        const btCollisionObject& body = *bodies[index];
        // Solid, and its owner live.
        if (PhysicsWorld::Meets(body, Layers::All, nullptr)) {
            auto& object = const_cast<SceneObject&>(PhysicsWorld::OwnerOf(body).GetObject()); // NOLINT(*-const-cast)
            if (&RootOf(object) == &scene.Root() && IsFixed(object)) {
                solids.push_back(SolidOf(body));
            }
        }
    }
    return solids;
}

std::vector<glm::ivec2> NavMeshBaker::TilesOf(Scene& scene) {
    std::set<std::pair<int, int>> claimed;
    for (const Handle<Ground>& ground : scene.Root().GetComponentsInChildren<Ground>()) {
        const Rect covered = CoveredBy(*ground).Grown(-RunPast);
        if (covered.IsEmpty()) {
            continue;
        }
        for (int z = FloorToInt(covered.min.y / TileSize); z < CeilToInt(covered.max.y / TileSize); ++z) {
            for (int x = FloorToInt(covered.min.x / TileSize); x < CeilToInt(covered.max.x / TileSize); ++x) {
                claimed.emplace(z, x);
            }
        }
    }
    std::vector<glm::ivec2> places;
    for (const auto& [z, x] : claimed) {
        places.emplace_back(x, z);
    }
    return places;
}

} // namespace Engine
