#pragma once

#include "Engine/Scene/Listed.h"

namespace Engine {

/// A way of looking at the world from this object's place. The `CameraDirector` shows the live shot with the highest
/// priority, and among equals the newest, so activating one makes it take over until it is deactivated.
class CameraShot final : public Listed<CameraShot> {
public:
    static void DeclareFields(Fields<CameraShot>& fields) {
        fields.Add("fieldOfView", &CameraShot::fieldOfView).Add("priority", &CameraShot::priority);
    }

    /// Vertical, in degrees.
    float fieldOfView = 60;
    int priority = 0;
};

} // namespace Engine
