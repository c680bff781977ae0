/*
 * Flashes materials by tweening their emission colour to `flashColor` and back. `Flash` gathers
 * the materials anew, notes each one's present colour and builds a single looping sequence from
 * the tweens that `TweenEmission` makes. `_isFlashing` spans the whole run and turns away further
 * calls until the sequence completes or is killed.
 */
#include "Scripts/Core/LightManagement/ShaderFlash.h"

#include "Engine/Tweening/Sequence.h"

namespace Project::Base::Graphics {

using Engine::Color;
using Engine::Material;

const int ShaderFlash::EmissionColorProperty = Material::PropertyId("_EmissionColor");
const int ShaderFlash::UseEmissionProperty = Material::PropertyId("_UseEmission");

void ShaderFlash::DeclareFields(Engine::Fields<ShaderFlash>& fields) {
    fields.Add("targetRenderers", &ShaderFlash::targetRenderers).Add("flashColor", &ShaderFlash::flashColor);
}

void ShaderFlash::Flash(int repeats, float duration) {
    if (_isFlashing) {
        return;
    }
    CollectMaterials();
    // Leaves before the flag is set; otherwise no sequence would ever clear it and every later
    // flash would be refused.
    if (_targetMaterials.empty()) {
        return;
    }
    _isFlashing = true;
    if (duration > 0) {
        _flashDuration = duration;
    }

    _originalColors.clear();
    _flashSequence.Kill();
    const Engine::Sequence sequence(*this);
    for (const auto& material : _targetMaterials) {
        if (material->HasProperty(UseEmissionProperty)) {
            material->SetFloat(UseEmissionProperty, 1);
        }
        material->EnableKeyword("_EMISSION");
        // Read before the tween can change it. Each material adds exactly one colour, so both
        // lists share their indices, and the loop below relies on that to give every material its
        // own colour back.
        _originalColors.push_back(material->GetColor(EmissionColorProperty));
        sequence.Join(TweenEmission(material, flashColor));
    }
    sequence.AppendInterval(0.05f);
    for (std::size_t i = 0; i < _targetMaterials.size(); ++i) {
        sequence.Join(TweenEmission(_targetMaterials[i], _originalColors[i]));
    }
    // Used for both endings, since a killed sequence must free the flag just as a finished one
    // does.
    const auto end = [this] { _isFlashing = false; };
    _flashSequence = sequence.WithLoops(repeats, Engine::Loop::Yoyo).OnComplete(end).OnKill(end);
}

void ShaderFlash::OnDestroy() {
    // The sequence's callbacks hold a plain `this`, so it must end with the component.
    _isFlashing = false;
    _flashSequence.Kill();
}

void ShaderFlash::CollectMaterials() {
    if (targetRenderers.empty()) {
        // The result is stored in the field, so once renderers are found, those added to the
        // object later do not flash.
        targetRenderers = GetObject().GetComponentsInChildren<Engine::Renderer>();
    }
    _targetMaterials.clear();
    for (const auto& renderer : targetRenderers) {
        if (renderer) {
            _targetMaterials.emplace_back(renderer->material);
        }
    }
}

// Each tween takes half of the flash: with the default 0.2 that is 0.1 towards the flash colour
// and 0.1 back. The material is tested at every read and write, as it may vanish midway.
Engine::Tween ShaderFlash::TweenEmission(Engine::Handle<Material> material, const Color& to) const {
    // This component is the target, so that losing one renderer does not leave the others stuck at their brightest.
    return Engine::Tween::Value(
        *this, [material] { return material ? material->GetColor(EmissionColorProperty) : Color(); },
        [material](const Color& color) {
            if (material) {
                material->SetColor(EmissionColorProperty, color);
            }
        },
        to, _flashDuration / 2);
}

} // namespace Project::Base::Graphics
