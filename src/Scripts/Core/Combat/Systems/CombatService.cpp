/*
 * Runs an attack as a fixed sequence in which an evasion ends it early. Otherwise the damage is
 * computed from both stat lists, cut to whole hit points for the defender, and followed by the
 * regenerator, the critical event and the lifesteal. Damage and armor are sums over matching
 * entries, whereas evasion, critical chance and lifesteal each come from the first entry of their
 * stat. The uncut damage feeds both the lifesteal and the returned value.
 */
#include "Scripts/Core/Combat/Systems/CombatService.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Scripts/Base/GeneralEventBus.h"
#include "Scripts/Core/Combat/Systems/HpRegeneratorService.h"

#include <algorithm>
#include <cmath>

namespace Duskar::Core::Combat {

using Telvo::Project::Base::GeneralEventBus;

namespace {

/// The first entry of that stat, whatever its value and damage type.
const StatModifierData* FirstOf(const CombatService::StatsList& stats, StatType statType) {
    // Later entries of the same stat are ignored, not added. The pointer leads into the caller's
    // list and holds only while that list is unchanged.
    const auto found = std::ranges::find(stats, statType, &StatModifierData::statType);
    return found == stats.end() ? nullptr : &*found;
}

/// A chance of `percent` succeeds when it reaches the draw, both ends of which are possible.
bool ChanceHolds(float percent) {
    // The draw is scaled to 0 to 100, so 25 holds for values up to 0.25 and 100 holds for all.
    return percent >= Engine::Random::Value() * 100;
}

} // namespace

CombatService::CombatService() : _regeneratorService(&ServiceLocator::Find<HpRegeneratorService>()) {}

float CombatService::Attack(Configs::DamageType damageType, IDamageable& attacker, const StatsList& attackerStats,
                            IDamageable& defender, const StatsList& defenderStats, float externalDamageMultiplier) {
    if (const StatModifierData* evasion = FirstOf(defenderStats, StatType::EvasionChance);
        evasion != nullptr && ChanceHolds(evasion->value)) {
        Engine::Log::Info("[CombatService]: Attack. <color=green>Evasion Happened</color>");
        // A hit of 0 takes no hit points but still lets the defender react. The regenerator is not
        // told of it.
        defender.TakeDamage(0);
        GeneralEventBus::Fire(GeneralEventBus::EventId::DamageEvaded);
        return 0;
    }

    bool isCrit = false;
    // The multiplier comes last, after armor and the critical doubling, so it scales the final
    // figure.
    const float damage =
        CalculateAttackDamage(attackerStats, defenderStats, damageType, isCrit) * externalDamageMultiplier;
    // Damage of 7.9 takes 7 hit points, while 7.9 is what the caller gets back.
    defender.TakeDamage(std::trunc(damage));
    _regeneratorService->TookDamage(defender, defenderStats);
    if (isCrit) {
        GeneralEventBus::Fire(GeneralEventBus::EventId::CriticalHitDone);
    }
    if (const StatModifierData* lifesteal = FirstOf(attackerStats, StatType::Lifesteal);
        lifesteal != nullptr && lifesteal->value > 0) {
        // The value is a percentage: 10 percent of 7.9 damage heals 0.79. It counts the damage
        // dealt even beyond the defender's remaining hit points.
        const float healed = damage * (lifesteal->value / 100);
        attacker.HealUp(healed);
        GeneralEventBus::Fire(GeneralEventBus::EventId::LifestealDone, LifestealDoneData{&attacker, healed});
    }
    return damage;
}

float CombatService::CalculateAttackDamage(const StatsList& attackerStats, const StatsList& defenderStats,
                                           Configs::DamageType damageType, bool& isCrit) const {
    using enum StatValueEffectType;
    const float flat = GetValue(attackerStats, StatType::Damage, Flat, damageType);
    const float amplifier = GetValue(attackerStats, StatType::Damage, Amplifier, damageType);
    const float flatArmor = GetValue(defenderStats, StatType::Armor, Flat, damageType);
    const float armorAmplifier = GetValue(defenderStats, StatType::Armor, Amplifier, damageType);
    isCrit = false;

    // Flat armor comes off after the attacker's amplifier, and the armor amplifier then takes its
    // share of the rest. With 10 flat, 0.5 amplifier, 3 armor and 0.25 armor amplifier: 15 - 3 =
    // 12, less 3 gives 9, and a critical hit makes it 18.
    const float base = flat * (amplifier + 1) - flatArmor;
    // Flat armor above the damage, with no armor amplifier, gives 0 rather than healing the
    // defender.
    float value = std::max(base - armorAmplifier * base, 0.0F);
    if (const StatModifierData* critical = FirstOf(attackerStats, StatType::CriticalChance);
        critical != nullptr && ChanceHolds(critical->value)) {
        Engine::Log::Info("[CombatService]: Attack. <color=orange>Dealing Crit Damage</color>");
        isCrit = true;
        value *= 2;
    }
    return value;
}

float CombatService::GetValue(const StatsList& statProviders, StatType statType, StatValueEffectType effectType,
                              Configs::DamageType damageType) {
    float sum = 0;
    for (const StatModifierData& entry : statProviders) {
        // Since undefined entries are skipped first, asking for the undefined damage type gives 0.
        if (entry.damageType != Configs::DamageType::Undefined && entry.statType == statType &&
            entry.valueType == effectType && entry.damageType == damageType) {
            sum += entry.value;
        }
    }
    return sum;
}

float CombatService::GetValue(const StatsList& statProviders, StatType statType, StatValueEffectType effectType) {
    float sum = 0;
    for (const StatModifierData& entry : statProviders) {
        // Amounts and fractions are kept apart: flat entries of 10 and 5 beside an amplifier of
        // 0.2 give 15 for Flat and 0.2 for Amplifier. No match gives 0.
        if (entry.statType == statType && entry.valueType == effectType) {
            sum += entry.value;
        }
    }
    return sum;
}

} // namespace Duskar::Core::Combat
