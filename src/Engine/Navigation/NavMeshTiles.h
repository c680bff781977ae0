#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace Engine {

/// The navigation tiles baked from one area, as the build writes them beside the other generated content and a load
/// reads them back. Each tile is a block of the mesh library's own data for one place of `NavMeshGrid`.
///
/// The file is a build product for this machine and this version of the engine: it is never committed or shared.
struct NavMeshTiles {
    struct Tile {
        /// On the grid, along X and Z.
        int x = 0;
        int z = 0;
        std::vector<unsigned char> data;
    };

    /// Nothing when there is no such file; throws, naming the file, for one that is damaged or of another version.
    static std::optional<NavMeshTiles> Read(const std::filesystem::path& file);
    /// Whole or not at all: a failed write leaves no file behind. Throws when it fails.
    void Write(const std::filesystem::path& file) const;

    std::vector<Tile> tiles;
};

} // namespace Engine
