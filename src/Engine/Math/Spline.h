#pragma once

#include "Engine/Math/Vectors.h"

#include <vector>

namespace Engine {

/// The Catmull-Rom curve through a list of points, walked by distance.
class Spline {
public:
    /// `resolution` is the number of straight pieces in which the stretch between two points is measured.
    /// Throws when there are no points.
    Spline(std::vector<Vec3> points, int resolution);

    /// The point after that fraction of the length. Outside 0..1 the curve runs straight on.
    Vec3 PointAt(float fraction) const;
    float Length() const { return _distances.back(); }

private:
    /// `place` counts points: 1.5 lies between the second and the third.
    Vec3 Evaluate(float place) const;

    std::vector<Vec3> _points;
    float _pieceSize;
    /// The length up to the end of each piece, starting with 0.
    std::vector<float> _distances{0};
};

} // namespace Engine
