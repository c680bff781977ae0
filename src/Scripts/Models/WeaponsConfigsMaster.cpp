/*
 * Finds weapons by id and works out their damage and cooldown from a few shared numbers.
 * GetStatForLevel lets the weapon's category choose a cooldown table, its damage type choose the
 * growth and the cooldown factor, and its rarity scale the damage. Nothing is cached, so a changed
 * field shows in the next result.
 */
#include "Scripts/Models/WeaponsConfigsMaster.h"

#include "Engine/Core/Log.h"

#include <cmath>

namespace Duskar::Configs {
namespace {

// Picks one of three values by damage type. The growth of damage and the cooldown factor both go
// through here, so the two agree on which types count.
float ByDamageType(DamageType damageType, float blood, float wild, float astral) {
    switch (damageType) {
    case DamageType::Blood:
        return blood;
    case DamageType::Wild:
        return wild;
    case DamageType::Astral:
        return astral;
    default:
        // Undefined, or a type without a case above, gets 0, which makes the cooldown 0 too.
        return 0;
    }
}

} // namespace

void WeaponsConfigsMaster::CoolDownData::DeclareFields(Engine::Fields<CoolDownData>& fields) {
    fields.Add("baseValue", &CoolDownData::baseValue)
        .Add("bloodMult", &CoolDownData::bloodMult)
        .Add("wildMult", &CoolDownData::wildMult)
        .Add("astralMult", &CoolDownData::astralMult);
}

void WeaponsConfigsMaster::DeclareFields(Engine::Fields<WeaponsConfigsMaster>& fields) {
    fields.Add("weaponConfigs", &WeaponsConfigsMaster::weaponConfigs)
        .Add("baseDamage", &WeaponsConfigsMaster::baseDamage)
        .Add("bloodDmgMultiplier", &WeaponsConfigsMaster::bloodDmgMultiplier)
        .Add("wildDmgMultiplier", &WeaponsConfigsMaster::wildDmgMultiplier)
        .Add("astralDmgMultiplier", &WeaponsConfigsMaster::astralDmgMultiplier)
        .Add("clawCooldownData", &WeaponsConfigsMaster::clawCooldownData)
        .Add("floatingsCooldownData", &WeaponsConfigsMaster::floatingsCooldownData)
        .Add("commonMult", &WeaponsConfigsMaster::commonMult)
        .Add("rareMult", &WeaponsConfigsMaster::rareMult)
        .Add("epicMult", &WeaponsConfigsMaster::epicMult)
        .Add("lgndryMult", &WeaponsConfigsMaster::lgndryMult);
}

// A linear search that returns at the first match, so with duplicate ids the earlier entry in
// weaponConfigs hides the later one.
Engine::Handle<WeaponConfig> WeaponsConfigsMaster::TryGetConfig(int id) const {
    for (const auto& config : weaponConfigs) {
        if (config->id == id) {
            return config;
        }
    }
    // Reached when nothing matched. The known ids are joined for the log, as in 1,2,5; the comma
    // is left out while the string is still empty.
    std::string ids;
    for (const auto& config : weaponConfigs) {
        ids += Engine::Format("{}{}", ids.empty() ? "" : ",", config->id);
    }
    Engine::Log::Error("No weapon found with id {0} | weapon ids are: {1}", id, ids);
    return nullptr;
}

// With a base damage of 10, a growth of 1.5, level 2 and a rarity factor of 2, damage is 2 *
// (1.5^2 * 10) = 45. A base cooldown of 4 with a factor of 0.5 gives 2 seconds. At level 0 the
// power is 1, so damage is the base times the rarity factor.
WeaponsConfigsMaster::WeaponStats WeaponsConfigsMaster::GetStatForLevel(const WeaponConfig& c, int level) const {
    // Any category other than Claw reads the floating stones' table, so a new category would share
    // it until it gets a case here.
    const CoolDownData& inputs =
        c.category == MainCharacterWeaponCategory::Claw ? clawCooldownData : floatingsCooldownData;
    const float growth = ByDamageType(c.damageType, bloodDmgMultiplier, wildDmgMultiplier, astralDmgMultiplier);
    const float cooldownFactor = ByDamageType(c.damageType, inputs.bloodMult, inputs.wildMult, inputs.astralMult);
    return {
        .damage =
            RarityFactor(c.rarity) * (std::pow(growth, static_cast<float>(level)) * static_cast<float>(baseDamage)),
        .cooldown = cooldownFactor * static_cast<float>(inputs.baseValue),
    };
}

float WeaponsConfigsMaster::RarityFactor(Telvo::Configs::ItemRarity rarity) const {
    using Telvo::Configs::ItemRarity;
    switch (rarity) {
    case ItemRarity::Common:
        return commonMult;
    case ItemRarity::Rare:
        return rareMult;
    case ItemRarity::Epic:
        return epicMult;
    case ItemRarity::Legendary:
        return lgndryMult;
    }
    // Reached only by a value outside the four rarities; such a weapon deals no damage.
    return 0;
}

} // namespace Duskar::Configs
