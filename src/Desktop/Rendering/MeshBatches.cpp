/*
 * Turns a draw list into as few instanced draws as its order allows. Prepare sorts the wanted
 * items by a key, cuts them into batches where the key changes, and uploads the instance data of
 * shadow casters and seen items as one buffer. Draw then points the attributes at a batch's part
 * of that buffer and at its mesh, whose own buffers are filled on first use and again when its
 * revision changes. Prepare must run before Draw for each list, and the batches keep plain
 * pointers to the list's meshes and materials, which must live until they are drawn.
 */
#include "Desktop/Rendering/MeshBatches.h"

#include <glm/matrix.hpp>

#include <map>
#include <tuple>

namespace Desktop {

using namespace Engine;

namespace {

/// Items with the same key can be drawn in one go.
auto BatchKey(const DrawList::Item& item, std::uint8_t lamps) {
    // The order of the tuple is the order of drawing. False sorts before true, so the opaque come
    // first, and the ground first among them. Transparent items sort by negated distance: one at
    // 10 gives -10 and precedes one at 2. Opaque, lit, untextured materials share the number 0, as
    // their emission and sway travel with each instance; the + 1 keeps the material in slot 0
    // apart from them.
    const Material& material = *item.material;
    const bool isOpaque = material.blend == Blend::Opaque;
    const bool hasOwnUniforms = !isOpaque || material.texture || material.shading != Shading::Lit;
    return std::tuple(!isOpaque, isOpaque ? 0 : -item.distance, material.shading != Shading::Ground, material.shading,
                      hasOwnUniforms ? material.Id().slot + 1 : 0, item.mesh->Id().slot, lamps);
}

/// The lamps whose reach touches the item, as `MeshBatches::Batch::lamps` holds them.
std::uint8_t LampsReaching(const DrawList::Item& item, std::span<const WorldPicture::PointLight> lamps) {
    if (lamps.empty() || item.material->shading == Shading::Unlit) {
        return 0;
    }
    const Sphere bounds = item.mesh->Bounds().Transformed(item.localToWorld);
    // Wind moves a vertex by up to its sway times its height, which the bounds' diameter holds.
    const float radius = bounds.radius * (1 + 2 * item.material->sway);
    std::uint8_t reaching = 0;
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        // With a radius of 2 and a sway of 0.1 the item counts as 2.4 wide; a lamp of range 5 then
        // reaches it from under 7.4 away. Lamp 2 sets the bit 4.
        const float reach = radius + lamps[i].range;
        if (SquaredLength(lamps[i].position - bounds.center) < reach * reach) {
            reaching |= static_cast<std::uint8_t>(1U << i);
        }
    }
    return reaching;
}

/// The mesh's triangles, each corner naming the first vertex at its place.
std::vector<int> Weld(const Mesh& mesh) {
    std::map<std::array<float, 3>, int> firstAt;
    std::vector<int> triangles;
    for (const int index : mesh.Triangles()) {
        const Vec3& place = mesh.Vertices()[static_cast<std::size_t>(index)].position;
        triangles.push_back(firstAt.try_emplace({place.x, place.y, place.z}, index).first->second);
    }
    return triangles;
}

} // namespace

// The locations must agree with those that Draw points. Each toWorld vector is a row of the
// matrix, so `toWorldY.w` is the height of the item's origin: sway grows with the height above it,
// and the foot stays put. At 2 above the origin, with a sway of 0.1 and a full gust, x moves by
// 0.18.
const char* const MeshBatches::VertexInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 toWorldX;
layout(location = 2) in vec4 toWorldY;
layout(location = 3) in vec4 toWorldZ;
layout(location = 4) in vec4 emissionAndSway;
layout(location = 5) in vec4 tint;
layout(location = 6) in vec3 normal;
layout(location = 7) in vec2 texturePoint;
layout(location = 8) in vec4 color;
layout(location = 9) in float glow;

vec3 WorldPosition(float windPhase) {
    vec4 local = vec4(position, 1.0);
    vec3 world = vec3(dot(toWorldX, local), dot(toWorldY, local), dot(toWorldZ, local));
    // Gusts run across the land as waves.
    float gust = sin(windPhase + dot(world.xz, vec2(0.45, 0.3)));
    world.xz += vec2(0.9, 0.45) * (gust * emissionAndSway.w * (world.y - toWorldY.w));
    return world;
}
)";

