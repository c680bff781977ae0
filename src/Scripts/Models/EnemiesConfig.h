#pragma once

#include "Engine/Content/Asset.h"
#include "Scripts/Core/Combat/StatModifierData.h"
#include "Scripts/Models/EnemyType.h"

#include <map>

namespace Duskar::Configs {

/// Turns a few base values and factors into each enemy's stats, reward and respawn wait.
///
/// The first matching row of a list counts. A row or biome that a lookup needs and the table lacks is logged as an
/// error; a missing factor then counts as 1 and a missing base reward as 0. A category needs no entry.
class EnemiesConfig : public Engine::Asset {
public:
    using StatType = Core::Combat::StatType;
    using StatModifierData = Core::Combat::StatModifierData;

    struct EnemyTypeToValueData {
        static void DeclareFields(Engine::Fields<EnemyTypeToValueData>& fields);

        EnemyType type = EnemyType::Passive;
        float value = 0;
    };

    /// Rows are matched by `stat` alone; a reward's damage type comes from its spawner.
    struct StatBaseValueData {
        static void DeclareFields(Engine::Fields<StatBaseValueData>& fields);

        StatType stat = StatType::Undefined;
        float value = 0;
        bool hasDamageType = false;
        DamageType damageType = DamageType::Undefined;
    };

    struct StatToEnemyTypeMultiplierData : StatBaseValueData {
        static void DeclareFields(Engine::Fields<StatToEnemyTypeMultiplierData>& fields);

        std::vector<EnemyTypeToValueData> enemyTypeMultiplier;
    };

    static void DeclareFields(Engine::Fields<EnemiesConfig>& fields);

    /// Hp, Damage and HpRegen, in this order.
    std::vector<StatModifierData> GetEnemyStats(EnemyType enemyType, DamageType damageType, int biome,
                                                int category) const;
    /// In seconds, with 0 to 6 added at random at each call.
    float GetRespawnCooldown(EnemyType enemyType, int biome) const;
    /// `StatModifierData::Null` for an undefined stat.
    StatModifierData GetEnemyReward(StatType rewardStatType, EnemyType enemyType, DamageType damageType, int biome,
                                    int category) const;

    float hpBaseValue = 0;
    float attackBaseValue = 0;
    float cooldownBaseValue = 0;
    std::vector<EnemyTypeToValueData> baseHpMultipliersPerEnemyType;
    std::vector<EnemyTypeToValueData> baseAttackMultipliersPerEnemyType;
    std::vector<EnemyTypeToValueData> baseCooldownMultipliersPerEnemyType;
    std::vector<StatBaseValueData> statRewardsBaseValues;
    std::vector<StatToEnemyTypeMultiplierData> statRewardsMultipliersPerType;
    /// By biome id: the factor of hit points, damage and respawn wait.
    std::map<int, int> biomeMultipliers;
    std::map<int, int> rewardsBiomeMultipliers;
    /// By category: a plain factor of stats and rewards, in spite of its name. 1.2 gives a fifth more.
    std::map<int, float> categoryAddedPercentages;
    /// The distance at which an attacker gives up the chase.
    std::map<EnemyType, float> dayFollowRanges;
    std::map<EnemyType, float> nightFollowRanges;

private:
    float CategoryFactor(int category) const;
};

} // namespace Duskar::Configs
