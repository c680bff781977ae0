#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Math/Sphere.h"

namespace Engine {

struct Vertex {
    Vec3 position;
    Vec3 normal = Up;
    Vec2 uv = {};
    Color color = {};
    /// From 0, lit like anything else, to 1, shining in its own colour by day and by night.
    float glow = 0;
};

/// Triangles, whose front is the side from which their corners run clockwise.
/// A component can own one and set it anew every frame.
class Mesh : public Asset {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : _name(std::move(name)) {}

    /// Replaces everything and works out the bounds. Throws for an index that has no vertex.
    void Set(std::span<const Vertex> vertices, std::span<const int> triangles);
    void Clear() { Set({}, {}); }
    /// A hint that it will be set again and again.
    void MarkDynamic() { _isDynamic = true; }

    const std::string& Name() const { return _name.empty() ? Path() : _name; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const int> Triangles() const { return _triangles; }
    const Sphere& Bounds() const { return _bounds; }
    bool IsDynamic() const { return _isDynamic; }
    /// Grows with every change.
    std::uint64_t Revision() const { return _revision; }

private:
    std::string _name;
    std::vector<Vertex> _vertices;
    std::vector<int> _triangles;
    Sphere _bounds;
    bool _isDynamic = false;
    std::uint64_t _revision = 0;
};

} // namespace Engine
