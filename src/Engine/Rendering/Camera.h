#pragma once

#include "Engine/Rendering/View.h"
#include "Engine/Scene/Listed.h"

namespace Engine {

/// The eye through which the world is drawn.
class Camera final : public Listed<Camera> {
public:
    static void DeclareFields(Fields<Camera>& fields);

    /// The one that has been live longest; empty when there is none.
    static Handle<Camera> Main() { return AllLive().empty() ? nullptr : AllLive().front(); }

    View GetView() const;
    /// X and Y in pixels from the bottom left of the screen, and Z the distance ahead of the camera.
    Vec3 WorldToScreen(const Vec3& point) const;

    /// Vertical, in degrees. On a very wide screen it narrows, so that the picture never takes in too much.
    float fieldOfView = 60;
    /// Haze begins at this distance, and hides all at `farthest`.
    float hazeStart = 40;
    float farthest = 100;
};

} // namespace Engine
