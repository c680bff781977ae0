/*
 * Builds level mesh tiles with a colour at each vertex, and one static box beneath them. Colours
 * depend only on the point in the world, so neighbouring tiles agree along their shared edge.
 */
#include "Engine/Scenery/Ground.h"

#include "Engine/Math/Noise.h"
#include "Engine/Math/Numbers.h"

namespace Engine {

void Ground::Patch::DeclareFields(Fields<Patch>& fields) {
    fields.Add("area", &Patch::area)
        .Add("colors", &Patch::colors)
        .Add("grow", &Patch::grow)
        .Add("softness", &Patch::softness);
}

void Ground::DeclareFields(Fields<Ground>& fields) {
    fields.Inherit<TiledRenderer>()
        .Add("colors", &Ground::colors)
        .Add("patches", &Ground::patches)
        .Add("paths", &Ground::paths);
}

void Ground::OnCreate() {
    constexpr float Beyond = 100;
    constexpr float Thickness = 10;
    const Rect covered = Covered();
    const Vec2 middle = covered.Center();
    const float height = GetTransform().Position().y;
    _bodies = std::make_unique<StaticBodies>(*this);
    // The centre lies half the thickness down, so the top is flush with the ground: at height 0
    // the slab reaches from -10 to 0.
    _bodies->AddBox({middle.x, height - Thickness / 2, middle.y},
                    {covered.Size().x / 2 + Beyond, Thickness / 2, covered.Size().y / 2 + Beyond});
}

void Ground::Fill(Mesh& tile, const Rect& part) const {
    // About a metre apart: close enough for the bends of a path and for the pool of a point light.
    const glm::ivec2 cells(glm::ceil(part.Size()));
    const float height = GetTransform().Position().y;
    std::vector<Vertex> vertices;
    std::vector<int> triangles;
    for (int z = 0; z <= cells.y; ++z) {
        for (int x = 0; x <= cells.x; ++x) {
            const Vec2 point = part.At(Vec2(x, z) / Vec2(cells));
            vertices.push_back({{point.x, height, point.y}, Up, point, ColorAt(point)});
            if (x < cells.x && z < cells.y) {
                // A row holds one vertex more than it has cells. With 4 cells across, x = 1 and z
                // = 2 give near = 11 and far = 16.
                const int near = z * (cells.x + 1) + x;
                const int far = near + cells.x + 1;
                triangles.insert(triangles.end(), {near, far, far + 1, near, far + 1, near + 1});
            }
        }
    }
    tile.Set(vertices, triangles);
}

Color Ground::ColorAt(const Vec2& point) const {
    // The same drift picks the tone of the ground and of every patch, so its variation runs on
    // across their borders.
    const float drift = Clamp01(SmoothNoise(point / 7.0f, 1) * 0.9f + SmoothNoise(point / 2.3f, 2) * 0.6f - 0.25f);
    const float wobble = SmoothNoise(point / 2.0f, 3) - 0.5f;

    Color color = Sample(colors, drift);
    for (const Patch& patch : patches) {
        if (patch.area) {
            // Without wobble, a patch with softness 2 and no growth is half blended at the area's
            // edge, full 1 metre inside and gone 1 metre outside.
            const float depth = (patch.grow - patch.area->DistanceTo(point)) / patch.softness + wobble * 0.6f;
            color = Lerp(color, Sample(patch.colors, drift), Clamp01(0.5f + depth));
        }
    }

    // The shader finds the path's edge where this crosses a half, far more sharply than the vertices could draw it.
    constexpr float MetresFromNoneToAll = 4;
    // Without wobble, alpha is 0.5 on the path's edge, 0 from 2 metres inside and 1 from 2 metres
    // outside; with no paths it is 1 everywhere.
    return color.WithAlpha(paths ? Clamp01(0.5f + (paths->DistanceTo(point) + wobble * 0.5f) / MetresFromNoneToAll)
                                 : 1);
}

} // namespace Engine
