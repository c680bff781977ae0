#pragma once

#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/Component.h"

#include <span>
#include <vector>

namespace Telvo::Gameplay {

/// The ribbon of the blood hunt: a flat strip of `width` laid along a line of points, which fades in from the first
/// point and out at the last and is opaque in between. Its texture repeats along the ribbon's length in the world.
///
/// It draws through the mesh renderer on its object, whose mesh it replaces when it is created. The points are taken
/// in the world's space and drawn in the object's, so the object's placement shifts the whole ribbon: an object at
/// (0, -0.95, 0) lays a line of points that hover a unit above the ground just over it. Everything it needs is made
/// when it is created; a rebuild only rewrites its arrays and uploads them.
class BloodTrailMesh final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<BloodTrailMesh>& fields);

    /// With fewer than two points the ribbon is cleared.
    void SetPathAndRebuildMesh(std::span<const Engine::Vec3> points);

    int CurrentPointCount() const { return currentPointCount; }
    const Engine::Mesh& Mesh() const { return mesh; }

    float width = 1.5f;

private:
    void OnCreate() override;

    Engine::Mesh mesh{"Blood Trail"};
    std::vector<Engine::Vertex> vertices;
    std::vector<int> triangles;
    int currentPointCount = 0;
    /// The most points that a ribbon takes; the rest of a longer line is left out.
    const int _maxPoints = 64;
};

} // namespace Telvo::Gameplay
