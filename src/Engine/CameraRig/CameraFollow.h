#pragma once

#include "Engine/Scene/Listed.h"

namespace Engine {

/// Keeps its object at an offset from a target, looking at it. It starts at rest, and cuts when the target jumps.
class CameraFollow final : public Listed<CameraFollow> {
public:
    static void DeclareFields(Fields<CameraFollow>& fields);

    /// For the director, after the frame's late updates.
    void Follow();

    Handle<Transform> target;
    /// In the rig's frame, which is the world's turned by `heading`.
    Vec3 followOffset;

private:
    /// Degrees about the vertical. At 180 a positive Z of the offset lies behind a target that moves along +Z.
    float heading = 0;
    /// From the target to the point in the middle of the picture, in the world.
    Vec3 aimOffset;
    /// About how many seconds it lags behind.
    float damping = 0.15f;
    /// A target that is farther than this from where the rig has it has jumped.
    float cutDistance = 10;

    std::optional<Vec3> _trackedPoint;
    Vec3 _velocity;
};

} // namespace Engine
