/*
 * Keeps one map of enemy states by spawner id and moves each state between dead and alive.
 * Construction fills the map from the saved record, then from authored templates that the record
 * lacks, and leaves a countdown running for timed deaths and a nightfall handler for night-only
 * ones. A reported death changes its state at once and raises one event; the countdown or
 * nightfall brings the enemy back and raises another. A timed wait is held twice, as seconds that
 * count down in play and as a wall-clock date from which Load works out the seconds again.
 */
#include "Scripts/Core/Combat/Systems/EnemiesStateManagerService.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Routines/Waits.h"
#include "Scripts/Base/PersistentDataPort/IPersistentDataService.h"
#include "Scripts/Core/LightManagement/DayNightCycleService.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/EnemySpawnersDataModel.h"

#include <algorithm>

namespace Duskar::Core::Combat {

using Telvo::Modules::PersistentData::IPersistentDataService;

namespace {

constexpr int Version = 1;
// CountdownLoop takes 1 off a wait per tick, and waits are in seconds, so this must stay one
// second.
constexpr int TickMilliseconds = 1000;
// These ticks are the 100 ns units of the stored dates, not the ticks of the countdown.
constexpr std::int64_t TicksPerSecond = 10'000'000;
/// From 1601-01-01 to 1970-01-01, in 100 ns.
constexpr std::int64_t FileTimeAtUnixEpoch = 116'444'736'000'000'000;

} // namespace

void EnemiesStateManagerService::StoredEnemyState::DeclareFields(Engine::Fields<StoredEnemyState>& fields) {
    // The keys name the values inside saved records, so a changed key no longer matches what was
    // stored under the old one.
    fields.Add("i", &EnemyState::spawnerId)
        .Add("a", &EnemyState::isAlive)
        .Add("t", &EnemyState::reSpawnWaitTime)
        .Add("p", &EnemyState::pos)
        .Add("r", &EnemyState::respawnDateTime)
        .Add("n", &EnemyState::nightOnlyEnemy)
        .Add("b", &EnemyState::isBoss)
        .Add("w", &EnemyState::weaponId);
}

void EnemiesStateManagerService::StoredData::DeclareFields(Engine::Fields<StoredData>& fields) {
    fields.Add("EnemyStates", &StoredData::EnemyStates);
}

std::int64_t EnemiesStateManagerService::ToFileTime(std::chrono::system_clock::time_point time) {
    const auto sinceUnixEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch());
    // Dividing by 100 turns nanoseconds into 100 ns units: one second past 1970 adds 10,000,000 to
    // the offset.
    return FileTimeAtUnixEpoch + sinceUnixEpoch.count() / 100;
}

EnemiesStateManagerService::EnemiesStateManagerService()
    : _enemySpawnersDataModel(ServiceLocator::Find<Telvo::Models::ConfigurationsMaster>().spawnersDataModel) {
    Load();
    // The loop begins with a wait, so the templates have joined the map before it first walks it.
    Run(CountdownLoop());
    AddMissingTemplates();
    LogCounts();
    // Subscribed last, so that a nightfall finds both stored states and templates in the map.
    Telvo::Gameplay::DayNightCycleService::IsDay().Subscribe(*this,
                                                             [this](bool isDay) { DayNightCycleChanged(isDay); });
}

void EnemiesStateManagerService::Load() {
    const auto stored = ServiceLocator::Find<IPersistentDataService>().TryLoad<StoredData>(PKey, Version);
    if (!stored) {
        return;
    }
    const std::int64_t now = ToFileTime(Engine::Time::WallNow());
    for (const auto& [id, entry] : stored->EnemyStates) {
        EnemyState state = entry;
        // The key is the id; an entry that says otherwise was written by something else.
        state.spawnerId = id;
        if (!state.isAlive) {
            // A night-only death has no date, and counts as long past.
            state.respawnDateTime = std::max<std::int64_t>(state.respawnDateTime, 0);
            // Both are at least 0 and below 2^63, so the difference cannot overflow.
            const std::int64_t remaining = state.respawnDateTime - now;
            // The date decides, not the stored seconds, so time spent closed counts. With
            // 25,000,000 units left the wait becomes 2; with half a second left it becomes 0, and
            // the enemy stays dead until the first tick revives it with an event.
            if (remaining <= 0) {
                state.isAlive = true;
                state.reSpawnWaitTime = 0;
            } else {
                state.reSpawnWaitTime = Engine::SaturateToInt(remaining / TicksPerSecond);
            }
        }
        _persistentData.EnemyStates.emplace(id, state);
    }
}

void EnemiesStateManagerService::AddMissingTemplates() {
    // Configurations without a registry have no spawners of their own; stored states still count.
    if (!_enemySpawnersDataModel) {
        return;
    }
    const bool isNight = !Telvo::Gameplay::DayNightCycleService::IsDay().Value();
    for (const EnemyState& reference : _enemySpawnersDataModel->spawnerReferences) {
        // A stored state wins over its template, so later edits to a template do not reach it. Of
        // two templates with the same id, the first is taken.
        if (_persistentData.EnemyStates.contains(reference.spawnerId)) {
            continue;
        }
        EnemyState state;
        state.spawnerId = reference.spawnerId;
        state.pos = reference.pos;
        state.reSpawnWaitTime = reference.reSpawnWaitTime;
        state.nightOnlyEnemy = reference.nightOnlyEnemy;
        state.isBoss = reference.isBoss;
        state.weaponId = reference.weaponId;
        state.respawnDateTime = 0;
        // A night-only enemy that joins by day starts dead. The countdown skips it, so it waits
        // for nightfall.
        state.isAlive = !reference.nightOnlyEnemy || isNight;
        _persistentData.EnemyStates.emplace(state.spawnerId, state);
    }
}

