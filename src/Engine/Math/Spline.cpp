/*
 * Measures the curve once, when it is made, into a table of running lengths. PointAt searches that
 * table to turn a distance into a place, and Evaluate turns the place into a point.
 */
#include "Engine/Math/Spline.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Spline::Spline(std::vector<Vec3> points, int resolution)
    : _points(std::move(points)), _pieceSize(1 / static_cast<float>(std::max(resolution, 1))) {
    if (_points.empty()) {
        throw std::invalid_argument("a path needs at least one point");
    }
    // Three points at resolution 10 make 20 pieces; a single point makes none, so Evaluate, which
    // needs two points, isn't called.
    const int pieces = static_cast<int>(_points.size() - 1) * std::max(resolution, 1);
    Vec3 last = _points.front();
    for (int piece = 1; piece <= pieces; ++piece) {
        const Vec3 next = Evaluate(static_cast<float>(piece) * _pieceSize);
        _distances.push_back(_distances.back() + Distance(last, next));
        last = next;
    }
}

Vec3 Spline::PointAt(float fraction) const {
    // Also keeps a single point away from Evaluate, where `size() - 2` would wrap round.
    if (!(Length() > 0)) {
        return _points.front();
    }
    const float distance = fraction * Length();
    if (!(distance > 0)) {
        return _points.front() + Normalized(Evaluate(_pieceSize) - _points.front()) * distance;
    }
    if (distance >= Length()) {
        const Vec3 beforeEnd = Evaluate(static_cast<float>(_points.size() - 1) - _pieceSize);
        return _points.back() + Normalized(_points.back() - beforeEnd) * (distance - Length());
    }
    // The distance lies strictly between 0 and the length here, so both neighbours exist and
    // differ. With lengths 0, 2, 5 and distance 3, `start` is entry 1 and `intoPiece` a third.
    const auto end = std::ranges::upper_bound(_distances, distance);
    const auto start = std::prev(end);
    const float intoPiece = (distance - *start) / (*end - *start);
    return Evaluate((static_cast<float>(start - _distances.begin()) + intoPiece) * _pieceSize);
}

Vec3 Spline::Evaluate(float place) const {
    const std::size_t index = std::min(static_cast<std::size_t>(place), _points.size() - 2);
    const float t = place - static_cast<float>(index);
    const Vec3& from = _points[index];
    const Vec3& to = _points[index + 1];
    // An end point has no neighbour beyond it, so the stretch is mirrored to stand in for one.
    const Vec3 before = index > 0 ? _points[index - 1] : 2.0f * from - to;
    const Vec3 after = index + 2 < _points.size() ? _points[index + 2] : 2.0f * to - from;
    // Zero at t = 0 and t = 1, so the curve passes through its points.
    const Vec3 bend = ((to - before) * (1 - t) - (after - from) * t) * (0.5f * t * (1 - t));
    return Lerp(from, to, t * t * (3 - 2 * t)) + bend;
}

} // namespace Engine
