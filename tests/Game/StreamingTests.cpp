/*
 * Moves the hero through a world of areas and checks which scenes streaming loads and unloads
 * around it. The main fixture writes three small areas, a yard outside the world and the table
 * that links them, then launches the game and records each area that streaming reports as entered.
 * A test places the hero, lets time pass and compares the number of copies of each scene with what
 * the node and its regions ask for. Counting copies, and not just asking whether a scene is
 * loaded, is what exposes a scene loaded twice. A derived fixture starts in the yard, and the last
 * test uses the world as authored.
 */
#include "Engine/Core/Format.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Base/SceneManagement/SceneContextBase.h"
#include "Scripts/Core/Map/SceneStreamingManagerService.h"
#include "Scripts/Core/PlayerCharacter/CharacterMovementController.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Support/GameTest.h"

#include <fstream>

namespace Testing {
namespace {

using namespace Engine;
using Duskar::Base::SceneManagement::SceneContextBase;
using Duskar::Core::World::SceneNode;
using Duskar::Core::World::SceneStreamingManagerService;
using Project::Base::SceneName;
using Telvo::Gameplay::PlayerCharacterPresenter;

SceneStreamingManagerService& Streaming() {
    return ServiceLocator::Find<SceneStreamingManagerService>();
}
// Inactive objects are included because the hero exists before it is shown; the fixture's wait for
// it to become active needs to find it by then.
PlayerCharacterPresenter& Hero() {
    return *FindComponent<PlayerCharacterPresenter>(Inactive::Include);
}

/// How many copies of the scene there are, counted by their contexts.
int Copies(SceneName sceneName) {
    return static_cast<int>(
        std::ranges::count_if(FindComponents<SceneContextBase>(Inactive::Include),
                              [&](const auto& context) { return context->sceneName == sceneName; }));
}

/// Three small areas in a row from south to north, each 40 m deep; the first two share the face at z = 20:
///
///     Scene_1  z -20..20, and from z 14 on it asks for Scene_2
///     Scene_2  z  20..60, asks for Scene_1 up to z 26 and for Scene_3 from z 54 on
///     Scene_3  z  60..100
///
/// The hero stands where it is put: these areas have no ground.
class Streamed : public GameTest {
protected:
    void SetUp() override {
        for (const char* scene : {"Scene_1", "Scene_2", "Scene_3", "_ShowCaseLevel"}) {
            // The yard lies apart, away from every node.
            const int x = std::string_view(scene) == "_ShowCaseLevel" ? 300 : 0;
            // Doubled braces stand for single ones in the JSON. The name goes in twice, as the
            // file name and as the context's sceneName, since copies are counted by the latter.
            Author(Format("Scenes/{0}.json", scene),
                   Format(R"({{"$type": "Scene", "objects": [{{"name": "Context", "position": [{1}, 0, 0],
                       "components": {{"SceneContextBase": {{"sceneName": "{0}", "spawnPoint": "@"}}}}}}]}})",
                          scene, x));
        }
        Author("Tables/WorldGraph.json", R"({"$type": "WorldGraph", "scenes": [
            "Tables/World/Scene_1", "Tables/World/Scene_2", "Tables/World/Scene_3"]})");
        // Extents are half sizes: a centre at z 17 with an extent of 3 covers z 14 to 20, the
        // strip before the border.
        Author("Tables/World/Scene_1.json", R"({"$type": "SceneNode", "sceneName": "Scene_1",
            "sceneBounds": {"center": [0, 0, 0], "extents": [20, 50, 20]},
            "streamingRegions": [{"bounds": {"center": [0, 0, 17], "extents": [20, 50, 3]}, "targetScene": "Scene_2"}]})");
        // By the same sum the two regions cover z 20 to 26 and z 54 to 60, and the middle from 26
        // to 54 asks for no neighbour.
        Author("Tables/World/Scene_2.json", R"({"$type": "SceneNode", "sceneName": "Scene_2",
            "sceneBounds": {"center": [0, 0, 40], "extents": [20, 50, 20]},
            "streamingRegions": [
              {"bounds": {"center": [0, 0, 23], "extents": [20, 50, 3]}, "targetScene": "Scene_1"},
              {"bounds": {"center": [0, 0, 57], "extents": [20, 50, 3]}, "targetScene": "Scene_3"}]})");
        // This node has no region, so from inside it nothing else is wanted.
        Author("Tables/World/Scene_3.json", R"({"$type": "SceneNode", "sceneName": "Scene_3",
            "sceneBounds": {"center": [0, 0, 80], "extents": [20, 50, 20]}})");
        LaunchWith();
        // Subscribed before the first step, so that the entry into the starting area is recorded
        // too.
        Streaming().SceneLoaded.Subscribe([this](SceneName sceneName) { entered.push_back(sceneName); });
        StepUntil([this] { return Scenes::IsLoaded(StartingScene()) && Hero().GetObject().IsActiveInHierarchy(); });
        // With no ground beneath it, the hero would not stay put; from here on only Spawn places
        // it.
        Hero().movementController->CanMove = false;
        StepSeconds(0.5F);
    }

    // Asked for during SetUp, so a derived fixture that changes the starting scene must override
    // this for the wait to end.
    virtual const char* StartingScene() const { return "Scene_1"; }

    static void HeroAt(float z) { Hero().Spawn({0, 0, z}); }

    /// Long enough for any load or unload asked for now to be over.
    void Settle() { StepSeconds(1.5F); }

    // In the order of the areas: {0, 1, 1} means one copy each of Scene_2 and Scene_3.
    static std::array<int, 3> AllCopies() {
        return {Copies(SceneName::Scene_1), Copies(SceneName::Scene_2), Copies(SceneName::Scene_3)};
    }

    // Filled in the order of the entries and never cleared, so a test compares the whole history
    // since launch.
    std::vector<SceneName> entered;
};

