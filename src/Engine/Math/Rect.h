/*
 * Holds a rectangle as two corners that nothing keeps in order: intersecting rectangles that lie
 * apart, or growing by a large negative margin, gives an inverted one, which IsEmpty detects.
 */
#pragma once

#include "Engine/Math/Vectors.h"

namespace Engine {

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// (0, 0) gives `min` and (1, 1) gives `max`.
    Vec2 At(const Vec2& fractions) const { return min + Size() * fractions; }

    // Edges count as inside, so a rectangle shrunk to a point contains that point, though IsEmpty
    // is true.
    bool Contains(const Vec2& point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }

    Rect Including(const Vec2& point) const { return {glm::min(min, point), glm::max(max, point)}; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

} // namespace Engine
