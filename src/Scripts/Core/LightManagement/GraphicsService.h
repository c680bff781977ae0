#pragma once

#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/PostProcessVolume.h"
#include "Scripts/Base/Services.h"
#include "Scripts/Core/LightManagement/LightingPreset.h"

namespace Duskar::Core::Graphics {

/// Blends the sun, the ambient light and the post-processing between the looks of day and night.
class GraphicsService : public Engine::Component, public Service {
public:
    static constexpr float BlendTime = 2;

    static void DeclareFields(Engine::Fields<GraphicsService>& fields);

    void ChangeGraphicsToDaySettings();
    void ChangeGraphicsToNightSettings();
    /// Returns at once, and stops no blend that is still running. An effect that the volume lacks is logged as an
    /// error and left out.
    void Blend(const LightingPreset& to);

private:
    /// Looks the effect up unless it is known; false when the volume has none.
    template <class Effect>
    bool Find(Engine::Handle<Effect>& effect) const;

    Engine::Handle<Engine::SceneObject> bloodOverlay;
    Engine::Handle<Engine::Light> mainLight;
    Engine::Handle<Engine::PostProcessVolume> globalVolume;
    Engine::Handle<LightingPreset> dayPreset;
    Engine::Handle<LightingPreset> nightPreset;

    Engine::Handle<Engine::Bloom> _bloom;
    Engine::Handle<Engine::ColorAdjustments> _colorAdjustments;
    Engine::Handle<Engine::WhiteBalance> _whiteBalance;
    Engine::Handle<Engine::Vignette> _vignette;
    Engine::Handle<Engine::ChromaticAberration> _chromaticAberration;
};

} // namespace Duskar::Core::Graphics
