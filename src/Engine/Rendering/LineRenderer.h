#pragma once

#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Ribbon.h"

#include <optional>

namespace Engine {

/// A line through a list of points, drawn as a flat strip of `width` that turns about the line to face the camera.
///
/// The points lie in the world, or, without `useWorldSpace`, in the object's space, so that they move, turn and scale
/// with it; the width never scales. A loop joins its last point back to its first. The texture's first coordinate
/// counts metres along the line and its second runs across it, so a texture that is soft at its top and bottom edges
/// softens the strip's sides. As made, it is unlit, adds its light and casts no shadow, like a glow.
///
/// Its mesh is built anew only when the points or the look change, or the camera or the object moves; setting the
/// points every frame is cheap, and allocates nothing once the line has been as long before.
class LineRenderer final : public Renderer {
public:
    static void DeclareFields(Fields<LineRenderer>& fields);

    LineRenderer();

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    /// New points start at zero; points beyond the count are dropped.
    void SetPositionCount(int count);
    /// Throws for an index beyond the count.
    const Vec3& GetPosition(int index) const;
    void SetPosition(int index, const Vec3& position);
    /// Sets the count too.
    void SetPositions(std::span<const Vec3> positions);

    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    void SetUseWorldSpace(bool useWorldSpace);

    void Submit(DrawList& list) override;

    float width = 0.1f;
    /// Multiplies the material's colour.
    Color color;
    /// From 0 to 1: how much it adds to the bloom.
    float glow = 0;

private:
    /// What the mesh was last built from.
    struct Built {
        Mat4 localToWorld;
        Vec3 eye;
        float width = 0;
        Color color;
        float glow = 0;
        bool operator==(const Built&) const = default;
    };

    std::size_t CheckedIndex(int index) const;

    std::vector<Vec3> _positions;
    bool _loop = false;
    bool _useWorldSpace = true;

    std::optional<Built> _built;
    Mesh _mesh;
    std::vector<RibbonPoint> _points;
    std::vector<Vertex> _vertices;
    std::vector<int> _triangles;
};

} // namespace Engine
