/*
 * Stores a set of tiles as one flat binary file and loads it back. The file is a `Header`, then
 * for each tile a `TileHeader` and its bytes, and nothing after them. `Write` and `Read` copy the
 * structs as they lie in memory, through `Put` and `Take`, so both sides must keep the same fields
 * in the same order. `Read` checks counts and sizes, but not what a tile's bytes mean.
 */
#include "Engine/Navigation/NavMeshTiles.h"

#include "Engine/Core/Format.h"
#include "Engine/Navigation/NavMeshGrid.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace Engine {
namespace {

constexpr std::uint32_t Magic = 0x5456414E; // "NAVT"
/// No area comes near this; a larger count is a damaged file.
constexpr std::uint32_t MostTiles = 1 << 16;
constexpr std::uint32_t MostTileBytes = 1 << 24;

// The defaults describe what this build makes, so a fresh one serves `Write` as the header to
// store and `Read` as the one to compare with.
struct Header {
    std::uint32_t magic = Magic;
    std::uint32_t version = NavMeshGrid::Version;
    float tileSize = NavMeshGrid::TileSize;
    float cellSize = NavMeshGrid::CellSize;
    std::uint32_t tileCount = 0;
};

struct TileHeader {
    std::int32_t x = 0;
    std::int32_t z = 0;
    std::uint32_t byteCount = 0;
};

template <class T>
void Put(std::ofstream& out, const T& value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value); // NOLINT(*-reinterpret-cast)
}

template <class T>
bool Take(std::ifstream& in, T& value) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof value)); // NOLINT(*-reinterpret-cast)
}

} // namespace

std::optional<NavMeshTiles> NavMeshTiles::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // A file that exists and still won't open is an error, not an area without tiles.
        if (std::error_code error; !std::filesystem::exists(file, error)) {
            return std::nullopt;
        }
        throw std::runtime_error(Format("{} can't be read", file.string()));
    }
    const auto damaged = [&](std::string_view why) {
        return std::runtime_error(Format("{} is damaged: {}", file.string(), why));
    };

    Header header;
    if (!Take(in, header) || header.magic != Magic) {
        throw damaged("it holds no navigation tiles");
    }
    const Header expected;
    if (header.version != expected.version || header.tileSize != expected.tileSize ||
        header.cellSize != expected.cellSize) {
        throw std::runtime_error(Format("{} was baked by another version; build again", file.string()));
    }
    // Checked before the count is used to reserve memory: 65536 tiles pass, 65537 don't.
    if (header.tileCount > MostTiles) {
        throw damaged("too many tiles");
    }

    NavMeshTiles read;
    read.tiles.reserve(header.tileCount);
    for (std::uint32_t index = 0; index < header.tileCount; ++index) {
        TileHeader tile;
        // The size is bounded before the buffer is allocated, so a damaged one can't ask for
        // gigabytes.
        if (!Take(in, tile) || tile.byteCount == 0 || tile.byteCount > MostTileBytes) {
            throw damaged(Format("tile {} is cut short", index));
        }
        std::vector<unsigned char> data(tile.byteCount);
        if (!in.read(reinterpret_cast<char*>(data.data()), tile.byteCount)) { // NOLINT(*-reinterpret-cast)
            throw damaged(Format("tile {} is cut short", index));
        }
        read.tiles.push_back({tile.x, tile.z, std::move(data)});
    }
    if (in.peek() != std::ifstream::traits_type::eof()) {
        throw damaged("it goes on after its last tile");
    }
    return read;
}

void NavMeshTiles::Write(const std::filesystem::path& file) const {
    std::filesystem::path partial = file;
    // Appended to the whole name, so `a.nav` becomes `a.nav.part` in the same folder, and the
    // rename needs no copy.
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        Put(out, Header{.tileCount = static_cast<std::uint32_t>(tiles.size())});
        for (const Tile& tile : tiles) {
            Put(out, TileHeader{tile.x, tile.z, static_cast<std::uint32_t>(tile.data.size())});
            out.write(reinterpret_cast<const char*>(tile.data.data()), // NOLINT(*-reinterpret-cast)
                      static_cast<std::streamsize>(tile.data.size()));
        }
        // Closing flushes what is still buffered, which can fail too. A failed stream stays
        // failed, so the one test below covers the opening and every write.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            throw std::runtime_error(Format("{} can't be written", file.string()));
        }
    }
    std::filesystem::rename(partial, file);
}

} // namespace Engine
