#pragma once

#include "Engine/Routines/Task.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Base/SceneManagement/SceneName.h"

#include <string>
#include <vector>

namespace Engine {
class Collider;
}

namespace Duskar::Core::World {

/// A pair of doors that stays shut until its guardian, one enemy spawner of the world, is dead. At the guardian's
/// death the gate records that it is unlocked and queues a short camera shot of the doors swinging open on the task
/// executor, so that the shot never overlaps another queued sequence; the scene behind the gate is held loaded during
/// the shot so that it can be seen through the doors. A gate whose record says unlocked opens at start, with no shot.
///
/// Lifetime: the guardian listener outlives the gate, so a gate whose scene was unloaded before its guardian died
/// still records the unlock and opens when its scene comes back; each gate id keeps one listener, however often its
/// scene loads, and drops it once the gate is unlocked, so later deaths of a guardian that came back are ignored.
/// The shot and the door routine hold their own data: a gate unloaded before or during its shot frees the executor,
/// switches its camera off and releases the scene it holds.
class GatePresenter final : public Engine::Component {
public:
    /// The gate's record.
    struct PersistentData {
        static void DeclareFields(Engine::Fields<PersistentData>& fields);

        bool isUnlocked = false;
    };

    static void DeclareFields(Engine::Fields<GatePresenter>& fields);

    static constexpr int RecordVersion = 1;
    /// How long the executor is held, and when the doors swing and the camera and the scene are let go, counted from
    /// the start of the shot.
    static constexpr int ShotMilliseconds = 2500;
    static constexpr int DoorsStartMilliseconds = 1500;
    static constexpr int SceneReleaseMilliseconds = 3500;
    static constexpr float DoorsSeconds = 1;
    static constexpr float DoorsOpenAngle = 140;

    static std::string PKey(int gateId);
    std::string PKey() const { return PKey(gateId); }
    int GateId() const { return gateId; }
    bool IsUnlocked() const { return _persistentData.isUnlocked; }

    /// Records the unlock and opens the gate with its camera shot.
    void UnlockGate();
    /// The guardian listener's work while the gate exists: other ids are ignored, and so is a guardian's death once
    /// the gate is unlocked.
    void EnemyDied(int enemyId);
    /// Frees the way at once, then swings the doors, at once or inside the queued camera shot.
    void PlayOpenAnimation(bool withCamera);

    /// Authoring: gives every active gate of the loaded scenes an id above 0 that no other gate has. The first gate
    /// with an id keeps it; the others get the largest id found plus one, counted on. Returns how many it changed.
    static int SetUniqueIdsForGates();

private:
    void OnStart() override;
    void ListenForGuardian();
    void SwingDoors();

    static void RecordUnlock(int gateId);
    static Engine::Task<> OpeningShot(Engine::Handle<GatePresenter> gate);
    static Engine::Task<> DoorRoutine(Engine::Handle<GatePresenter> gate, Engine::Handle<Engine::SceneObject> camera,
                                      ::Project::Base::SceneName scene);
    /// Waits that long, or until the gate is gone; says whether it still stands.
    static Engine::Task<bool> WaitWhileStanding(Engine::Handle<GatePresenter> gate, int milliseconds);

    int gateId = 0;
    int enemyIdToCheckForUnlock = -1;
    ::Project::Base::SceneName sceneToGo = ::Project::Base::SceneName::Undefined;
    Engine::Handle<Engine::Transform> leftGate;
    Engine::Handle<Engine::Transform> rightGate;
    Engine::Handle<Engine::Collider> col;
    Engine::Handle<Engine::SceneObject> unlockCamera;
    /// Shown while the gate is shut; they go dark as the doors begin to swing.
    std::vector<Engine::Handle<Engine::SceneObject>> glowingRunes;
    PersistentData _persistentData;
};

} // namespace Duskar::Core::World
