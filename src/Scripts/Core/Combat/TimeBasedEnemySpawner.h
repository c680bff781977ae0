#pragma once

#include "Scripts/Core/Combat/EnemySpawnerBase.h"
#include "Scripts/Core/Combat/EnemySpawnerTimerPresenter.h"

namespace Duskar::Core::Combat {

/// A spawner whose enemy comes back after a wait, with a countdown over the spot while it is away. The wait is drawn
/// once when the spawner starts, so two spawners of one kind seldom come back together.
class TimeBasedEnemySpawner final : public EnemySpawnerBase {
public:
    static void DeclareFields(Engine::Fields<TimeBasedEnemySpawner>& fields);

    /// The whole seconds from a kill to the enemy's return.
    int CooldownAfterKill() const { return _cooldownAfterKill; }

private:
    void OnStartWhileEnemyIsDead() override;
    void OnStartInternal() override;
    void OnEnemyDiedInternal() override;
    void OnEnemySpawned() override;
    void ShowTimer(int seconds);

    Engine::Handle<EnemySpawnerTimerPresenter> timer;
    int _cooldownAfterKill = 0;
};

} // namespace Duskar::Core::Combat