TEST_F(Streamed, LoadsTheAreaUnderfootAndWhatItsRegionsAskForAndUnloadsTheRest) {
    EXPECT_THAT(entered, testing::ElementsAre(SceneName::Scene_1)) << "once, from the first set-up";
    EXPECT_EQ(AllCopies(), (std::array{1, 0, 0}));

    struct Step {
        float z;
        std::array<int, 3> copies;
    };
    // At 16 the region of Scene_1 adds Scene_2; at 24 the hero is in Scene_2, whose own region
    // keeps Scene_1; at 40 no region applies and Scene_1 goes. The last step jumps from 80 to 0,
    // past Scene_2, which is not entered on the way.
    for (const auto& [z, copies] : {Step{10, {1, 0, 0}}, Step{16, {1, 1, 0}}, Step{24, {1, 1, 0}}, Step{40, {0, 1, 0}},
                                    Step{58, {0, 1, 1}}, Step{80, {0, 0, 1}}, Step{0, {1, 0, 0}}}) {
        HeroAt(z);
        Settle();
        EXPECT_EQ(AllCopies(), copies) << "at z = " << z;
        EXPECT_EQ(Streaming().IsLoaded(SceneName::Scene_2), copies[1] == 1) << "at z = " << z;
    }
    EXPECT_THAT(entered,
                testing::ElementsAre(SceneName::Scene_1, SceneName::Scene_2, SceneName::Scene_3, SceneName::Scene_1))
        << "once for each node entered, and not again for the later set-ups of the streamed scenes";
    EXPECT_THAT(Log().TakeLines(), testing::Contains("[SceneStreamingManagerService]: entering new scene: Scene_3"));
    EXPECT_TRUE(Log().TakeErrors().empty());
}

TEST_F(Streamed, EnteringANodeIsToldAtTheFirstLookBeforeItsSceneHasLoaded) {
    HeroAt(40);
    // The limit of 0.3 seconds leaves room for a look at the hero's position but stops before the
    // scene itself is there.
    StepUntil([&] { return entered.size() == 2; }, 0.3F);
    EXPECT_EQ(entered.back(), SceneName::Scene_2);
    EXPECT_EQ(Copies(SceneName::Scene_2), 0);
    EXPECT_TRUE(Streaming().IsLoaded(SceneName::Scene_2)) << "counted from the request on";
}

TEST_F(Streamed, OutsideEveryNodeTheHeroIsStillInTheLastAndNothingChanges) {
    struct Case {
        Vec3 at;
        SceneName expected;
    };
    // The cases build on each other. At z = 20 the first two nodes meet and the hero stays in
    // Scene_1. At x = 300 it is beside the world, and at y = -80 below Scene_3, whose box ends at
    // -50; both times the answer is still Scene_2.
    for (const auto& [at, expected] : {Case{{0, 0, 0}, SceneName::Scene_1}, Case{{0, 0, 20}, SceneName::Scene_1},
                                       Case{{0, 0, 30}, SceneName::Scene_2}, Case{{300, 0, 30}, SceneName::Scene_2},
                                       Case{{0, -80, 80}, SceneName::Scene_2}}) {
        Hero().Spawn(at);
        // Asked directly after the move, without a step, so the answer must come from the hero's
        // present position and not from the last look.
        EXPECT_EQ(Streaming().GetContainingSceneName(), expected) << at.x << ", " << at.y << ", " << at.z;
        Settle();
    }
    EXPECT_EQ(AllCopies(), (std::array{0, 1, 0})) << "outside, the last area stays and nothing else comes";
    HeroAt(30);
    Settle();
    EXPECT_THAT(entered, testing::ElementsAre(SceneName::Scene_1, SceneName::Scene_2))
        << "coming back into the last node is no entrance";
}

