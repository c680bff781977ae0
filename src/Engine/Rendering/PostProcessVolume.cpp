/*
 * Gathers the enabled effects beside a volume into one `PostSettings`. White balance and colour
 * adjustments each become a matrix, and their product is the grading; the other effects pass on
 * their intensity. An effect that is absent or disabled leaves its setting at the default, which
 * does nothing.
 */
#include "Engine/Rendering/PostProcessVolume.h"

#include <glm/matrix.hpp>

#include <cmath>

namespace Engine {
namespace {

constexpr Vec3 Luminance{0.2126f, 0.7152f, 0.0722f};

Mat4 GradingOf(const WhiteBalance& balance) {
    const float warmth = balance.temperature / 100;
    const float magenta = balance.tint / 100;
    const Vec3 gains(1 + 0.3f * warmth + 0.12f * magenta, 1 - 0.2f * magenta, 1 - 0.4f * warmth + 0.12f * magenta);
    // Dividing by the gains' luminance keeps white as bright as before: temperature 100 gives
    // gains (1.3, 1, 0.6), scaled to about (1.26, 0.97, 0.58).
    return Compose({}, {}, gains / Dot(gains, Luminance));
}

Mat4 GradingOf(const ColorAdjustments& adjustments) {
    // The picture is gamma-encoded, with an exponent of about a half.
    const float exposure = std::exp2(adjustments.postExposure / 2);
    const float contrast = 1 + adjustments.contrast / 100;
    const float saturation = 1 + adjustments.saturation / 100;
    constexpr float MiddleGrey = 0.45f;
    // Blends each colour with its own luminance; a saturation of -100 leaves only grey.
    const Mat4 saturate(glm::outerProduct(Vec3(1 - saturation), Luminance) + glm::mat3(saturation));
    // Exposure comes first, then contrast about middle grey, then saturation. At contrast 100,
    // 0.45 maps to 2 * 0.45 - 0.45, itself.
    return saturate * Compose(Vec3(MiddleGrey * (1 - contrast)), {}, Vec3(contrast * exposure));
}

} // namespace

template <class Effect>
const Effect* PostProcessVolume::FindActive() const {
    const Effect* effect = Find<Effect>().Get();
    return effect != nullptr && effect->IsEnabled() ? effect : nullptr;
}

PostSettings PostProcessVolume::Settings() const {
    PostSettings settings;
    if (const auto* bloom = FindActive<Bloom>()) {
        settings.bloom = bloom->intensity;
    }
    if (const auto* balance = FindActive<WhiteBalance>()) {
        settings.grading = GradingOf(*balance);
    }
    if (const auto* adjustments = FindActive<ColorAdjustments>()) {
        // The right-hand matrix acts first, so white balance precedes the adjustments.
        settings.grading = GradingOf(*adjustments) * settings.grading;
    }
    if (const auto* vignette = FindActive<Vignette>()) {
        settings.vignette = vignette->intensity;
    }
    if (const auto* aberration = FindActive<ChromaticAberration>()) {
        settings.chromaticAberration = aberration->intensity;
    }
    return settings;
}

} // namespace Engine
