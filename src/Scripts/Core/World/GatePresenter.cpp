/*
 * Opens a gate once its guardian enemy is dead and remembers that in a record keyed by the gate
 * id. At start the gate opens quietly, unlocks at once or begins to listen, depending on the
 * record and the guardian's state. An unlock saves first, then frees the way and queues a shot on
 * the task executor. The shot starts a separate door routine, which loads the scene behind, swings
 * the doors, switches the camera off and unloads the scene. These coroutines are static and take a
 * handle, since the gate may be unloaded at any wait.
 */
#include "Scripts/Core/World/GatePresenter.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/LaunchStatic.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Tweening/Tween.h"
#include "Scripts/Base/PersistentDataPort/IPersistentDataService.h"
#include "Scripts/Base/Services/TaskExecutorService.h"
#include "Scripts/Core/Combat/Systems/EnemiesStateManagerService.h"
#include "Scripts/Core/Map/SceneStreamingManagerService.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace Duskar::Core::World {

using Telvo::Modules::PersistentData::IPersistentDataService;

namespace {

/// One guardian listener for each gate id, for the launch: a gate that starts again replaces the listener of its
/// earlier copy, whose work would be the same.
struct GuardianListeners {
    std::map<int, Engine::Subscription> byGateId;

    // Ends the subscription before erasing its entry; an id without a listener is ignored.
    void End(int gateId) {
        if (const auto found = byGateId.find(gateId); found != byGateId.end()) {
            found->second.End();
            byGateId.erase(found);
        }
    }
};

} // namespace

void GatePresenter::PersistentData::DeclareFields(Engine::Fields<PersistentData>& fields) {
    fields.Add("isUnlocked", &PersistentData::isUnlocked);
}

void GatePresenter::DeclareFields(Engine::Fields<GatePresenter>& fields) {
    fields.Add("gateId", &GatePresenter::gateId)
        .Add("enemyIdToCheckForUnlock", &GatePresenter::enemyIdToCheckForUnlock)
        .Add("sceneToGo", &GatePresenter::sceneToGo)
        .Add("leftGate", &GatePresenter::leftGate)
        .Add("rightGate", &GatePresenter::rightGate)
        .Add("col", &GatePresenter::col)
        .Add("unlockCamera", &GatePresenter::unlockCamera)
        .Add("glowingRunes", &GatePresenter::glowingRunes);
}

// Gate 7 gets the key "GatePresenter_7". Gates that share an id share one record, so one unlock
// would open them all at their next start.
std::string GatePresenter::PKey(int gateId) {
    return Engine::Format("GatePresenter_{0}", gateId);
}

// The order of the checks matters: a stored unlock must win before the guardian is looked at, or a
// guardian that is alive again would keep an opened gate shut.
void GatePresenter::OnStart() {
    if (auto stored = ServiceLocator::Find<IPersistentDataService>().TryLoad<PersistentData>(PKey(), RecordVersion)) {
        _persistentData = *stored;
    }
    if (_persistentData.isUnlocked) {
        PlayOpenAnimation(false);
        return;
    }
    // -1 means no guardian: the gate stays shut until UnlockGate is called from elsewhere.
    if (enemyIdToCheckForUnlock == -1) {
        return;
    }
    // The guardian is dead but no unlock is on record, so no death event can be waited for; the
    // gate unlocks now, with its camera shot.
    if (!ServiceLocator::Find<Combat::EnemiesStateManagerService>().IsAlive(enemyIdToCheckForUnlock)) {
        UnlockGate();
        return;
    }
    ListenForGuardian();
}

void GatePresenter::ListenForGuardian() {
    auto& listeners = Engine::LaunchStatic<GuardianListeners>();
    listeners.End(gateId);
    // The id and the guardian are copied into the handler because it can run after the gate is
    // gone, when the handle is empty and no member can be read.
    const auto handler = [gate = Engine::Handle(*this), id = gateId, guardian = enemyIdToCheckForUnlock](int enemyId) {
        if (enemyId != guardian) {
            return;
        }
        Engine::LaunchStatic<GuardianListeners>().End(id);
        if (gate) {
            gate->EnemyDied(enemyId);
        } else {
            // No gate is left to animate, so only the record changes; the next start of the gate
            // reads it and opens without a shot.
            RecordUnlock(id);
        }
    };
    listeners.byGateId[gateId] =
        ServiceLocator::Find<Combat::EnemiesStateManagerService>().EnemyDiedEvt.Subscribe(handler);
}

void GatePresenter::EnemyDied(int enemyId) {
    if (enemyId == enemyIdToCheckForUnlock && !_persistentData.isUnlocked) {
        UnlockGate();
    }
}

void GatePresenter::UnlockGate() {
    _persistentData.isUnlocked = true;
    // Saved before the animation, so leaving the game while the shot is queued or running loses
    // only the shot, not the unlock.
    ServiceLocator::Find<IPersistentDataService>().Save(PKey(), _persistentData, RecordVersion);
    PlayOpenAnimation(true);
}

