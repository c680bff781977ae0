/*
 * Builds a mesh from simple shapes once its data has loaded. For each copy of each piece,
 * `OnAfterLoad` finds a place, makes a fresh surface, roughens and moves its points, drops faces
 * if asked to, and appends the rest to one vertex list. Points stay shared until that last step,
 * so roughness opens no gaps between faces. Each copy has its own generator, so the order of the
 * draws is part of the model's look.
 */
#include "Engine/Scenery/Model.h"

#include "Engine/Core/Random.h"
#include "Engine/Math/Noise.h"
#include "Engine/Scenery/Shapes.h"

#include <numeric>

namespace Engine {
namespace {

void Require(bool holds, const char* rule) {
    if (!holds) {
        throw std::invalid_argument(rule);
    }
}

Surface SurfaceOf(const Model::Piece& piece) {
    switch (piece.shape) {
    case Model::Shape::Lathe:
        return Shapes::Lathe(piece.profile, piece.sides, piece.star, piece.wobble);
    case Model::Shape::Ball:
        return Shapes::Ball(piece.detail);
    case Model::Shape::Leaf:
        return Shapes::Leaf(piece.spine, piece.fold);
    case Model::Shape::Box:
        break;
    }
    return Shapes::Box(piece.taper);
}

// The piece is put in place first and then turned about the model's Y axis. Four copies without
// variety head for 0, 90, 180 and 270 degrees; at variety 1, the second lands between 45 and 135,
// still in its own sector. `reach` leaves the height alone.
Mat4 PlaceOfCopy(const Model::Piece& piece, int copy, RandomSource& random) {
    const auto vary = [&](float most) { return Random::Range(-most, most, random) * piece.variety; };
    const float heading = 360 * (static_cast<float>(copy) + vary(0.5f)) / static_cast<float>(piece.copies);
    const float reach = 1 + vary(0.6f);
    const float size = 1 + vary(0.4f);
    return Compose({}, AngleAxis(heading, Up), Vec3(1)) *
           Compose(piece.position * Vec3(reach, 1, reach), FromEuler(piece.rotation), piece.scale * size);
}

using Corners = std::array<Surface::Point, 3>;

Corners CornersOf(const Surface& surface, const std::array<int, 3>& triangle) {
    Corners corners{};
    std::ranges::transform(triangle, corners.begin(),
                           [&](int i) { return surface.points[static_cast<std::size_t>(i)]; });
    return corners;
}

// Swapping two corners turns it round, which gives the back of a leaf its own light.
Vec3 NormalOf(const Corners& corners) {
    const auto side = [&](std::size_t to) { return Normalized(corners[to].position - corners[0].position); };
    return Normalized(Cross(side(1), side(2)));
}

// Needs points already placed in the model, where the ground is at height 0. The limit takes in
// faces within about 41 degrees of straight down; a face with one corner at or above the ground
// isn't buried.
void DropUnseenFaces(Surface& surface) {
    constexpr float LooksDown = -0.75f;
    std::erase_if(surface.triangles, [&](const std::array<int, 3>& triangle) {
        const Corners corners = CornersOf(surface, triangle);
        return NormalOf(corners).y < LooksDown ||
               std::ranges::all_of(corners, [](const Surface::Point& corner) { return corner.position.y < 0; });
    });
}

/// Each face gets vertices of its own, so that it is lit flat.
void AddFaces(const Surface& surface, const Model::Piece& piece, RandomSource& random, std::vector<Vertex>& vertices) {
    constexpr float LooksUp = 0.72f;
    for (const std::array<int, 3>& triangle : surface.triangles) {
        const Corners corners = CornersOf(surface, triangle);
        const Vec3 normal = NormalOf(corners);
        // One draw for the whole face: a mottle of 0.2 gives 0.8 to 1.2.
        const float brightness = 1 + Random::Range(-piece.mottle, piece.mottle, random);
        for (const auto& [position, along] : corners) {
            // The true normal decides, not the softened one: it takes faces within about 44
            // degrees of straight up.
            const Color color = piece.topColor && normal.y > LooksUp ? *piece.topColor : Sample(piece.colors, along);
            vertices.push_back({position, Normalized(Lerp(normal, Up, piece.softness)), Vec2(position.x, position.z),
                                (color * brightness).WithAlpha(color.a), piece.glow});
        }
    }
}

} // namespace

void Model::Piece::DeclareFields(Fields<Piece>& fields) {
    fields.Add("shape", &Piece::shape)
        .Add("profile", &Piece::profile)
        .Add("sides", &Piece::sides)
        .Add("star", &Piece::star)
        .Add("wobble", &Piece::wobble)
        .Add("detail", &Piece::detail)
        .Add("taper", &Piece::taper)
        .Add("spine", &Piece::spine)
        .Add("fold", &Piece::fold)
        .Add("position", &Piece::position)
        .Add("rotation", &Piece::rotation)
        .Add("scale", &Piece::scale)
        .Add("roughness", &Piece::roughness)
        .Add("copies", &Piece::copies)
        .Add("variety", &Piece::variety)
        .Add("colors", &Piece::colors)
        .Add("topColor", &Piece::topColor)
        .Add("mottle", &Piece::mottle)
        .Add("softness", &Piece::softness)
        .Add("glow", &Piece::glow);
}

// Building divides by `copies` and, in a lathe or a leaf, by the number of rows less one, hence
// the lower limits. Detail 3 already makes 1280 faces.
void Model::Piece::OnAfterLoad() {
    Require(shape != Shape::Lathe || profile.size() >= 2, "a lathe needs a profile of at least two points");
    Require(shape != Shape::Leaf || spine.size() >= 2, "a leaf needs a spine of at least two points");
    Require(sides >= 3 && sides <= 64, "sides must lie in 3 to 64");
    Require(detail >= 0 && detail <= 3, "detail must lie in 0 to 3");
    Require(copies >= 1 && copies <= 64, "copies must lie in 1 to 64");
    Require(scale.x > 0 && scale.y > 0 && scale.z > 0, "scale must be above 0");
    Require(!colors.empty(), "a piece needs a colour");
}

void Model::DeclareFields(Fields<Model>& fields) {
    fields.Add("seed", &Model::seed).Add("isScenery", &Model::isScenery).Add("pieces", &Model::pieces);
}

void Model::OnAfterLoad() {
    std::vector<Vertex> vertices;
    for (int index = 0; const Piece& piece : pieces) {
        for (int copy = 0; copy < piece.copies; ++copy) {
            // Seeded by the piece's place in the list, so editing one piece leaves the draws of
            // the others alone, but reordering them doesn't.
            SeededRandom random = RandomAt(index, copy, seed);
            const Mat4 place = PlaceOfCopy(piece, copy, random);
            Surface surface = SurfaceOf(piece);
            for (Surface::Point& point : surface.points) {
                point.position =
                    TransformPoint(place, point.position + Random::InsideUnitSphere(random) * piece.roughness);
            }
            if (isScenery) {
                DropUnseenFaces(surface);
            }
            AddFaces(surface, piece, random, vertices);
        }
        ++index;
    }
    // No vertex is shared, so the indices just count up: two faces give 0 to 5.
    std::vector<int> triangles(vertices.size());
    std::iota(triangles.begin(), triangles.end(), 0);
    Set(vertices, triangles);
}

} // namespace Engine
