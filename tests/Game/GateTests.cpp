/*
 * Runs the whole game and follows a gate from the death of its guardian to open doors. The fixture
 * reports a death to the enemy registry without a fight; the unlock is saved and the way freed at
 * once, while the camera shot waits its turn in the task executor and keeps the area behind loaded
 * until shortly after the doors rest. Other tests unload a gate before or during its shot, walk
 * the hero against it, and number gates that share an id.
 */
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Base/Services/TaskExecutorService.h"
#include "Scripts/Core/Combat/Systems/EnemiesStateManagerService.h"
#include "Scripts/Core/Map/SceneStreamingManagerService.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Scripts/Core/World/GatePresenter.h"
#include "Support/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Duskar::Core::Combat::EnemiesStateManagerService;
using Duskar::Core::World::GatePresenter;
using Duskar::Core::World::SceneStreamingManagerService;
using Project::Base::SceneName;

/// The real game with the first area's gate, a small area in place of the one behind it, and a yard of test gates
/// far from the hero that a test may load: two with the stags of the first area as guardians and one with none.
class Gates : public GameTest {
protected:
    void SetUp() override {
        WithoutEnemies();
        Author("Scenes/Scene_2.json", R"({"$type": "Scene", "objects": [
            {"name": "Context", "components": {"SceneContextBase": {"sceneName": "Scene_2", "spawnPoint": "@Spawn point"}},
             "children": [{"name": "Spawn point"}]}]})");
        Author("Scenes/GateYard.json", R"({"$type": "Scene", "objects": [
            {"template": "Templates/World/Gate", "name": "First", "position": [0, 0, -300],
             "components": {"GatePresenter": {"gateId": 7, "enemyIdToCheckForUnlock": 101, "sceneToGo": "Scene_2"}}},
            {"template": "Templates/World/Gate", "name": "Second", "position": [20, 0, -300],
             "components": {"GatePresenter": {"gateId": 8, "enemyIdToCheckForUnlock": 102, "sceneToGo": "Scene_2"}}},
            {"template": "Templates/World/Gate", "name": "Unguarded", "position": [40, 0, -300],
             "components": {"GatePresenter": {"gateId": 9, "sceneToGo": "Scene_2"}}}]})");
        LaunchWith();
        // The hero is looked up only once Initializer is gone, because Hero() dereferences what it
        // finds; inactive objects count, since the wait is for it to become active.
        StepUntil([] { return !Scenes::IsLoaded("Initializer") && Hero().GetObject().IsActiveInHierarchy(); });
        StepSeconds(1);
    }

    static Telvo::Gameplay::PlayerCharacterPresenter& Hero() {
        return *FindComponent<Telvo::Gameplay::PlayerCharacterPresenter>(Inactive::Include);
    }
    static EnemiesStateManagerService& Registry() { return ServiceLocator::Find<EnemiesStateManagerService>(); }
    static SceneStreamingManagerService& Streaming() { return ServiceLocator::Find<SceneStreamingManagerService>(); }
    static Telvo::Meta::TaskExecutorService& Executor() {
        return ServiceLocator::Find<Telvo::Meta::TaskExecutorService>();
    }
    // The spawner id is matched with a gate's enemyIdToCheckForUnlock: 101 opens gate 7, 102 gate
    // 8 and 109 the first area's gate 1.
    static void Kill(int spawnerId) { Registry().TimeBasedEnemyDied(spawnerId, 600); }

    // Finds loaded gates only and throws for others, so a test must not ask about a gate after
    // unloading its scene; Record still works then.
    static GatePresenter& Gate(int id) {
        for (const auto& gate : FindComponents<GatePresenter>(Inactive::Include)) {
            if (gate->GateId() == id) {
                return *gate;
            }
        }
        throw std::runtime_error("no such gate");
    }
    static SceneObject& Part(int id, std::string_view path) { return *Gate(id).GetObject().FindChild(path); }
    static bool Blocks(int id) { return Gate(id).GetObject().GetComponent<BoxCollider>()->IsEnabled(); }
    static bool Filming(int id) { return Part(id, "Unlock camera").IsActiveSelf(); }
    static bool RunesGlow(int id) { return Part(id, "Left door/Runes").IsActiveSelf(); }
    /// How far a door has turned from shut towards its open angle, from 0 to 1.
    static float Swung(int id, std::string_view door) {
        // Compares directions instead of Euler angles. The share is not linear in the angle: a
        // door at 70 of 140 degrees gives 1 - 1.147 / 1.879 = 0.39.
        const Vec3 along = Part(id, door).GetTransform().LocalRotation() * Vec3{1, 0, 0};
        const Vec3 open = FromEuler({0, door == "Left door" ? 140.0F : -140.0F, 0}) * Vec3{1, 0, 0};
        return 1 - (Distance(along, open) / Distance(Vec3{1, 0, 0}, open));
    }
    // The key is made from the id alone, so the record can be read while the gate is not loaded.
    std::string Record(int id) { return Save().Read(GatePresenter::PKey(id) + "_v1"); }
    bool HoldsSceneBehind() const { return Streaming().IsLoaded(SceneName::Scene_2); }

    void LoadYard() {
        LoadScene("GateYard", true);
        Step();
    }

    static Task<> Hold(float seconds) { co_await Engine::Seconds(seconds); }
    static Task<> Note(double* startedAt) {
        *startedAt = Time::Now();
        co_return;
    }

    /// Holds the executor for that long with a sequence of its own.
    static void Occupy(float seconds) {
        // The executor gets a function that makes the task, not a running task. Hold takes the
        // seconds by value, so they live on in the coroutine after the lambda returns.
        Executor().Register([seconds] { return Hold(seconds); }, 0);
    }
    /// Queues a marker behind whatever is queued, which notes when it starts.
    void QueueMarker() {
        Executor().Register([this] { return Note(&markerStarted); });
    }

    // Stays negative until the marker has run; a test loops on that.
    double markerStarted = -1;
};