void GatePresenter::RecordUnlock(int gateId) {
    auto& store = ServiceLocator::Find<IPersistentDataService>();
    // A gate that was never saved has no record, so a default one is filled in and stored.
    PersistentData record = store.TryLoad<PersistentData>(PKey(gateId), RecordVersion).value_or(PersistentData{});
    record.isUnlocked = true;
    store.Save(PKey(gateId), record, RecordVersion);
}

void GatePresenter::PlayOpenAnimation(bool withCamera) {
    // The way is free from here on, even if the queued shot has to wait for other tasks.
    col->SetEnabled(false);
    if (!withCamera) {
        SwingDoors();
        return;
    }
    // Only a function is queued; it makes the shot's task when the executor calls it. The gate can
    // be unloaded in between, so the function holds a handle and OpeningShot checks it first.
    ServiceLocator::Find<Telvo::Meta::TaskExecutorService>().Register(
        [gate = Engine::Handle(*this)] { return OpeningShot(gate); }, std::numeric_limits<int>::max());
}

void GatePresenter::SwingDoors() {
    for (const auto& runes : glowingRunes) {
        if (runes) {
            runes->SetActive(false);
        }
    }
    // The angles are mirrored, so the two doors turn in opposite directions, to 140 and -140
    // degrees.
    Engine::Tween::LocalRotation(leftGate, {0, DoorsOpenAngle, 0}, DoorsSeconds);
    Engine::Tween::LocalRotation(rightGate, {0, -DoorsOpenAngle, 0}, DoorsSeconds);
}

Engine::Task<> GatePresenter::OpeningShot(Engine::Handle<GatePresenter> gate) {
    if (!gate) {
        co_return; // unloaded while the shot waited its turn: nothing to show, nothing to hold
    }
    const Engine::Handle<Engine::SceneObject> camera = gate->unlockCamera;
    if (camera) {
        camera->SetActive(true);
    }
    // Launched on its own and not awaited, because it runs for 3500 ms while the executor is held
    // for only 2500 ms. The camera and scene are passed along, so they can be released without the
    // gate.
    Engine::Launch(DoorRoutine(gate, camera, gate->sceneToGo));
    co_await WaitWhileStanding(gate, ShotMilliseconds);
}

// Counted from the start of the shot: the doors begin to swing at 1500 ms and need one second, the
// camera goes off at 2500 ms, as they finish, and the scene is released at 3500 ms. If the gate
// disappears, the remaining waits end or are skipped, but the camera and scene steps still run, so
// the load keeps its matching unload.
Engine::Task<> GatePresenter::DoorRoutine(Engine::Handle<GatePresenter> gate,
                                          Engine::Handle<Engine::SceneObject> camera,
                                          ::Project::Base::SceneName scene) {
    ServiceLocator::Find<SceneStreamingManagerService>().LoadTempScene(scene);
    bool standing = co_await WaitWhileStanding(gate, DoorsStartMilliseconds);
    if (standing) {
        gate->SwingDoors();
        standing = co_await WaitWhileStanding(gate, ShotMilliseconds - DoorsStartMilliseconds);
    }
    if (camera) {
        camera->SetActive(false);
    }
    if (standing) {
        co_await WaitWhileStanding(gate, SceneReleaseMilliseconds - ShotMilliseconds);
    }
    ServiceLocator::Find<SceneStreamingManagerService>().UnloadTempScene(scene);
}

// The condition is tested again until the time is reached or the handle is empty. Dividing by
// 1000.0 keeps the fraction: 1500 gives 1.5 seconds, where whole-number division would give 1.
Engine::Task<bool> GatePresenter::WaitWhileStanding(Engine::Handle<GatePresenter> gate, int milliseconds) {
    // Half a microsecond of slack, as game time is whole nanoseconds read here as seconds.
    const double end = Engine::Time::Now() + (milliseconds / 1000.0) - 5e-7;
    co_await Engine::Until([gate, end] { return !gate || Engine::Time::Now() >= end; });
    co_return static_cast<bool>(gate);
}

// Works in two passes, as the largest id must be known before any is given out; otherwise a new id
// could equal one further down the list. Ids 3, 3, 0 become 3, 4, 5, and the result is 2. A
// changed id also changes the record key, so that gate no longer reads what was saved under its
// old id.
int GatePresenter::SetUniqueIdsForGates() {
    Engine::Log::Info("Setting GatePresenter IDs...");
    const std::vector<Engine::Handle<GatePresenter>> gates = Engine::FindComponents<GatePresenter>();
    int largest = 0;
    for (const auto& gate : gates) {
        largest = std::max(largest, gate->gateId);
    }
    std::set<int> seen;
    int changed = 0;
    for (const auto& gate : gates) {
        // The test for an id above 0 comes first, so 0 and negative ids never enter the set.
        // insert reports false for an id already seen, which sends the later gate on to get a new
        // one. New ids need no entry, being larger than all those found.
        if (gate->gateId > 0 && seen.insert(gate->gateId).second) {
            continue;
        }
        gate->gateId = ++largest;
        ++changed;
        Engine::Log::Info("Assigned ID {0} to {1}", gate->gateId, gate->GetObject().Name());
    }
    Engine::Log::Info("GatePresenter ID assignment complete.");
    return changed;
}

} // namespace Duskar::Core::World
