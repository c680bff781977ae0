/*
 * Maps damage types and rarities to fixed colours parsed from hex text, with magenta as the common
 * fallback for both lookups and parsing.
 */
#include "Scripts/Models/ColorPalletUtils.h"

namespace Telvo::Configs {

using Duskar::Configs::DamageType;
using Engine::Color;

// These constants are set by a function call at start-up, so static initialisers in other source
// files must not rely on them being ready.
const Color ColorPalletUtils::BloodColor = FromHex("#FF1500");
const Color ColorPalletUtils::WildColor = FromHex("#45FF00");
const Color ColorPalletUtils::AstralColor = FromHex("#8D67B2");
const Color ColorPalletUtils::CommonColor = FromHex("#81A7AF");
const Color ColorPalletUtils::RareColor = FromHex("#23D1F6");
const Color ColorPalletUtils::EpicColor = FromHex("#9445F6");
const Color ColorPalletUtils::LegendaryColor = FromHex("#FEAE00");

Color ColorPalletUtils::GetColor(DamageType damageType) {
    switch (damageType) {
    case DamageType::Blood:
        return BloodColor;
    case DamageType::Wild:
        return WildColor;
    case DamageType::Astral:
        return AstralColor;
    default:
        return Engine::Colors::Magenta;
    }
}

Color ColorPalletUtils::GetColor(ItemRarity rarity) {
    switch (rarity) {
    case ItemRarity::Common:
        return CommonColor;
    case ItemRarity::Rare:
        return RareColor;
    case ItemRarity::Epic:
        return EpicColor;
    case ItemRarity::Legendary:
        return LegendaryColor;
    }
    // Reached only by a value outside the four enumerators, such as one cast from a bad number.
    return Engine::Colors::Magenta;
}

// Text that does not parse gives magenta instead of an error.
Color ColorPalletUtils::FromHex(std::string_view hex) {
    return Color::Parse(hex).value_or(Engine::Colors::Magenta);
}

} // namespace Telvo::Configs