TEST_F(Gates, TheGuardiansDeathUnlocksTheGateAndPlaysItsShotOnceHoldingTheAreaBehindItTillTheDoorsRest) {
    EXPECT_TRUE(Blocks(1));
    EXPECT_TRUE(RunesGlow(1));
    EXPECT_FALSE(Filming(1));
    EXPECT_EQ(Record(1), "");

    Kill(109);
    // Saved and freed within the call, before a single frame has passed, so an unload during the
    // shot cannot lose the unlock.
    EXPECT_EQ(Record(1), R"({"isUnlocked":true})");
    EXPECT_FALSE(Blocks(1)) << "the way is free before the shot";
    Step(2);
    EXPECT_TRUE(Filming(1));

    // The shot in order, from the death: the camera within two frames, the area by 1.4 s with the
    // doors still shut, doors turning and runes out by 2 s, doors at rest by 2.6 s, and the area
    // let go by 3.9 s.
    StepSeconds(1.4F);
    EXPECT_TRUE(HoldsSceneBehind()) << "loaded so that it shows through the doors";
    EXPECT_FLOAT_EQ(Swung(1, "Left door"), 0);
    EXPECT_TRUE(RunesGlow(1));
    StepSeconds(0.6F);
    EXPECT_GT(Swung(1, "Left door"), 0.2F);
    EXPECT_LT(Swung(1, "Left door"), 0.99F);
    EXPECT_FALSE(RunesGlow(1));
    StepSeconds(0.6F);
    EXPECT_NEAR(Swung(1, "Left door"), 1, 1e-3);
    EXPECT_NEAR(Swung(1, "Right door"), 1, 1e-3);
    EXPECT_FALSE(Filming(1));
    EXPECT_TRUE(HoldsSceneBehind());
    StepSeconds(1.3F);
    EXPECT_FALSE(HoldsSceneBehind());

    // The guardian comes back and falls again: the open gate takes no notice.
    Registry().EnemyDiedEvt.Raise(109);
    // Looked at each frame, since a shot that came and went would not show at the end.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        ASSERT_FALSE(Filming(1));
    }
    EXPECT_FALSE(HoldsSceneBehind());
}

TEST_F(Gates, AGateUnloadedBeforeItsGuardianDiesRecordsTheUnlockAndOpensWithoutAShotWhenItComesBack) {
    // With the scene gone there is no gate object to hear of the death, yet the unlock must still
    // reach the save.
    Scenes::Unload("Scene_1");
    Step(2);
    Kill(109);
    EXPECT_EQ(Record(1), R"({"isUnlocked":true})");

    LoadScene("Scene_1", true);
    EXPECT_FALSE(Blocks(1));
    for (int frame = 0; frame < 70; ++frame) {
        Step();
        ASSERT_FALSE(Filming(1));
    }
    EXPECT_NEAR(Swung(1, "Left door"), 1, 1e-3) << "in one second";
    EXPECT_NEAR(Swung(1, "Right door"), 1, 1e-3);
    EXPECT_FALSE(RunesGlow(1));
    EXPECT_FALSE(HoldsSceneBehind());
}

TEST_F(Gates, ShotsOfTwoGatesRunOneAfterTheOtherAndAGateWithoutGuardianStaysShutUnrecorded) {
    LoadYard();
    Kill(101);
    Kill(102);
    // A shot lasts about 2.6 s: at 1 s the first runs, at 3 s the second, and at 5.5 s both are
    // over.
    StepSeconds(1);
    EXPECT_TRUE(Filming(7));
    EXPECT_FALSE(Filming(8));
    StepSeconds(2);
    EXPECT_FALSE(Filming(7));
    EXPECT_TRUE(Filming(8));
    EXPECT_FALSE(Blocks(8)) << "free at once, whenever its shot comes";
    StepSeconds(2.5F);
    EXPECT_FALSE(Filming(8));
    EXPECT_NEAR(Swung(8, "Left door"), 1, 1e-3);

    EXPECT_TRUE(Blocks(9));
    EXPECT_NEAR(Swung(9, "Left door"), 0, 1e-3);
    EXPECT_EQ(Record(9), "");
}

