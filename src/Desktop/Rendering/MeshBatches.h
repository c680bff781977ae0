#pragma once

#include "Desktop/Rendering/Gl.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/WorldPicture.h"

#include <unordered_map>

namespace Desktop {

/// Groups the items of a draw list into instanced draws, and keeps the buffers of their meshes.
class MeshBatches {
public:
    /// What a vertex shader declares to read what `Draw` feeds it, and `WorldPosition()`.
    static const char* const VertexInputs;

    struct Batch {
        const Engine::Mesh* mesh;
        /// That of the first item; the others differ from it only in what each instance carries itself.
        const Engine::Material* material;
        std::size_t firstInstance;
        int instanceCount;
        /// Bit i stands for the picture's lamp i, which may reach its instances. They all have the same lamps.
        std::uint8_t lamps = 0;
    };

    /// The seen are grouped by the lamps that reach them too, so that a vertex pays only for those.
    void Prepare(const Engine::DrawList& list, std::span<const Engine::WorldPicture::PointLight> lamps);

    std::span<const Batch> Casters() const { return _casters; }
    /// In the order of drawing: the ground, the rest of the opaque, and then the transparent from back to front.
    std::span<const Batch> Seen() const { return _seen; }

    enum class Corners {
        AsTheyAre,
        /// Those at one place count as one, which spares most of the vertex work where only positions matter.
        Welded,
    };

    /// With the program and the state as they are.
    void Draw(const Batch& batch, Corners corners = Corners::AsTheyAre);

private:
    struct Instance {
        /// The first three rows of the matrix.
        std::array<Engine::Vec4, 3> localToWorld;
        Engine::Color tint;
        Engine::Vec3 emission;
        float sway;
    };

    struct Buffers {
        Engine::ObjectId mesh;
        std::uint64_t revision = 0;
        Gl::Buffer vertices;
        Gl::Buffer triangles;
        Gl::Buffer weldedTriangles;
        std::uint64_t weldedRevision = 0;
    };

    struct Wanted {
        const Engine::DrawList::Item* item;
        std::uint8_t lamps;
    };

    void Group(const Engine::DrawList& list, bool Engine::DrawList::Item::* isWanted, std::vector<Batch>& batches,
               std::span<const Engine::WorldPicture::PointLight> lamps);
    void Bind(const Engine::Mesh& mesh, Corners corners);

    std::vector<Wanted> _sorted;
    std::vector<Instance> _instances;
    std::vector<Batch> _casters;
    std::vector<Batch> _seen;
    Gl::Buffer _instanceBuffer;
    /// By the slot of the mesh's id.
    std::unordered_map<std::uint32_t, Buffers> _buffers;
};

} // namespace Desktop
