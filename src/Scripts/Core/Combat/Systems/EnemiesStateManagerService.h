#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Routines/Task.h"
#include "Scripts/Base/Services.h"
#include "Scripts/Core/Combat/EnemyState.h"

#include <chrono>
#include <map>

namespace Duskar::Configs {
class EnemySpawnersDataModel;
}

namespace Duskar::Core::Combat {

/// Whether each spawner's enemy lives, for the whole world, also for scenes that are not loaded. Spawners report
/// deaths here and bring their enemy back when told; gates, the mini-map and the blood hunt only listen and ask.
///
/// Made once by the start-up, after the weapon loadout; its once-a-second countdown and its nightfall handler last for
/// the launch. A launch takes the time spent closed off every stored wait (a passed date revives at once, with no
/// event) and revives every night-only enemy; templates that the record lacks join it. Waits run in game time, so
/// nothing advances while the app is suspended. The record is saved on each tick that changes a state and once per
/// night-only entry at nightfall, never by a reported death alone.
class EnemiesStateManagerService : public Engine::Object, public Service {
public:
    using EnemyState = Combat::EnemyState;
    using EnemyStatesMap = std::map<int, EnemyState>;

    static constexpr const char* PKey = "EnemiesStateManagerService";

    EnemiesStateManagerService();

    /// Raised with the spawner id at each reported death.
    Engine::Event<int> EnemyDiedEvt;
    /// Raised with the spawner id when a wait is spent, and for every night-only entry at nightfall.
    Engine::Event<int> EnemySpawnedEvt;

    /// The live map. Listeners may change states, never add or remove entries.
    EnemyStatesMap& EnemyStates() { return _persistentData.EnemyStates; }
    bool IsSpawnerRegistered(int spawnerId) const;
    /// False for an id that is not registered.
    bool IsAlive(int spawnerId) const;
    /// 0 when alive or not registered, else the whole seconds left (-1 for a night-only death).
    int GetRemainingTimeToSpawn(int spawnerId) const;
    /// `spawnTime` is the wait in whole seconds; it comes back on the (spawnTime + 1)-th tick.
    void TimeBasedEnemyDied(int spawnerId, int spawnTime);
    /// Dead until the next nightfall or launch.
    void NightCrawlerEnemyDied(int spawnerId);

    /// 100 ns intervals since 1601-01-01 UTC.
    static std::int64_t ToFileTime(std::chrono::system_clock::time_point time);

private:
    /// The record's shape: short keys, and no names.
    struct StoredEnemyState : EnemyState {
        static void DeclareFields(Engine::Fields<StoredEnemyState>& fields);
    };

    struct PersistentData {
        EnemyStatesMap EnemyStates; // NOLINT(readability-identifier-naming): the record's member
    };

    struct StoredData {
        static void DeclareFields(Engine::Fields<StoredData>& fields);

        std::map<int, StoredEnemyState> EnemyStates; // NOLINT(readability-identifier-naming): the record's member
    };

    void Load();
    void AddMissingTemplates();
    void LogCounts() const;
    Engine::Task<> CountdownLoop();
    void DayNightCycleChanged(bool isDay);
    void Save() const;
    EnemyState* Find(int spawnerId);
    const EnemyState* Find(int spawnerId) const;

    /// The authored templates; unset in configurations without spawners.
    Engine::Handle<Configs::EnemySpawnersDataModel> _enemySpawnersDataModel;
    PersistentData _persistentData;
};

} // namespace Duskar::Core::Combat