// An unload that the engine refuses while the scene loads, followed by a new request, used to end with two copies.
// Loads queue one behind the other, so with frames of a tenth of a second the second of two loads asked for at once
// is still under way at the next look. The periods are counted in frames.
TEST_F(Streamed, CrossingABorderToAndFroHoweverFastNeverMakesTwoCopies) {
    for (const int period : {1, 2, 3, 4, 7}) {
        // The first pair stays inside Scene_1 and only switches the request for Scene_2 on and
        // off; the others change node, the last two by jumping across more than one border or
        // region.
        for (const auto& [near, far] : {std::pair{10.0F, 16.0F}, std::pair{10.0F, 30.0F}, std::pair{40.0F, 16.0F},
                                        std::pair{10.0F, 58.0F}, std::pair{80.0F, 16.0F}}) {
            for (int frame = 0; frame < 60; ++frame) {
                // Begins at the far point. With a period of 2, frames 0 and 1 are far, 2 and 3
                // near, and so on.
                HeroAt((frame / period) % 2 == 0 ? far : near);
                Step(1, std::chrono::milliseconds(100));
                // Checked after each frame, since a second copy might exist only for a moment.
                for (const int copies : AllCopies()) {
                    ASSERT_LE(copies, 1) << "every " << period << " frames between " << near << " and " << far;
                }
            }
            HeroAt(near);
            StepSeconds(3);
            // The near points 10, 40 and 80 lie in no region, so just the area underfoot may
            // remain.
            const std::array expected = near < 20   ? std::array{1, 0, 0}
                                        : near < 60 ? std::array{0, 1, 0}
                                                    : std::array{0, 0, 1};
            EXPECT_EQ(AllCopies(), expected) << "every " << period << " frames between " << near << " and " << far;
        }
    }
    EXPECT_TRUE(Log().TakeErrors().empty());
}

TEST_F(Streamed, AHeldSceneStaysWhereverTheHeroGoesUntilItsRelease) {
    Streaming().LoadTempScene(SceneName::Scene_3);
    // Puts the hero outside every node, where streaming changes nothing, even for a scene that is
    // held.
    Hero().Spawn({300, 0, 0});
    Settle();
    EXPECT_EQ(Copies(SceneName::Scene_3), 0) << "held scenes come with the next look inside a node";

    HeroAt(0);
    Settle();
    // Scene_3 is no neighbour of Scene_1, so the hold alone brings it in.
    EXPECT_EQ(AllCopies(), (std::array{1, 0, 1}));
    Streaming().LoadTempScene(SceneName::Scene_3);
    HeroAt(40);
    Settle();
    EXPECT_EQ(AllCopies(), (std::array{0, 1, 1}));

    // The hero stays at z 40, where no region asks for Scene_3, so the release by itself is enough
    // to unload it.
    Streaming().UnloadTempScene(SceneName::Scene_3);
    Settle();
    EXPECT_EQ(AllCopies(), (std::array{0, 1, 0})) << "two holds of one scene end with the first release";
}

TEST_F(Streamed, TheSweepUnloadsStrayAreasButStopsAtAnyOtherScene) {
    // Loaded behind the back of streaming, while the hero stands where Scene_3 is not wanted.
    LoadScene("Scene_3", true);
    StepSeconds(3);
    EXPECT_EQ(Copies(SceneName::Scene_3), 0) << "an area that streaming did not ask for";
    EXPECT_THAT(Log().TakeLines(), testing::Contains("[SceneStreamingManagerService]: unloading Scene_3"));

    // The order matters: the yard is loaded first and so comes before the stray area in the list
    // that the sweep goes through.
    LoadScene("_ShowCaseLevel", true);
    LoadScene("Scene_3", true);
    StepSeconds(3);
    EXPECT_EQ(Copies(SceneName::Scene_3), 1) << "the sweep ends at the yard, which is first in the list";
    EXPECT_TRUE(Scenes::IsLoaded("_ShowCaseLevel"));

    // Once streaming wants the stray, it takes it over, and unloads it when it is no longer wanted.
    HeroAt(58);
    Settle();
    // The stray copy from above is the one counted here: streaming adopts it and loads only
    // Scene_2 anew.
    EXPECT_EQ(AllCopies(), (std::array{0, 1, 1})) << "never a second copy";
    HeroAt(40);
    Settle();
    EXPECT_EQ(AllCopies(), (std::array{0, 1, 0}));
    EXPECT_TRUE(Log().TakeErrors().empty());
}

