#pragma once

#include "Engine/Math/Sphere.h"

#include <array>

namespace Engine {

/// What a camera sees at one moment.
class View {
public:
    View() = default;
    /// `halfSize` is half the width and height of the picture at a distance of 1.
    View(const Vec3& position, const Quat& rotation, const Vec2& halfSize, float farthest);

    const Vec3& Position() const { return _position; }
    const Mat4& WorldToClip() const { return _worldToClip; }
    float Farthest() const { return _farthest; }

    /// Of a unit length, through a point of the picture; (-1, -1) is its bottom left corner.
    Vec3 DirectionThrough(const Vec2& point) const { return Normalized(_rotation * Vec3(point * _halfSize, 1)); }
    /// May say true for what lies just outside.
    bool Sees(const Sphere& sphere) const {
        return std::ranges::all_of(
            _planes, [&](const Vec4& plane) { return Dot(plane, Vec4(sphere.center, 1)) > -sphere.radius; });
    }

private:
    Vec3 _position;
    Quat _rotation;
    Vec2 _halfSize{1};
    float _farthest = 1;
    Mat4 _worldToClip;
    /// Left, right, bottom, top and far, facing inwards.
    std::array<Vec4, 5> _planes;
};

} // namespace Engine
