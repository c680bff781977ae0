#pragma once

#include "Engine/Scene/Component.h"

// The effects that a `PostProcessVolume` can hold. Each is a component beside it, and is active while it is enabled.
namespace Engine {

/// Lets what glows or is very bright bleed into its surroundings.
struct Bloom final : Component {
    static void DeclareFields(Fields<Bloom>& fields) { fields.Add("intensity", &Bloom::intensity); }

    float intensity = 0;
};

struct ColorAdjustments final : Component {
    static void DeclareFields(Fields<ColorAdjustments>& fields) {
        fields.Add("contrast", &ColorAdjustments::contrast)
            .Add("saturation", &ColorAdjustments::saturation)
            .Add("postExposure", &ColorAdjustments::postExposure);
    }

    /// From -100 to 100.
    float contrast = 0;
    float saturation = 0;
    /// In stops.
    float postExposure = 0;
};

struct WhiteBalance final : Component {
    static void DeclareFields(Fields<WhiteBalance>& fields) {
        fields.Add("temperature", &WhiteBalance::temperature).Add("tint", &WhiteBalance::tint);
    }

    /// From -100, cold, to 100, warm.
    float temperature = 0;
    /// From -100, green, to 100, magenta.
    float tint = 0;
};

/// Darkens the corners.
struct Vignette final : Component {
    static void DeclareFields(Fields<Vignette>& fields) { fields.Add("intensity", &Vignette::intensity); }

    /// How much of their light the corners lose.
    float intensity = 0.5f;
};

/// Pulls red and blue apart toward the edges.
struct ChromaticAberration final : Component {
    static void DeclareFields(Fields<ChromaticAberration>& fields) {
        fields.Add("intensity", &ChromaticAberration::intensity);
    }

    /// In hundredths of the picture, at its corners.
    float intensity = 0.3f;
};

} // namespace Engine
