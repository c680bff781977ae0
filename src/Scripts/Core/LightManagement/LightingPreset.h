/*
 * Holds the target values that `GraphicsService::Blend` steers the scene towards, with one preset
 * for the day and one for the night. The numbers, colours and angles are approached gradually,
 * while the two flags are applied at once.
 */
#pragma once

#include "Engine/Content/Asset.h"

namespace Duskar::Core::Graphics {

/// How the world looks in one phase of the day.
class LightingPreset : public Engine::Asset {
public:
    // A new setting needs its field, an entry here and a line in `GraphicsService::Blend`; without
    // that line it is stored but changes nothing on screen.
    static void DeclareFields(Engine::Fields<LightingPreset>& fields) {
        fields.Add("sunColor", &LightingPreset::sunColor)
            .Add("sunIntensity", &LightingPreset::sunIntensity)
            .Add("sunRotation", &LightingPreset::sunRotation)
            .Add("ambientColor", &LightingPreset::ambientColor)
            .Add("bloomIntensity", &LightingPreset::bloomIntensity)
            .Add("contrast", &LightingPreset::contrast)
            .Add("saturation", &LightingPreset::saturation)
            .Add("postExposure", &LightingPreset::postExposure)
            .Add("temperature", &LightingPreset::temperature)
            .Add("tint", &LightingPreset::tint)
            .Add("enableVignette", &LightingPreset::enableVignette)
            .Add("enableChromaticAberration", &LightingPreset::enableChromaticAberration);
    }

    Engine::Color sunColor;
    float sunIntensity = 1;
    /// Euler angles in the world.
    Engine::Vec3 sunRotation;
    Engine::Color ambientColor;
    float bloomIntensity = 0;
    float contrast = 0;
    float saturation = 0;
    float postExposure = 0;
    float temperature = 0;
    float tint = 0;
    // This flag and the next are switched at the start of a blend.
    bool enableVignette = false;
    bool enableChromaticAberration = false;
};

} // namespace Duskar::Core::Graphics
