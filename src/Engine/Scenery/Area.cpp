/*
 * Cuts each stroke into straight pieces after loading, then measures a point against all of them
 * and keeps the smallest distance.
 */
#include "Engine/Scenery/Area.h"

#include "Engine/Math/Numbers.h"
#include "Engine/Math/Spline.h"

namespace Engine {

void Area::DeclareFields(Fields<Area>& fields) {
    fields.Add("strokes", &Area::strokes);
}

void Area::OnAfterLoad() {
    constexpr int PiecesBetweenPoints = 3;
    _pieces.clear();
    for (const std::vector<Vec3>& stroke : strokes) {
        const Spline line(stroke, PiecesBetweenPoints);
        // Three points give (3 - 1) * 3 = 6 pieces; a single point still gets one, of no length.
        const int count = std::max(static_cast<int>(stroke.size() - 1) * PiecesBetweenPoints, 1);
        const auto pointAfter = [&](int pieces) {
            return line.PointAt(static_cast<float>(pieces) / static_cast<float>(count));
        };
        for (int piece = 0; piece < count; ++piece) {
            _pieces.emplace_back(pointAfter(piece), pointAfter(piece + 1));
        }
    }
}

float Area::DistanceTo(const Vec2& point) const {
    const Vec3 origin = GetTransform().Position();
    const Vec2 local = point - Vec2(origin.x, origin.z);
    // Stays infinite when there are no pieces, so such an area covers nothing.
    float distance = std::numeric_limits<float>::infinity();
    for (const auto& [from, to] : _pieces) {
        const Vec2 along = Vec2(to) - Vec2(from);
        // The small addend keeps a piece of no length from dividing by zero.
        const float fraction = std::clamp(Dot(local - Vec2(from), along) / (SquaredLength(along) + 1e-6f), 0.0f, 1.0f);
        const Vec3 nearest = Lerp(from, to, fraction);
        // The z of a piece is its radius: 5 metres from a line of radius 2 gives 3, and 1 metre
        // gives -1.
        distance = std::min(distance, Distance(local, Vec2(nearest)) - nearest.z);
    }
    return distance;
}

} // namespace Engine