// The same world, but with the game starting in the yard, which has no node.
class StreamedFromTheYard : public Streamed {
protected:
    void SetUp() override {
        const std::string_view first = R"("startingScene": "Scene_1")";
        std::string text = ReadContent("Scenes/Initializer.json");
        // Relies on the exact text, spacing included. If it is not found, replace throws, so the
        // test cannot go on with the wrong starting scene.
        text.replace(text.find(first), first.size(), R"("startingScene": "_ShowCaseLevel")");
        Author("Scenes/Initializer.json", text);
        // Comes last because it launches the game, which must already find the changed file.
        Streamed::SetUp();
    }

    const char* StartingScene() const override { return "_ShowCaseLevel"; }

    // Gives an empty string if the file cannot be opened; the search in SetUp then finds nothing
    // and throws.
    static std::string ReadContent(const std::string& file) {
        std::ifstream in(Desktop::InstalledContent({}).folder / file);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(StreamedFromTheYard, AStartingSceneWithoutANodeStaysAndStreamingBeginsInTheFirstNodeEntered) {
    StepSeconds(1);
    EXPECT_TRUE(entered.empty());
    EXPECT_EQ(Streaming().GetContainingSceneName(), SceneName::Undefined) << "in no node yet";
    EXPECT_THAT(Log().TakeLines(),
                testing::Contains("[SceneStreamingManagerService]: the world has no node for _ShowCaseLevel"));

    // From no node into Scene_2: this is the first entry recorded, as the start in the yard
    // counted as none.
    HeroAt(40);
    Settle();
    EXPECT_THAT(entered, testing::ElementsAre(SceneName::Scene_2));
    EXPECT_EQ(AllCopies(), (std::array{0, 1, 0}));
    EXPECT_TRUE(Scenes::IsLoaded("_ShowCaseLevel")) << "streaming never unloads a scene outside the world";
}

TEST_F(Streamed, ANodeTakesItsBoundsFromTheCollidersBox) {
    SceneNode node;
    node.streamingRegions.resize(1);
    // Without an indicator there is no box to read: the call returns false and logs an error.
    EXPECT_FALSE(node.SetBounds());
    EXPECT_THAT(Log().TakeErrors(), testing::ElementsAre("no collider added. add and edit it, then press me!"));

    node.PutWorldBoundIndicatorInTheCurrentScene();
    // These values belong to the first indicator, which the next call replaces. Had its size been
    // kept, the extents would come out as 4, 2 and 1.
    node.targetCollider->size = {8, 4, 2};
    node.targetCollider->GetTransform().SetPosition({1, 2, 3});
    node.PutWorldBoundIndicatorInTheCurrentScene();
    // After the second call targetCollider is the new indicator, so the size and position are set
    // again.
    node.targetCollider->size = {10, 6, 4};
    node.targetCollider->GetTransform().SetPosition({5, 0, 50});
    Step();
    int indicators = 0;
    for (const auto& collider : FindComponents<BoxCollider>(Inactive::Include)) {
        indicators += collider->GetObject().Name() == SceneNode::IndicatorName ? 1 : 0;
    }
    EXPECT_EQ(indicators, 1) << "a new indicator replaces the old";

    EXPECT_TRUE(node.SetBounds());
    EXPECT_LT(Distance(node.sceneBounds.center, {5, 0, 50}), 0.01F);
    // The collider has a full size and the bounds have half sizes, so 10, 6, 4 becomes 5, 3, 2.
    EXPECT_LT(Distance(node.sceneBounds.extents, {5, 3, 2}), 0.01F);
    // One indicator serves both uses: the same box is copied to the region with the given index.
    EXPECT_TRUE(node.SetStreamingRegionBounds(0));
    EXPECT_LT(Distance(node.streamingRegions[0].bounds.extents, {5, 3, 2}), 0.01F);
    // The node has a single region, so -1 and 1 lie just outside the valid range on either side;
    // each is refused with one error.
    for (const int index : {-1, 1}) {
        EXPECT_FALSE(node.SetStreamingRegionBounds(index));
        EXPECT_EQ(Log().TakeErrors().size(), 1U) << index;
    }
}

/// The real world as authored.
class World : public GameTest {};

TEST_F(World, TheFirstAreaIsANodeOfTheWorldAroundItsSpawnPoint) {
    WithoutEnemies();
    LaunchWith();
    StepUntil([] { return Scenes::IsLoaded("Scene_1") && Hero().GetObject().IsActiveInHierarchy(); });
    StepSeconds(1);
    // The hero has not been moved since the start, so this holds only while the spawn point of
    // Scene_1 lies within the bounds of its node.
    EXPECT_EQ(Streaming().GetContainingSceneName(), SceneName::Scene_1);
    EXPECT_TRUE(Streaming().IsLoaded(SceneName::Scene_1));
    EXPECT_TRUE(Log().TakeErrors().empty());
}

} // namespace
} // namespace Testing
