/*
 * Joins a spawner's countdown display to the enemy state service: a death starts both with the
 * same number of seconds, and the enemy's return hides the display.
 */
#include "Scripts/Core/Combat/TimeBasedEnemySpawner.h"

#include "Engine/Math/Numbers.h"
#include "Scripts/Core/Combat/Systems/EnemiesStateManagerService.h"
#include "Scripts/Models/EnemiesConfig.h"

namespace Duskar::Core::Combat {

void TimeBasedEnemySpawner::DeclareFields(Engine::Fields<TimeBasedEnemySpawner>& fields) {
    fields.Inherit<EnemySpawnerBase>().Add("timer", &TimeBasedEnemySpawner::timer);
}

void TimeBasedEnemySpawner::OnStartInternal() {
    // Until this has run the cooldown is 0, so it must come before the first death.
    _cooldownAfterKill = Engine::TruncateToInt(EnemiesConfig->GetRespawnCooldown(enemyType, biomeId));
}

void TimeBasedEnemySpawner::OnStartWhileEnemyIsDead() {
    // Shows what is left of a wait already under way, not the full cooldown.
    ShowTimer(EnemiesStateManager->GetRemainingTimeToSpawn(id));
}

void TimeBasedEnemySpawner::OnEnemyDiedInternal() {
    ShowTimer(_cooldownAfterKill);
    EnemiesStateManager->TimeBasedEnemyDied(id, _cooldownAfterKill);
}

void TimeBasedEnemySpawner::OnEnemySpawned() {
    if (timer) {
        timer->GetObject().SetActive(false);
    }
}

void TimeBasedEnemySpawner::ShowTimer(int seconds) {
    if (timer) {
        timer->GetObject().SetActive(true);
        timer->Setup(seconds);
    }
}

} // namespace Duskar::Core::Combat
