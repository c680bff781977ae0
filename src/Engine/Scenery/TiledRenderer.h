#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Renderer.h"

#include <map>

namespace Engine {

/// Covers a level rectangle around its object with something that it makes tile by tile, each when it is first seen.
/// So loading an area costs nothing, however much stands in it. It must not move, turn or be scaled.
template <class Tile>
class TiledRenderer : public Renderer {
public:
    static void DeclareFields(Fields<TiledRenderer>& fields) {
        fields.template Inherit<Renderer>().Add("size", &TiledRenderer::size);
    }

    void Submit(DrawList& list) final {
        const Vec3 origin = GetTransform().Position();
        const Rect whole = Covered();
        const glm::ivec2 first(glm::floor(whole.min / TileSize));
        const glm::ivec2 end(glm::ceil(whole.max / TileSize));
        const float reach = TileSize * 0.71f + Overhang();
        for (int z = first.y; z < end.y; ++z) {
            for (int x = first.x; x < end.x; ++x) {
                const Rect part = whole.Intersection({Vec2(x, z) * TileSize, Vec2(x + 1, z + 1) * TileSize});
                if (list.MayNeed({{part.Center().x, origin.y, part.Center().y}, reach}, material)) {
                    const auto [tile, isNew] = _tiles.try_emplace({x, z});
                    if (isNew) {
                        Fill(tile->second, part);
                    }
                    SubmitTile(tile->second, list);
                }
            }
        }
    }

protected:
    /// The rectangle of the world's X and Z that it covers.
    Rect Covered() const {
        const Vec3 origin = GetTransform().Position();
        return {Vec2(origin.x, origin.z) - size / 2.0f, Vec2(origin.x, origin.z) + size / 2.0f};
    }
    /// `part` is in X and Z of the world.
    virtual void Fill(Tile& tile, const Rect& part) const = 0;
    virtual void SubmitTile(const Tile& tile, DrawList& list) const = 0;
    /// How far what stands on a tile can reach beyond it, or above.
    virtual float Overhang() const { return 0; }

private:
    static constexpr float TileSize = 8;

    /// Along X and Z.
    Vec2 size{100};
    std::map<std::pair<int, int>, Tile> _tiles;
};

} // namespace Engine
