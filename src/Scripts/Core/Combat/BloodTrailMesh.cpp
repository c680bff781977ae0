#include "Scripts/Core/Combat/BloodTrailMesh.h"

#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Telvo::Gameplay {

using Engine::Vec3;

void BloodTrailMesh::DeclareFields(Engine::Fields<BloodTrailMesh>& fields) {
    fields.Add("width", &BloodTrailMesh::width);
}

void BloodTrailMesh::OnCreate() {
    mesh.MarkDynamic();
    GetObject().RequireComponent<Engine::MeshRenderer>().mesh = mesh;
    const auto points = static_cast<std::size_t>(_maxPoints);
    vertices.resize(2 * points);
    // Two triangles between each pair of points, fronts up, written once for the longest ribbon.
    triangles.reserve(6 * points - 6);
    for (int i = 0; i < _maxPoints - 1; ++i) {
        triangles.insert(triangles.end(), {2 * i, 2 * i + 2, 2 * i + 1, 2 * i + 1, 2 * i + 2, 2 * i + 3});
    }
}

void BloodTrailMesh::SetPathAndRebuildMesh(std::span<const Vec3> points) {
    if (points.size() < 2) {
        mesh.Clear();
        currentPointCount = 0;
        return;
    }
    const int count = std::min(static_cast<int>(points.size()), _maxPoints);
    currentPointCount = count;
    float distance = 0;
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const Vec3& point = points[at];
        Vec3 direction;
        if (i == 0) {
            direction = points[1] - point;
        } else if (i == count - 1) {
            direction = point - points[at - 1];
        } else {
            // Halfway between the way in and the way out, so that the strip bends without a gap.
            direction = Engine::Normalized(Engine::Normalized(point - points[at - 1]) +
                                           Engine::Normalized(points[at + 1] - point));
        }
        direction.y = 0;
        if (Engine::SquaredLength(direction) < 0.0001f) {
            direction = Engine::Forward;
        }
        const Vec3 side = Engine::Normalized(Engine::Cross(Engine::Up, direction));
        if (i > 0) {
            distance += Engine::Distance(points[at - 1], point);
        }
        // Clear at both ends, and opaque in the middle; a float's pi is a shade over, so its sine is held at 0.
        const float alpha =
            std::max(0.0f, std::sin(static_cast<float>(i) / static_cast<float>(count - 1) * Engine::Pi));
        const Engine::Color color = Engine::Colors::White.WithAlpha(alpha);
        vertices[2 * at] = {point - side * (width / 2), Engine::Up, {0, distance}, color};
        vertices[2 * at + 1] = {point + side * (width / 2), Engine::Up, {1, distance}, color};
    }
    const auto used = static_cast<std::size_t>(count);
    mesh.Set(std::span(vertices).first(2 * used), std::span(triangles).first(6 * used - 6));
}

} // namespace Telvo::Gameplay
