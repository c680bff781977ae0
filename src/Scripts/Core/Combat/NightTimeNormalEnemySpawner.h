#pragma once

#include "Scripts/Core/Combat/EnemySpawnerBase.h"

namespace Duskar::Core::Combat {

/// A spawner whose enemy lives only at night: hidden by day, shown at nightfall, and, once killed, gone until the next
/// nightfall, also when its scene is loaded again that night. The registry revives it at nightfall before this
/// spawner hears of the night, and at every launch.
class NightTimeNormalEnemySpawner : public EnemySpawnerBase {
protected:
    void OnStartInternal() override;
    void OnEnemyDiedInternal() override;
    /// By day only: the night's spawning is this spawner's own, on the day flag, not the registry's event.
    bool SpawnConditionsSatisfied() override;

private:
    void OnStartWhileEnemyIsDead() override {}
    void OnEnemySpawned() override {}
    void OnDayValueChanged(bool isDay);
};

} // namespace Duskar::Core::Combat