void EnemiesStateManagerService::LogCounts() const {
    const auto& states = _persistentData.EnemyStates;
    const auto bosses = std::ranges::count_if(states, [](const auto& entry) { return entry.second.isBoss; });
    const auto weaponHolders =
        std::ranges::count_if(states, [](const auto& entry) { return entry.second.weaponId > 0; });
    Engine::Log::Info("[EnemiesStateManagerService]: total enemies: {0} | number of bosses: {1} | number of weapons "
                      "holders: {2}",
                      states.size(), bosses, weaponHolders);
}

bool EnemiesStateManagerService::IsSpawnerRegistered(int spawnerId) const {
    return _persistentData.EnemyStates.contains(spawnerId);
}

bool EnemiesStateManagerService::IsAlive(int spawnerId) const {
    const EnemyState* state = Find(spawnerId);
    return state != nullptr && state->isAlive;
}

int EnemiesStateManagerService::GetRemainingTimeToSpawn(int spawnerId) const {
    const EnemyState* state = Find(spawnerId);
    // The alive test is needed because a living enemy can hold a leftover wait: a template's own,
    // or the -1 that nightfall does not clear.
    return state == nullptr || state->isAlive ? 0 : state->reSpawnWaitTime;
}

void EnemiesStateManagerService::TimeBasedEnemyDied(int spawnerId, int spawnTime) {
    EnemyState* state = Find(spawnerId);
    if (state == nullptr) {
        return;
    }
    state->isAlive = false;
    state->reSpawnWaitTime = spawnTime;
    // Widened before multiplying: 300 seconds are 3,000,000,000 units, more than a 32-bit int
    // holds.
    state->respawnDateTime = ToFileTime(Engine::Time::WallNow()) + std::int64_t{spawnTime} * TicksPerSecond;
    // Raised once the state is complete, so a listener that asks IsAlive already gets false.
    EnemyDiedEvt.Raise(spawnerId);
}

void EnemiesStateManagerService::NightCrawlerEnemyDied(int spawnerId) {
    EnemyState* state = Find(spawnerId);
    if (state == nullptr) {
        return;
    }
    state->isAlive = false;
    state->reSpawnWaitTime = -1;
    state->respawnDateTime = -1;
    // The flag keeps the countdown away from this entry. Without it, the wait of -1 would count as
    // spent and the next tick would revive the enemy.
    state->nightOnlyEnemy = true;
    EnemyDiedEvt.Raise(spawnerId);
}

Engine::Task<> EnemiesStateManagerService::CountdownLoop() {
    for (;;) {
        co_await Engine::Milliseconds(TickMilliseconds);
        bool changed = false;
        for (auto& [id, state] : _persistentData.EnemyStates) {
            if (state.isAlive || state.nightOnlyEnemy) {
                continue;
            }
            changed = true;
            // A wait of 2 drops to 1, then to 0, and the third tick revives.
            if (state.reSpawnWaitTime >= 1) {
                --state.reSpawnWaitTime;
            } else {
                state.isAlive = true;
                EnemySpawnedEvt.Raise(id);
            }
        }
        // One write covers all changes of a tick, and with no timed death pending nothing is
        // written.
        if (changed) {
            Save();
        }
    }
}

void EnemiesStateManagerService::DayNightCycleChanged(bool isDay) {
    if (isDay) {
        return;
    }
    for (auto& [id, state] : _persistentData.EnemyStates) {
        // Entries that are still alive are announced too, so a listener must accept the event for
        // a living enemy.
        if (state.nightOnlyEnemy) {
            state.isAlive = true;
            EnemySpawnedEvt.Raise(id);
            Save();
        }
    }
}

void EnemiesStateManagerService::Save() const {
    StoredData stored;
    for (const auto& [id, state] : _persistentData.EnemyStates) {
        stored.EnemyStates.emplace(id, StoredEnemyState{state});
    }
    ServiceLocator::Find<IPersistentDataService>().Save(PKey, stored, Version);
}

// The pointer stays valid while its entry exists, since a std::map does not move entries when
// others are added.
EnemiesStateManagerService::EnemyState* EnemiesStateManagerService::Find(int spawnerId) {
    const auto found = _persistentData.EnemyStates.find(spawnerId);
    return found != _persistentData.EnemyStates.end() ? &found->second : nullptr;
}

const EnemiesStateManagerService::EnemyState* EnemiesStateManagerService::Find(int spawnerId) const {
    const auto found = _persistentData.EnemyStates.find(spawnerId);
    return found != _persistentData.EnemyStates.end() ? &found->second : nullptr;
}

} // namespace Duskar::Core::Combat
