/*
 * Checks and copies a mesh's geometry, then derives a bounding sphere and a new revision number
 * from it.
 */
#include "Engine/Rendering/Mesh.h"

#include "Engine/Core/Format.h"

namespace Engine {
namespace {

Sphere Enclose(std::span<const Vertex> vertices) {
    if (vertices.empty()) {
        return {};
    }
    Vec3 min = vertices.front().position;
    Vec3 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    // Centred on the bounding box, so the sphere holds every vertex but need not be the smallest:
    // corners (0,0,0), (2,0,0) and (0,2,0) give centre (1,1,0) and radius 1.41.
    Sphere sphere{(min + max) / 2.0f};
    for (const Vertex& vertex : vertices) {
        sphere.radius = std::max(sphere.radius, Distance(sphere.center, vertex.position));
    }
    return sphere;
}

} // namespace

void Mesh::Set(std::span<const Vertex> vertices, std::span<const int> triangles) {
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(vertices); };
    // Checked before anything is assigned, so a throw leaves the old geometry. Empty lists pass,
    // which `Clear` relies on.
    if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isVertex)) {
        throw std::invalid_argument(Format("the triangles of the mesh '{}' don't fit its vertices", Name()));
    }
    _vertices.assign(vertices.begin(), vertices.end());
    _triangles.assign(triangles.begin(), triangles.end());
    _bounds = Enclose(vertices);
    ++_revision;
}

} // namespace Engine
