#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// A part of the ground, such as a path or a glade, by which the ground is painted and props are scattered.
class Area final : public Component {
public:
    static void DeclareFields(Fields<Area>& fields);
    void OnAfterLoad();

    /// The metres from a point of the world (X and Z) to the area's edge: negative inside.
    float DistanceTo(const Vec2& point) const;

private:
    /// Each is a smooth line through points of (x, z, radius) around the object's position; one point makes a disc.
    std::vector<std::vector<Vec3>> strokes;

    /// The strokes in straight pieces.
    std::vector<std::pair<Vec3, Vec3>> _pieces;
};

} // namespace Engine
