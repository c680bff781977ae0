#pragma once

#include "Engine/Scene/Listed.h"

namespace Engine {

enum class LightKind {
    /// Shines along its +Z from infinitely far, and casts the shadows. Only the first live one counts.
    Sun,
    /// Shines all around, fading out at its range. Only the few nearest to the middle of the picture count.
    Point,
};

class Light final : public Listed<Light> {
public:
    static void DeclareFields(Fields<Light>& fields) {
        fields.Add("kind", &Light::kind)
            .Add("color", &Light::color)
            .Add("intensity", &Light::intensity)
            .Add("range", &Light::range)
            .Add("flicker", &Light::flicker);
    }

    LightKind kind = LightKind::Sun;
    Color color;
    float intensity = 1;
    float range = 8;
    /// The share of a point light that comes and goes, like a fire's.
    float flicker = 0;
};

/// The light from the sky, which reaches everything.
struct AmbientLight : Object {
    static AmbientLight& Current() { return LaunchStatic<AmbientLight>(); }

    Color color{0.6f, 0.6f, 0.6f};
};

} // namespace Engine
