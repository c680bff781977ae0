/*
 * Derives an enemy's stats, respawn wait and reward by multiplying a base value by factors for
 * enemy type, biome and, except for the wait, category. The public getters share the small lookup
 * helpers, which log missing entries and return a neutral result, so a gap in the tables never
 * stops a calculation. Stats and the respawn wait use one biome map, rewards another.
 */
#include "Scripts/Models/EnemiesConfig.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

#include <algorithm>

namespace Duskar::Configs {
namespace {

using Core::Combat::StatValueEffectType;

// The end is exclusive for the whole-number draw, so at most 6 is added.
constexpr int RespawnExtraSecondsEnd = 7;
constexpr float SecondsToRegainAllHp = 10;

/// Logs an error when there is none.
template <class Row, class Key, class Owner>
const Row* FindRow(const std::vector<Row>& rows, Key Owner::* column, Key key, std::string_view listName) {
    // Owner is a separate template parameter from Row so that a column of a base class can be
    // used, as with StatBaseValueData::stat on StatToEnemyTypeMultiplierData rows.
    const auto row = std::ranges::find(rows, key, column);
    if (row == rows.end()) {
        Engine::Log::Error("[EnemiesConfig]: {} has no row for {}", listName, Engine::NameOf(key));
        return nullptr;
    }
    // Points into the caller's vector, so it holds only while that vector is unchanged.
    return &*row;
}

// A missing row yields 1, which leaves the product as it was.
float TypeFactor(const std::vector<EnemiesConfig::EnemyTypeToValueData>& rows, EnemyType type,
                 std::string_view listName) {
    const auto* row = FindRow(rows, &EnemiesConfig::EnemyTypeToValueData::type, type, listName);
    return row != nullptr ? row->value : 1;
}

// The map stores whole numbers, so a biome can double or triple a value but not raise it by half.
float BiomeFactor(const std::map<int, int>& factors, int biome, std::string_view mapName) {
    const auto factor = factors.find(biome);
    if (factor == factors.end()) {
        Engine::Log::Error("[EnemiesConfig]: {} has no entry for biome {}", mapName, biome);
        return 1;
    }
    return static_cast<float>(factor->second);
}

} // namespace

void EnemiesConfig::EnemyTypeToValueData::DeclareFields(Engine::Fields<EnemyTypeToValueData>& fields) {
    fields.Add("type", &EnemyTypeToValueData::type).Add("value", &EnemyTypeToValueData::value);
}

void EnemiesConfig::StatBaseValueData::DeclareFields(Engine::Fields<StatBaseValueData>& fields) {
    fields.Add("stat", &StatBaseValueData::stat)
        .Add("value", &StatBaseValueData::value)
        .Add("hasDamageType", &StatBaseValueData::hasDamageType)
        .Add("damageType", &StatBaseValueData::damageType);
}

void EnemiesConfig::StatToEnemyTypeMultiplierData::DeclareFields(
    Engine::Fields<StatToEnemyTypeMultiplierData>& fields) {
    fields.Inherit<StatBaseValueData>().Add("enemyTypeMultiplier", &StatToEnemyTypeMultiplierData::enemyTypeMultiplier);
}

void EnemiesConfig::DeclareFields(Engine::Fields<EnemiesConfig>& fields) {
    fields.Add("hpBaseValue", &EnemiesConfig::hpBaseValue)
        .Add("attackBaseValue", &EnemiesConfig::attackBaseValue)
        .Add("cooldownBaseValue", &EnemiesConfig::cooldownBaseValue)
        .Add("baseHpMultipliersPerEnemyType", &EnemiesConfig::baseHpMultipliersPerEnemyType)
        .Add("baseAttackMultipliersPerEnemyType", &EnemiesConfig::baseAttackMultipliersPerEnemyType)
        .Add("baseCooldownMultipliersPerEnemyType", &EnemiesConfig::baseCooldownMultipliersPerEnemyType)
        .Add("statRewardsBaseValues", &EnemiesConfig::statRewardsBaseValues)
        .Add("statRewardsMultipliersPerType", &EnemiesConfig::statRewardsMultipliersPerType)
        .Add("biomeMultipliers", &EnemiesConfig::biomeMultipliers)
        .Add("rewardsBiomeMultipliers", &EnemiesConfig::rewardsBiomeMultipliers)
        .Add("categoryAddedPercentages", &EnemiesConfig::categoryAddedPercentages)
        .Add("dayFollowRanges", &EnemiesConfig::dayFollowRanges)
        .Add("nightFollowRanges", &EnemiesConfig::nightFollowRanges);
}

// With a base of 100 hit points, a type factor of 2, a biome factor of 3 and a category factor of
// 1.2, Hp is 1.2 * (100 * 2 * 3) = 720 and HpRegen is 720 / 10 = 72. Only the Damage entry carries
// the enemy's damage type.
std::vector<EnemiesConfig::StatModifierData> EnemiesConfig::GetEnemyStats(EnemyType enemyType, DamageType damageType,
                                                                          int biome, int category) const {
    const float hpFactor = TypeFactor(baseHpMultipliersPerEnemyType, enemyType, "baseHpMultipliersPerEnemyType");
    const float attackFactor =
        TypeFactor(baseAttackMultipliersPerEnemyType, enemyType, "baseAttackMultipliersPerEnemyType");
    const float biomeFactor = BiomeFactor(biomeMultipliers, biome, "biomeMultipliers");
    const float hp = CategoryFactor(category) * (hpBaseValue * hpFactor * biomeFactor);
    const float damage = CategoryFactor(category) * (attackBaseValue * attackFactor * biomeFactor);
    return {
        {StatType::Hp, hp, StatValueEffectType::Flat, DamageType::Undefined},
        {StatType::Damage, damage, StatValueEffectType::Flat, damageType},
        {StatType::HpRegen, hp / SecondsToRegainAllHp, StatValueEffectType::Flat, DamageType::Undefined},
    };
}

// A base of 10, a type factor of 1.5 and a biome factor of 2 give 30, so the result lies between
// 30 and 36. Two calls for the same enemy can differ, so a caller that needs one fixed wait must
// keep the result.
float EnemiesConfig::GetRespawnCooldown(EnemyType enemyType, int biome) const {
    const float typeFactor =
        TypeFactor(baseCooldownMultipliersPerEnemyType, enemyType, "baseCooldownMultipliersPerEnemyType");
    // This is the same map that scales hit points and damage, so raising a biome's factor also
    // lengthens its respawn waits.
    const float base = cooldownBaseValue * typeFactor * BiomeFactor(biomeMultipliers, biome, "biomeMultipliers");
    return base + static_cast<float>(Engine::Random::Range(0, RespawnExtraSecondsEnd));
}

EnemiesConfig::StatModifierData EnemiesConfig::GetEnemyReward(StatType rewardStatType, EnemyType enemyType,
                                                              DamageType damageType, int biome, int category) const {
    // Leaving before the lookups keeps an enemy without a reward from logging missing rows.
    if (rewardStatType == StatType::Undefined) {
        return StatModifierData::Null;
    }
    const auto* baseRow =
        FindRow(statRewardsBaseValues, &StatBaseValueData::stat, rewardStatType, "statRewardsBaseValues");
    const auto* factorRow = FindRow(statRewardsMultipliersPerType, &StatBaseValueData::stat, rewardStatType,
                                    "statRewardsMultipliersPerType");
    // A missing base makes the whole product 0, but the returned modifier still names the
    // requested stat.
    const float base = baseRow != nullptr ? baseRow->value : 0;
    // Two gaps are possible here, each logged under its own list name: no row for the stat, or no
    // entry for the enemy type inside that row. Both give 1.
    const float typeFactor =
        factorRow != nullptr ? TypeFactor(factorRow->enemyTypeMultiplier, enemyType, "enemyTypeMultiplier") : 1;
    const float biomeFactor = BiomeFactor(rewardsBiomeMultipliers, biome, "rewardsBiomeMultipliers");
    return {rewardStatType, CategoryFactor(category) * (base * typeFactor * biomeFactor), StatValueEffectType::Flat,
            damageType};
}

// Absence is normal here and is not logged, unlike a missing biome. The stored number multiplies
// directly, so 0.2 cuts a value to a fifth rather than adding 20 percent.
float EnemiesConfig::CategoryFactor(int category) const {
    const auto factor = categoryAddedPercentages.find(category);
    return factor != categoryAddedPercentages.end() ? factor->second : 1;
}

} // namespace Duskar::Configs