void MeshBatches::Prepare(const DrawList& list, std::span<const WorldPicture::PointLight> lamps) {
    static_assert(WorldPicture::MostPointLights <= 8, "a batch keeps its lamps in one byte");
    // Frees the buffers of dead meshes. It also keeps a later mesh in the same slot from being
    // taken for the old one when their revisions happen to be equal.
    std::erase_if(_buffers, [](const auto& entry) { return !entry.second.mesh.IsAlive(); });
    _instances.clear();
    // Both calls append to `_instances`, so it is cleared before them and uploaded after. Casters
    // get no lamps, which keeps shadow batches from being split by light. An item that is both
    // seen and a caster has two instances.
    Group(list, &DrawList::Item::castsShadow, _casters, {});
    Group(list, &DrawList::Item::isSeen, _seen, lamps);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    Gl::Fill(GL_ARRAY_BUFFER, std::as_bytes(std::span(_instances)), GL_STREAM_DRAW);
}

void MeshBatches::Group(const DrawList& list, bool DrawList::Item::* isWanted, std::vector<Batch>& batches,
                        std::span<const WorldPicture::PointLight> lamps) {
    _sorted.clear();
    for (const DrawList::Item& item : list.Items()) {
        if (item.*isWanted) {
            _sorted.push_back({&item, LampsReaching(item, lamps)});
        }
    }
    const auto key = [](const Wanted& wanted) { return BatchKey(*wanted.item, wanted.lamps); };
    // The nearest first within a batch, so that the depth test turns away what they hide.
    std::ranges::sort(_sorted, {}, [&](const Wanted& wanted) { return std::pair(key(wanted), wanted.item->distance); });

    batches.clear();
    const Wanted* last = nullptr;
    for (const Wanted& wanted : _sorted) {
        const DrawList::Item& item = *wanted.item;
        // Equal keys are neighbours after the sort, so comparing with the previous item is enough.
        // With 5 instances already stored, the keys A, A, B give a batch of 2 starting at 5 and
        // one of 1 starting at 7.
        if (last == nullptr || key(*last) != key(wanted)) {
            batches.push_back({item.mesh, item.material, _instances.size(), 0, wanted.lamps});
        }
        ++batches.back().instanceCount;
        // glm indexes a matrix by column, so the transposed one yields rows. The fourth row is
        // left out, and the shader does without it.
        const Mat4 rows = glm::transpose(item.localToWorld);
        const Color emission = item.material->Emission();
        _instances.push_back(
            {{rows[0], rows[1], rows[2]}, item.tint, {emission.r, emission.g, emission.b}, item.material->sway});
        last = &wanted;
    }
}

void MeshBatches::Draw(const Batch& batch, Corners corners) {
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // OpenGL ES 3.0 has no draw call with a first instance, so the attributes themselves start at
    // the batch's offset.
    const std::size_t first = batch.firstInstance * sizeof(Instance);
    for (GLuint row = 0; row < 3; ++row) {
        Gl::PointAttribute(1 + row, 4, sizeof(Instance), first + row * sizeof(Vec4), 1);
    }
    // Four floats are read from the three of `emission`, so `sway` has to follow it directly in
    // Instance.
    Gl::PointAttribute(4, 4, sizeof(Instance), first + offsetof(Instance, emission), 1);
    Gl::PointAttribute(5, 4, sizeof(Instance), first + offsetof(Instance, tint), 1);

    // Bind changes the bound array buffer, so the instance attributes are pointed before it and
    // the mesh's after. It also leaves bound the indices that the draw reads.
    Bind(*batch.mesh, corners);
    Gl::PointAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    Gl::PointAttribute(6, 3, sizeof(Vertex), offsetof(Vertex, normal));
    Gl::PointAttribute(7, 2, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::PointAttribute(8, 4, sizeof(Vertex), offsetof(Vertex, color));
    Gl::PointAttribute(9, 1, sizeof(Vertex), offsetof(Vertex, glow));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->Triangles().size()), GL_UNSIGNED_INT,
                            nullptr, batch.instanceCount);
}

void MeshBatches::Bind(const Mesh& mesh, Corners corners) {
    Buffers& buffers = _buffers[mesh.Id().slot];
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.triangles);
    // The exchange stores the new revision while comparing the old, so unchanged meshes cost no
    // upload.
    if (std::exchange(buffers.revision, mesh.Revision()) != mesh.Revision()) {
        buffers.mesh = mesh.Id();
        const GLenum usage = mesh.IsDynamic() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
        Gl::Fill(GL_ARRAY_BUFFER, std::as_bytes(mesh.Vertices()), usage);
        Gl::Fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(mesh.Triangles()), usage);
    }
    // A dynamic mesh keeps its own corners even when welded ones are asked for, as each change
    // would need a new weld. The welded indices have a revision of their own, so they are built
    // only once a draw wants them.
    if (corners == Corners::Welded && !mesh.IsDynamic()) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.weldedTriangles);
        if (std::exchange(buffers.weldedRevision, mesh.Revision()) != mesh.Revision()) {
            const std::vector<int> welded = Weld(mesh);
            Gl::Fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(welded)), GL_STATIC_DRAW);
        }
    }
}

} // namespace Desktop
