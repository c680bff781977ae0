#pragma once

#include "Engine/Math/Color.h"
#include "Scripts/Models/DamageType.h"
#include "Scripts/Models/ItemRarity.h"

namespace Telvo::Configs {

/// The colours of damage types and rarities. Anything that has none is magenta.
class ColorPalletUtils {
public:
    static Engine::Color GetColor(Duskar::Configs::DamageType damageType);
    static Engine::Color GetColor(ItemRarity rarity);

    static const Engine::Color BloodColor;
    static const Engine::Color WildColor;
    static const Engine::Color AstralColor;
    static const Engine::Color CommonColor;
    static const Engine::Color RareColor;
    static const Engine::Color EpicColor;
    static const Engine::Color LegendaryColor;

private:
    static Engine::Color FromHex(std::string_view hex);
};

} // namespace Telvo::Configs
