#pragma once

#include <cstdint>

// The one grid on which every area's navigation tiles are baked, and the walker that they are baked for. Tiles baked
// apart join up only where they meet on this grid, so it is fixed for the whole world: its origin is the world's,
// and a change here needs every area baked again (the file's version says so).
namespace Engine::NavMeshGrid {

/// The side of a tile, in metres, along X and Z. Areas that meet should meet on a multiple of it.
inline constexpr float TileSize = 8;
/// The side of a cell of the voxels that the solid things are rasterised into, and their height.
inline constexpr float CellSize = 0.2f;
inline constexpr float CellHeight = 0.1f;
inline constexpr int TileCells = 40;
static_assert(TileCells * CellSize == TileSize);

/// The walker: how far it keeps from what stands in its way, how much room it needs above, the highest step that
/// it takes and the steepest ground that it walks.
inline constexpr float AgentRadius = 0.4f;
inline constexpr float AgentHeight = 1.8f;
inline constexpr float AgentClimb = 0.4f;
inline constexpr float MaxSlopeDegrees = 45;

/// In one tile; the mesh's references to polygons have room for no more.
inline constexpr int MostTilePolygons = 1 << 10;

/// What a baked file holds; it changes with anything above or with the way tiles are made.
inline constexpr std::uint32_t Version = 1;

} // namespace Engine::NavMeshGrid
