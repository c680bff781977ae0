/*
 * Moves the scene's lighting to the day or the night look. Both entry points hand their preset to
 * `Blend` and switch the blood overlay. `Blend` starts one tween per number, all lasting
 * `BlendTime`, first for the lights and then for each post-processing effect that `Find` can get
 * from the global volume.
 */
#include "Scripts/Core/LightManagement/GraphicsService.h"

#include "Engine/Core/Log.h"
#include "Engine/Tweening/Tween.h"

namespace Duskar::Core::Graphics {

using namespace Engine;

void GraphicsService::DeclareFields(Fields<GraphicsService>& fields) {
    fields.Add("bloodOverlay", &GraphicsService::bloodOverlay)
        .Add("mainLight", &GraphicsService::mainLight)
        .Add("globalVolume", &GraphicsService::globalVolume)
        .Add("dayPreset", &GraphicsService::dayPreset)
        .Add("nightPreset", &GraphicsService::nightPreset);
}

void GraphicsService::ChangeGraphicsToDaySettings() {
    // Only starts the blend, so the overlay below goes off at once while the light still needs its
    // 2 seconds to reach the day.
    Blend(*dayPreset);
    bloodOverlay->SetActive(false);
}

void GraphicsService::ChangeGraphicsToNightSettings() {
    Blend(*nightPreset);
    bloodOverlay->SetActive(true);
}

template <class Effect>
bool GraphicsService::Find(Handle<Effect>& effect) const {
    // A handle that was found is kept in the caller's member, so later blends skip the search. A
    // failed search leaves it empty, so the next blend searches, and logs, again.
    if (!effect) {
        effect = globalVolume->Find<Effect>();
    }
    if (!effect) {
        Log::Error("[GraphicsService]: the global volume has no {}", TypeName<Effect>());
    }
    return static_cast<bool>(effect);
}

void GraphicsService::Blend(const LightingPreset& to) {
    Tween::Member(mainLight, &Light::color, to.sunColor, BlendTime);
    Tween::Member(mainLight, &Light::intensity, to.sunIntensity, BlendTime);
    Tween::Rotation(mainLight->GetTransform(), to.sunRotation, BlendTime);
    Tween::Member(Handle(AmbientLight::Current()), &AmbientLight::color, to.ambientColor, BlendTime);
    if (Find(_bloom)) {
        Tween::Member(_bloom, &Bloom::intensity, to.bloomIntensity, BlendTime);
    }
    if (Find(_colorAdjustments)) {
        Tween::Member(_colorAdjustments, &ColorAdjustments::contrast, to.contrast, BlendTime);
        Tween::Member(_colorAdjustments, &ColorAdjustments::saturation, to.saturation, BlendTime);
        Tween::Member(_colorAdjustments, &ColorAdjustments::postExposure, to.postExposure, BlendTime);
    }
    if (Find(_whiteBalance)) {
        Tween::Member(_whiteBalance, &WhiteBalance::temperature, to.temperature, BlendTime);
        Tween::Member(_whiteBalance, &WhiteBalance::tint, to.tint, BlendTime);
    }
    if (Find(_vignette)) {
        // A flag has no values in between, so it takes effect as the blend starts, not at its end.
        _vignette->SetEnabled(to.enableVignette);
    }
    if (Find(_chromaticAberration)) {
        _chromaticAberration->SetEnabled(to.enableChromaticAberration);
    }
}

} // namespace Duskar::Core::Graphics
