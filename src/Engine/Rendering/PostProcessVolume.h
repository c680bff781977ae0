#pragma once

#include "Engine/Rendering/PostEffects.h"
#include "Engine/Scene/Listed.h"

namespace Engine {

/// What is done to the picture of the world once it is drawn. As made, nothing.
struct PostSettings {
    float bloom = 0;
    /// Colour adjustments and white balance in one; it maps (r, g, b, 1).
    Mat4 grading;
    float vignette = 0;
    float chromaticAberration = 0;
};

/// Applies the effects on its object to the whole picture. Only the first live one counts.
class PostProcessVolume final : public Listed<PostProcessVolume> {
public:
    /// Enabled or not; empty when the volume has none.
    template <class Effect>
    Handle<Effect> Find() const {
        return GetObject().GetComponent<Effect>();
    }

    PostSettings Settings() const;

private:
    template <class Effect>
    const Effect* FindActive() const;
};

} // namespace Engine
