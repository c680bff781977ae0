#include "Engine/Rendering/Ribbon.h"

namespace Engine {

void BuildRibbon(std::span<const RibbonPoint> points, bool closed, float closingAlong, const Vec3& eye, float glow,
                 std::vector<Vertex>& vertices, std::vector<int>& triangles) {
    vertices.clear();
    triangles.clear();
    const std::size_t count = points.size();
    if (count < 2) {
        return;
    }
    // The way from each point to the next; zero where they coincide, and after the last point of an open ribbon.
    const auto leaving = [&](std::size_t i) {
        if (i + 1 < count) {
            return Normalized(points[i + 1].position - points[i].position);
        }
        return closed ? Normalized(points[0].position - points[i].position) : Vec3(0);
    };
    Vec3 tangent(0);
    for (std::size_t i = 0; i < count && tangent == Vec3(0); ++i) {
        tangent = leaving(i);
    }
    if (tangent == Vec3(0)) {
        return;
    }
    // Looking straight along the line leaves no way across it to face the eye; any level one serves then.
    Vec3 side = Normalized(Cross(Up, tangent));
    side = side == Vec3(0) ? Right : side;

    for (std::size_t i = 0; i < count; ++i) {
        const RibbonPoint& point = points[i];
        const Vec3 arriving = i > 0 ? leaving(i - 1) : closed ? leaving(count - 1) : Vec3(0);
        // Halfway between the two segments, so that the strip bends without gaps; where they cancel out or the points
        // coincide, the last way holds.
        const Vec3 bisector = Normalized(arriving + leaving(i));
        tangent = bisector == Vec3(0) ? tangent : bisector;
        const Vec3 toEye = Normalized(eye - point.position);
        const Vec3 across = Normalized(Cross(toEye, tangent));
        side = across == Vec3(0) ? side : across;
        // Wider at a bend, so that its sides keep the width from the segments on either side.
        const Vec3 segment = leaving(i) == Vec3(0) ? arriving : leaving(i);
        const float bend = segment == Vec3(0) ? 1 : std::max(Dot(tangent, segment), 0.5f);
        const Vec3 half = side * (point.width / 2 / bend);
        vertices.push_back({point.position - half, toEye, {point.along, 0}, point.color, glow});
        vertices.push_back({point.position + half, toEye, {point.along, 1}, point.color, glow});
    }
    if (closed) {
        for (int edge = 0; edge < 2; ++edge) {
            Vertex again = vertices[static_cast<std::size_t>(edge)];
            again.uv.x = closingAlong;
            vertices.push_back(again);
        }
    }

    const int segments = static_cast<int>(vertices.size() / 2) - 1;
    for (int i = 0; i < segments; ++i) {
        const int first = 2 * i;
        triangles.insert(triangles.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
    }
}

} // namespace Engine
