#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Particles/Gradient.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Ribbon.h"

namespace Engine {

/// The fading ribbon that a moving object leaves behind it, turned to face the camera.
///
/// After the frame's updates and tweens it notes where its object is in the world, whenever that lies at least
/// `minVertexDistance` from the last point noted, and forgets each point once it is `time` seconds old; the ribbon runs
/// from the object through those points. Along it, widths run from `startWidth` to `endWidth` and the gradient from
/// its start to its end: a point's share is the larger of how far along the ribbon it lies and how much of `time` it
/// has lived, so the tail always tapers away and every point has faded by the time it goes. The texture's first
/// coordinate is that share and its second runs across. An object that stands still leaves no ribbon.
///
/// It starts afresh, with nothing behind it, whenever it becomes live again (its object was deactivated, say, or it was
/// disabled) and whenever its object is given another parent, so neither a pooled trail nor one attached to a new
/// object streaks across the world from where it was before. It owns all that it draws, which goes with it.
/// As made, it is unlit, adds its light and casts no shadow.
class TrailRenderer final : public Renderer {
public:
    static void DeclareFields(Fields<TrailRenderer>& fields);

    TrailRenderer();

    /// Forgets every point.
    void Clear() { _points.clear(); }
    /// The points noted and not yet forgotten.
    int PositionCount() const { return static_cast<int>(_points.size()); }
    /// The oldest first.
    Vec3 GetPosition(int index) const;

    void Submit(DrawList& list) override;

    /// The seconds that a point lasts.
    float time = 0.5f;
    float startWidth = 0.2f;
    float endWidth = 0;
    float minVertexDistance = 0.1f;
    /// From the object, at 0, to the tail, at 1.
    Gradient colorGradient;
    /// While false it notes no points, and what is behind it fades away.
    bool emitting = true;
    /// From 0 to 1: how much it adds to the bloom.
    float glow = 0;

private:
    struct Point {
        Vec3 position;
        /// In game time.
        Duration noted;
    };

    void OnLateUpdate() override;
    static Duration Now();
    void ForgetOlderThan(Duration age);

    std::vector<Point> _points;
    /// The frame in which it last noted where it is, and the parent that it had then.
    std::uint64_t _lastFrame = 0;
    ObjectId _parent;

    Mesh _mesh;
    std::vector<RibbonPoint> _ribbon;
    std::vector<Vertex> _vertices;
    std::vector<int> _triangles;
};

} // namespace Engine
