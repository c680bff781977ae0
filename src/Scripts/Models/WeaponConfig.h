/*
 * Holds what is known of one weapon as plain data, which DeclareFields publishes under names so
 * that the engine can address the fields. The damage type, category and rarity pick the factors
 * with which WeaponsConfigsMaster works out damage and cooldown, so no stats are stored here.
 */
#pragma once

#include "Engine/Content/Sprite.h"
#include "Scripts/Models/DamageType.h"
#include "Scripts/Models/ItemRarity.h"

namespace Duskar::Configs {

/// Which kind of slot a weapon goes to.
enum class MainCharacterWeaponCategory { Claw = 0, FloatingStone = 1 };

// A plain value inside its weapon, with no identity of its own.
struct SpecialAbility {
    static void DeclareFields(Engine::Fields<SpecialAbility>& fields) {
        fields.Add("unlocksAtLevel", &SpecialAbility::unlocksAtLevel).Add("description", &SpecialAbility::description);
    }

    int unlocksAtLevel = 0;
    std::string description;
};

/// One weapon that the hero can own.
class WeaponConfig : public Engine::Asset {
public:
    static void DeclareFields(Engine::Fields<WeaponConfig>& fields) {
        fields.Add("icon", &WeaponConfig::icon)
            .Add("id", &WeaponConfig::id)
            .Add("weaponName", &WeaponConfig::weaponName)
            .Add("damageType", &WeaponConfig::damageType)
            .Add("category", &WeaponConfig::category)
            .Add("rarity", &WeaponConfig::rarity)
            .Add("specialAbility", &WeaponConfig::specialAbility);
    }

    Engine::Handle<Engine::Sprite> icon;
    /// Its identity in records, rewards and everywhere else.
    int id = 0;
    std::string weaponName;
    // Undefined matches no multiplier in WeaponsConfigsMaster, so a weapon left at it has a
    // cooldown of 0.
    DamageType damageType = DamageType::Undefined;
    MainCharacterWeaponCategory category = MainCharacterWeaponCategory::Claw;
    Telvo::Configs::ItemRarity rarity = Telvo::Configs::ItemRarity::Common;
    SpecialAbility specialAbility;
};

} // namespace Duskar::Configs
