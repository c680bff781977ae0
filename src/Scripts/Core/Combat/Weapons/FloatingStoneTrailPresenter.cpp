/*
 * Builds a trail gradient from a damage type and replaces the renderer's gradient with it.
 */
#include "Scripts/Core/Combat/Weapons/FloatingStoneTrailPresenter.h"

#include "Scripts/Models/ColorPalletUtils.h"

namespace Duskar::Core::Combat {

void FloatingStoneTrailPresenter::Setup(Configs::DamageType damageType) {
    const Engine::Color color = Telvo::Configs::ColorPalletUtils::GetColor(damageType);
    Engine::Gradient gradient;
    // Equal colours at both ends keep the hue constant, so only opacity changes.
    gradient.colorKeys = {{color, 0}, {color, 1}};
    gradient.alphaKeys = {{0.9F, 0}, {0, 1}};
    trailRenderer->colorGradient = gradient;
}

} // namespace Duskar::Core::Combat
