/*
 * Ties one enemy's object to its entry in the registry. The start checks the setup, subscribes to
 * the death, settles whether the enemy is shown, and then listens for the registry's revivals,
 * which lead to the same `SpawnEnemy`. Each spawn stores the stat rewards that the next death pays
 * out. Derived spawners add their own steps through the virtual hooks.
 */
#include "Scripts/Core/Combat/EnemySpawnerBase.h"

#include "Scripts/Base/Services/Analytics/GeneralAnalyticsDataTrackerService.h"
#include "Scripts/Base/Services/Analytics/ProgressionEventTrackerService.h"

#include "Engine/Core/Log.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Core/Combat/Systems/EnemiesStateManagerService.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/EnemiesConfig.h"

namespace Duskar::Core::Combat {

using ::Project::Base::SceneName;

void EnemySpawnerBase::EnemyReward::DeclareFields(Engine::Fields<EnemyReward>& fields) {
    fields.Add("rewardStat", &EnemyReward::rewardStat)
        .Add("rewardDamageType", &EnemyReward::rewardDamageType)
        .Add("rewardWeaponId", &EnemyReward::rewardWeaponId)
        .Add("weaponLevel", &EnemyReward::weaponLevel);
}

void EnemySpawnerBase::DeclareFields(Engine::Fields<EnemySpawnerBase>& fields) {
    fields.Add("id", &EnemySpawnerBase::id)
        .Add("biomeId", &EnemySpawnerBase::biomeId)
        .Add("category", &EnemySpawnerBase::category)
        .Add("enemyType", &EnemySpawnerBase::enemyType)
        .Add("damageType", &EnemySpawnerBase::damageType)
        .Add("rewards", &EnemySpawnerBase::rewards)
        .Add("entityToSpawn", &EnemySpawnerBase::entityToSpawn);
}

// Rewards with the weapons 4, -1 and 7 give 7. This only picks the weapon to present;
// `OnEnemyDied` hands out both 4 and 7.
int EnemySpawnerBase::RewardWeaponId() const {
    int weaponId = -1;
    for (const EnemyReward& reward : rewards) {
        if (reward.rewardWeaponId != -1) {
            weaponId = reward.rewardWeaponId;
        }
    }
    return weaponId;
}

void EnemySpawnerBase::OnStart() {
    auto& registry = ServiceLocator::Find<EnemiesStateManagerService>();
    // Both checks come before the subscriptions, so a spawner that fails one gets no callbacks.
    if (!registry.IsSpawnerRegistered(id)) {
        Engine::Log::Error(
            "[EnemySpawnerBase]: I am not registered in the EnemiesStateManager!! My id: {0} | My name: {1}", id,
            GetObject().Name());
        return;
    }
    if (!entityToSpawn) {
        Engine::Log::Error("[EnemySpawnerBase]: entityToSpawn is null!! My id: {0} | My name: {1}", id,
                           GetObject().Name());
        return;
    }
    EnemiesStateManager = &registry;
    entityToSpawn->OnDied().Subscribe(*this, [this] { OnEnemyDied(); });
    EnemiesConfig = ServiceLocator::Find<Telvo::Models::ConfigurationsMaster>().enemiesConfig;
    // Taken before the first spawn, because `SpawnEnemy` puts the enemy back here each time.
    _initialPos = entityToSpawn->GetTransform().Position();

    if (registry.IsAlive(id) && SpawnConditionsSatisfied()) {
        SpawnEnemy();
    } else {
        entityToSpawn->GetObject().SetActive(false);
        OnStartWhileEnemyIsDead();
    }
    registry.EnemySpawnedEvt.Subscribe(*this, [this](int enemyId) { OnEnemySpawnedEventListener(enemyId); });
    OnStartInternal();
}

void EnemySpawnerBase::SpawnEnemy() {
    PassiveEnemyPresenterBase& enemy = *entityToSpawn;
    enemy.ResetScale();
    enemy.GetObject().SetActive(true);
    enemy.GetTransform().SetPosition(_initialPos);

    std::vector<StatModifierData> stats = EnemiesConfig->GetEnemyStats(enemyType, damageType, biomeId, category);
    // Without this, the rewards of earlier spawns would pile up and be paid again at the next
    // kill.
    _rewardStats.clear();
    for (const EnemyReward& reward : rewards) {
        _rewardStats.push_back(
            EnemiesConfig->GetEnemyReward(reward.rewardStat, enemyType, reward.rewardDamageType, biomeId, category));
    }
    const SceneName biome = Engine::ParseEnum<SceneName>(GetObject().SceneName()).value_or(SceneName::Undefined);
    // The enemy is set up with the first stat reward alone, or `Null` when there are none; the
    // others are still granted at the death.
    const StatModifierData rewardStat = _rewardStats.empty() ? StatModifierData::Null : _rewardStats.front();
    enemy.Setup(std::move(stats), rewardStat, enemyType, biome).SetupRewardPresenter(RewardWeaponId());
    OnEnemySpawned();
}

// Runs the derived spawner's step first, then pays the stats worked out at the last spawn and the
// weapons straight from `rewards`.
void EnemySpawnerBase::OnEnemyDied() {
    OnEnemyDiedInternal();
    auto& playerStats = ServiceLocator::Find<Telvo::Gameplay::PlayerStatsService>();
    for (const StatModifierData& entry : _rewardStats) {
        // A reward that gives only a weapon may have no stat to add.
        if (entry.statType != StatType::Undefined) {
            playerStats.AddStat(entry);
        }
    }
    auto& loadout = ServiceLocator::Find<Telvo::Project::Base::WeaponLoadoutService>();
    for (const EnemyReward& reward : rewards) {
        if (reward.rewardWeaponId != -1) {
            loadout.CollectNewWeapon(reward.rewardWeaponId, reward.weaponLevel);
        }
    }
    ServiceLocator::Find<Telvo::Project::Base::Analytics::ProgressionEventTrackerService>().EnemyDied();
    ServiceLocator::Find<Telvo::Project::Base::Analytics::GeneralAnalyticsDataTrackerService>().EnemyDied(enemyType);
}

void EnemySpawnerBase::OnEnemySpawnedEventListener(int enemyId) {
    // The event carries the id of whichever enemy was revived, so each spawner picks out its own.
    // The spawn conditions are asked last, and only for a matching id.
    if (GetObject().IsActiveInHierarchy() && enemyId == id && SpawnConditionsSatisfied()) {
        SpawnEnemy();
    }
}

} // namespace Duskar::Core::Combat