TEST_F(Gates, AGateUnloadedDuringItsShotFreesTheExecutorAndTheAreaAtOnce) {
    LoadYard();
    Kill(101);
    StepSeconds(1);
    ASSERT_TRUE(Filming(7));
    ASSERT_TRUE(HoldsSceneBehind());

    Scenes::Unload("GateYard");
    const double unloaded = Time::Now();
    QueueMarker();
    StepSeconds(0.5F);
    EXPECT_GE(markerStarted, unloaded);
    // The shot had over a second left, so a marker this early proves that the unload ended it and
    // the executor did not wait it out.
    EXPECT_LT(markerStarted, unloaded + 0.1);
    EXPECT_FALSE(HoldsSceneBehind());
    EXPECT_EQ(Record(7), R"({"isUnlocked":true})");
}

TEST_F(Gates, AGateUnloadedBeforeItsQueuedShotBeginsNeverHoldsTheExecutorOrTheArea) {
    LoadYard();
    const double occupied = Time::Now();
    Occupy(2);
    // Lets the occupying sequence begin, so the order in the executor is that one, the shot, the
    // marker.
    Step(3);
    Kill(101);
    QueueMarker();
    Scenes::Unload("GateYard");
    double heldAt = -1;
    for (int frame = 0; frame < 200 && markerStarted < 0; ++frame) {
        Step();
        if (HoldsSceneBehind()) {
            heldAt = Time::Now();
        }
    }
    // A marker that never ran is still -1 and fails here; a shot in between would add about 2.6 s
    // and break the upper bound.
    EXPECT_GE(markerStarted - occupied, 2);
    EXPECT_LT(markerStarted - occupied, 2.25) << "right after the sequence ahead of the shot, with no shot between";
    EXPECT_EQ(heldAt, -1);
    EXPECT_EQ(Record(7), R"({"isUnlocked":true})");
}

TEST_F(Gates, AShutGateCannotBeWalkedAroundAndAnOpenOneLetsTheHeroThrough) {
    const auto walk = [this](const std::vector<InputControl>& keys, float x) {
        Hero().Spawn({x, 0, 87});
        Step();
        for (const InputControl key : keys) {
            Post(ControlChanged{key, true});
        }
        // The farthest point counts, not the last, so a hero who slips past and comes back is
        // still caught.
        float northmost = 0;
        for (int frame = 0; frame < 240; ++frame) {
            Step();
            northmost = std::max(northmost, Hero().GetTransform().Position().z);
        }
        for (const InputControl key : keys) {
            Post(ControlChanged{key, false});
        }
        Step();
        return northmost;
    };
    using enum InputControl;
    const std::vector<std::pair<std::vector<InputControl>, float>> tries = {
        {{W}, 0}, {{W, A}, -3}, {{W, D}, 3}, {{W, A}, 3}, {{W, D}, -3}};
    for (const auto& [keys, x] : tries) {
        EXPECT_LT(walk(keys, x), 91.4F) << "from x " << x << " with " << keys.size() << " keys";
    }

    Kill(109);
    StepSeconds(3);
    EXPECT_GT(walk({InputControl::W}, 0), 95);
}

TEST_F(Gates, TheAuthoringPassKeepsTheFirstOfTwoGatesThatShareAnIdAndNumbersTheOthersAboveTheLargest) {
    Author("Scenes/GateIds.json", R"({"$type": "Scene", "objects": [
        {"template": "Templates/World/Gate", "name": "Keeps", "position": [0, 0, -400],
         "components": {"GatePresenter": {"gateId": 5}}},
        {"template": "Templates/World/Gate", "name": "Repeats", "position": [20, 0, -400],
         "components": {"GatePresenter": {"gateId": 5}}},
        {"template": "Templates/World/Gate", "name": "Unnumbered", "position": [40, 0, -400]}]})");
    LoadScene("GateIds", true);
    // Drops the lines from loading, so that only those of the pass are compared.
    Log().TakeLines();

    // The largest id loaded is 5, so the new ones are 6 and 7. The first area's gate keeps 1,
    // since only repeats and gates without a number change.
    EXPECT_EQ(GatePresenter::SetUniqueIdsForGates(), 2);
    EXPECT_THAT(Log().TakeLines(), ElementsAre("Setting GatePresenter IDs...", "Assigned ID 6 to Repeats",
                                               "Assigned ID 7 to Unnumbered", "GatePresenter ID assignment complete."));
    EXPECT_EQ(Gate(1).GetObject().Name(), "North gate");
    EXPECT_EQ(Gate(5).GetObject().Name(), "Keeps");
    EXPECT_EQ(GatePresenter::SetUniqueIdsForGates(), 0) << "a second pass changes nothing";
}

} // namespace
} // namespace Testing
