#pragma once

#include "Engine/Json/Codec.h"

namespace Duskar::Core::Combat {

/// One spawner's enemy, whether or not its scene is loaded.
struct EnemyState {
    /// As authored in the spawner registry.
    static void DeclareFields(Engine::Fields<EnemyState>& fields) {
        fields.Add("spawnerId", &EnemyState::spawnerId)
            .Add("isAlive", &EnemyState::isAlive)
            .Add("reSpawnWaitTime", &EnemyState::reSpawnWaitTime)
            .Add("pos", &EnemyState::pos)
            .Add("respawnDateTime", &EnemyState::respawnDateTime)
            .Add("nightOnlyEnemy", &EnemyState::nightOnlyEnemy)
            .Add("isBoss", &EnemyState::isBoss)
            .Add("weaponId", &EnemyState::weaponId)
            .Add("spawnerName", &EnemyState::spawnerName)
            .Add("spawnerScene", &EnemyState::spawnerScene);
    }

    int spawnerId = 0;
    bool isAlive = false;
    /// While a timed enemy is dead, the whole seconds before it comes back.
    int reSpawnWaitTime = 0;
    Engine::Vec3 pos;
    /// When a timed enemy is due, in 100 ns since 1601-01-01 UTC; 0 when never set.
    std::int64_t respawnDateTime = 0;
    bool nightOnlyEnemy = false;
    bool isBoss = false;
    /// The weapon that it rewards; -1 for none.
    int weaponId = -1;
    std::string spawnerName;
    std::string spawnerScene;
};

} // namespace Duskar::Core::Combat
