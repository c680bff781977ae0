/*
 * Builds a camera's world-to-clip matrix and takes from it the planes that `Sees` tests spheres
 * against.
 */
#include "Engine/Rendering/View.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace Engine {

View::View(const Vec3& position, const Quat& rotation, const Vec2& halfSize, float farthest)
    : _position(position), _rotation(rotation), _halfSize(halfSize), _farthest(farthest) {
    constexpr float Nearest = 1;
    const Vec2 corner = halfSize * Nearest;
    _worldToClip = glm::frustumLH_NO(-corner.x, corner.x, -corner.y, corner.y, Nearest, farthest) *
                   Compose(Inverse(rotation) * -position, Inverse(rotation), Vec3(1));

    const Mat4 rows = glm::transpose(_worldToClip);
    // A point is inside where -w <= x <= w, and likewise for y, so each bound is a sum or
    // difference of rows. The near plane is left out.
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[3] - rows[2]};
    for (Vec4& plane : _planes) {
        // With unit normals the dot product in `Sees` is a distance, comparable with a radius.
        plane /= Length(Vec3(plane));
    }
}

} // namespace Engine
