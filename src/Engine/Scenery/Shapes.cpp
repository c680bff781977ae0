/*
 * Makes the bare shapes that models are built from, as points and triangles that refer to them by
 * index. Lathe, box and leaf hand `Loft` a function that adds one row of points at a time, and it
 * joins each row to the one below; the ball starts from 20 faces and splits them. Faces that meet
 * share their points, and the order of a triangle's corners says which side it faces, so a change
 * here must keep both.
 */
#include "Engine/Scenery/Shapes.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Engine::Shapes {
namespace {

int AddPoint(Surface& surface, const Vec3& position, float along) {
    surface.points.push_back({position, along});
    return static_cast<int>(surface.points.size()) - 1;
}

/// Corners in clockwise order. Where two are the same point, it is a triangle.
void AddQuad(Surface& surface, int a, int b, int c, int d) {
    // Compares indices, not positions: if `a` and `d` are one pole, only a-b-c is left.
    for (const std::array<int, 3> triangle : {std::array{a, b, c}, std::array{a, c, d}}) {
        if (triangle[0] != triangle[1] && triangle[1] != triangle[2] && triangle[2] != triangle[0]) {
            surface.triangles.push_back(triangle);
        }
    }
}

/// Joins rows of equally many points. `row(i, along)` adds one and gives its points.
template <class Row>
Surface Loft(std::size_t rowCount, Row row) {
    // Needs two rows or more, as `along` divides by one less. It counts rows, not height: four
    // rows get 0, 1/3, 2/3 and 1.
    Surface surface;
    std::vector<int> below;
    for (std::size_t i = 0; i < rowCount; ++i) {
        std::vector<int> above = row(surface, i, static_cast<float>(i) / static_cast<float>(rowCount - 1));
        for (std::size_t j = 0; j + 1 < below.size(); ++j) {
            AddQuad(surface, below[j], above[j], above[j + 1], below[j + 1]);
        }
        below = std::move(above);
    }
    return surface;
}

// Splits each triangle into four and pushes the new points out to the unit sphere. Neighbours
// share an edge, so the map finds its middle by the two ends in either order; a second copy of it
// would let roughness tear the ball open.
void Subdivide(Surface& ball) {
    std::map<std::pair<int, int>, int> middles;
    const auto middle = [&](int a, int b) {
        const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b), 0);
        if (isNew) {
            const Vec3 sum =
                ball.points[static_cast<std::size_t>(a)].position + ball.points[static_cast<std::size_t>(b)].position;
            entry->second = AddPoint(ball, Normalized(sum), 0);
        }
        return entry->second;
    };
    std::vector<std::array<int, 3>> finer;
    for (const auto [a, b, c] : ball.triangles) {
        const int ab = middle(a, b);
        const int bc = middle(b, c);
        const int ca = middle(c, a);
        finer.insert(finer.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
    }
    ball.triangles = std::move(finer);
}

} // namespace

Surface Lathe(std::span<const Vec2> profile, int sides, float star, float wobble) {
    return Loft(profile.size(), [&](Surface& surface, std::size_t i, float along) {
        const float radius = profile[i].x;
        // A pole is one point, repeated so that its row is as long as the others.
        if (radius == 0) {
            return std::vector(static_cast<std::size_t>(sides) + 1, AddPoint(surface, {0, profile[i].y, 0}, along));
        }
        std::vector<int> ring;
        for (int side = 0; side < sides; ++side) {
            const float angle = 2 * Pi * static_cast<float>(side) / static_cast<float>(sides);
            // The weights add up to 1, so the bulge stays within -1 and 1, and a wobble of 0.1
            // changes the radius by at most a tenth.
            const float bulge =
                0.5f * std::sin(2 * angle + 1) + 0.35f * std::sin(3 * angle) + 0.15f * std::sin(5 * angle + 2);
            // Radius 2 and star 0.3 put the odd corners at 1.4. With an odd number of sides, the
            // last and the first corner are neighbours that both stay out.
            const float reach = radius * (side % 2 == 1 ? 1 - star : 1) * (1 + wobble * bulge);
            ring.push_back(AddPoint(surface, {reach * std::cos(angle), profile[i].y, reach * std::sin(angle)}, along));
        }
        // Closes the ring: six sides need seven entries.
        ring.push_back(ring.front());
        return ring;
    });
}

Surface Ball(int detail) {
    // An icosahedron on one of its corners: two poles, and two rings of five that are turned against each other.
    Surface ball;
    const int bottom = AddPoint(ball, -Up, 0);
    const int top = AddPoint(ball, Up, 0);
    // The poles are points 0 and 1, so the ring starts at 2, and corner 10 is corner 0 again.
    // Faces may name points that a later corner adds.
    const auto ring = [](int corner) { return 2 + corner % 10; };
    for (int corner = 0; corner < 10; ++corner) {
        const float angle = Pi * static_cast<float>(corner) / 5;
        const bool isLow = corner % 2 == 0;
        AddPoint(ball, Normalized(Vec3(std::cos(angle), isLow ? -0.5f : 0.5f, std::sin(angle))), 0);
        // Low and high corners swap the ends, so that all faces look outwards.
        const int first = ring(isLow ? corner : corner + 2);
        const int last = ring(isLow ? corner + 2 : corner);
        ball.triangles.push_back({first, ring(corner + 1), last});
        ball.triangles.push_back({last, isLow ? bottom : top, first});
    }
    for (int step = 0; step < detail; ++step) {
        Subdivide(ball);
    }
    for (Surface::Point& point : ball.points) {
        point.along = (point.position.y + 1) / 2;
    }
    return ball;
}

Surface Box(const Vec2& taper) {
    Surface box = Loft(2, [&](Surface& surface, std::size_t, float along) {
        const Vec2 half = Lerp(Vec2(1), taper, along) / 2.0f;
        std::vector<int> ring;
        for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
            ring.push_back(AddPoint(surface, {corner.x * half.x, along, corner.y * half.y}, along));
        }
        ring.push_back(ring.front());
        return ring;
    });
    // `Loft` numbers the foot's corners 0 to 3 and the top's 4 to 7. The top is listed backwards
    // so that it looks up.
    AddQuad(box, 0, 1, 2, 3);
    AddQuad(box, 7, 6, 5, 4);
    return box;
}

Surface Leaf(std::span<const Vec3> spine, float fold) {
    Surface leaf = Loft(spine.size(), [&](Surface& surface, std::size_t i, float along) {
        const float halfWidth = spine[i].x;
        const Vec3 middle(0, spine[i].y, spine[i].z);
        const std::size_t count = fold != 0 ? 3 : 2;
        if (halfWidth == 0) {
            return std::vector(count, AddPoint(surface, middle, along));
        }
        const Vec3 edge = middle + Up * (halfWidth * fold);
        std::vector row{AddPoint(surface, edge - Right * halfWidth, along)};
        if (fold != 0) {
            row.push_back(AddPoint(surface, middle, along));
        }
        row.push_back(AddPoint(surface, edge + Right * halfWidth, along));
        return row;
    });
    // The count is taken first, since the list grows as the backs are added. Both sides share
    // points, so roughness keeps them together.
    for (std::size_t i = 0, count = leaf.triangles.size(); i < count; ++i) {
        const auto [a, b, c] = leaf.triangles[i];
        leaf.triangles.push_back({a, c, b});
    }
    return leaf;
}

} // namespace Engine::Shapes
