#pragma once

#include "Engine/Rendering/Renderer.h"
#include "Engine/Tweening/Tween.h"

namespace Project::Base::Graphics {

/// Flashes the emission of a body's materials when it is hit.
class ShaderFlash : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<ShaderFlash>& fields);

    /// Ignored while a flash runs. A `duration` above 0 holds for this flash and all later ones.
    void Flash(int repeats = 1, float duration = -1);

private:
    static const int EmissionColorProperty;
    static const int UseEmissionProperty;

    void OnDestroy() override;
    void CollectMaterials();
    Engine::Tween TweenEmission(Engine::Handle<Engine::Material> material, const Engine::Color& to) const;

    /// When it is empty, the first flash takes every active renderer on this object and below it.
    std::vector<Engine::Handle<Engine::Renderer>> targetRenderers;
    Engine::Color flashColor = Engine::Colors::White;

    float _flashDuration = 0.2f;
    std::vector<Engine::Handle<Engine::Material>> _targetMaterials;
    std::vector<Engine::Color> _originalColors;
    Engine::Tween _flashSequence;
    bool _isFlashing = false;
};

} // namespace Project::Base::Graphics
