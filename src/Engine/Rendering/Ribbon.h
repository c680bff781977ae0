#pragma once

#include "Engine/Rendering/Mesh.h"

#include <vector>

namespace Engine {

/// One point of a ribbon's middle line, in the world.
struct RibbonPoint {
    Vec3 position;
    float width = 0;
    Color color;
    /// The texture's first coordinate there; the second runs across, from 0 on one edge to 1 on the other.
    float along = 0;
};

/// Lays a flat strip through the points that turns about its middle line to face the eye, two vertices to a point,
/// with its triangles' fronts toward the eye. A closed one joins the last point to the first by one more pair of
/// vertices at the first point, whose `along` is `closingAlong`. Points that coincide with the one before are passed
/// over, so it may come out empty. It fills the lists anew and keeps their room.
void BuildRibbon(std::span<const RibbonPoint> points, bool closed, float closingAlong, const Vec3& eye, float glow,
                 std::vector<Vertex>& vertices, std::vector<int>& triangles);

} // namespace Engine
