#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Core/Combat/PassiveEnemyPresenterBase.h"

namespace Duskar::Configs {
class EnemiesConfig;
}

namespace Duskar::Core::Combat {

class EnemiesStateManagerService;

/// Owns one enemy of the map through `entityToSpawn`: shows or hides it as the enemy state registry says, gives it its
/// stats and rewards from the enemy table each time it spawns, and, inside the killing hit, reports the death to the
/// registry and hands the rewards to the hero. The kinds of spawner differ in when the enemy comes back.
///
/// Lifetime: it starts with its scene and stays subscribed to its enemy and to the registry until it is destroyed with
/// it. A spawner that the registry does not know, or that has no enemy, logs the fact at its start and stays idle.
class EnemySpawnerBase : public Engine::Component {
public:
    /// One reward of a kill: a stat entry, a weapon, or both.
    struct EnemyReward {
        static void DeclareFields(Engine::Fields<EnemyReward>& fields);

        /// Undefined for a reward that gives only a weapon.
        StatType rewardStat = StatType::Undefined;
        /// For Damage and Armor rewards.
        Configs::DamageType rewardDamageType = Configs::DamageType::Undefined;
        /// -1 for none.
        int rewardWeaponId = -1;
        int weaponLevel = 1;
    };

    static void DeclareFields(Engine::Fields<EnemySpawnerBase>& fields);

    /// The weapon of the last reward that names one; -1 when none does.
    int RewardWeaponId() const;
    int SpawnerId() const { return id; }
    Engine::Handle<PassiveEnemyPresenterBase> Enemy() const { return entityToSpawn; }

protected:
    EnemySpawnerBase() = default;

    /// Resets, activates and places the enemy, and sets it up with fresh stats and rewards.
    void SpawnEnemy();

    /// The spawner started while its enemy is not shown.
    virtual void OnStartWhileEnemyIsDead() = 0;
    /// The last step of the start.
    virtual void OnStartInternal() = 0;
    /// Whether the enemy may be shown at the start and when the registry revives it.
    virtual bool SpawnConditionsSatisfied() { return true; }
    /// The first step of the death handling, before the rewards.
    virtual void OnEnemyDiedInternal() = 0;
    /// The last step of every spawn.
    virtual void OnEnemySpawned() = 0;

    EnemiesStateManagerService* EnemiesStateManager = nullptr;
    Engine::Handle<Configs::EnemiesConfig> EnemiesConfig;
    /// Worked out at the last spawn and handed out at the kill.
    std::vector<StatModifierData> _rewardStats;

    int id = 0;
    int biomeId = 1;
    int category = 0;
    Configs::EnemyType enemyType = Configs::EnemyType::Small;
    Configs::DamageType damageType = Configs::DamageType::Blood;
    std::vector<EnemyReward> rewards;
    Engine::Handle<PassiveEnemyPresenterBase> entityToSpawn;

private:
    void OnStart() override;
    void OnEnemyDied();
    void OnEnemySpawnedEventListener(int enemyId);

    Engine::Vec3 _initialPos{};
};

} // namespace Duskar::Core::Combat
