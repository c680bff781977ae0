/*
 * Launches the game through a test harness and checks what start-up does: the splash, the scenes
 * it loads, the log, the saved records and the telemetry calls. The tests advance the game in
 * counted steps and then read the results back from the harness, so the timing of an event can be
 * checked to the step. One fixture replaces scenes and world with small ones, so that loads,
 * failures and fallbacks can be asked for directly. The last test changes the player's switches
 * and relaunches on the same saved data.
 */
#include "Engine/Audio/SoundManager.h"
#include "Engine/Content/Sprite.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Base/SceneManagement/SceneManagerUtils.h"
#include "Scripts/Base/Services/HapticService.h"
#include "Scripts/UI/SplashCanvasPresenter.h"
#include "Support/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Project::Base::GameSettingsService;
using Project::Base::SceneManagerUtils;
using Project::Base::SceneName;
using testing::Contains;

using StartUp = HarnessTest;

// The numbers in the record stand for scenes: 4 is Scene_2, as the logged saved name shows, and 3
// is Scene_1. The launch reads 4 but loads Scene_1, and that load then writes 3 over it.
TEST_F(StartUp, ShowsTheSplashForASecondAndThenTheFirstAreaWhateverWasLastSaved) {
    Save().Write("SceneManagerUtils_v1", R"({"lastSceneName":4})");
    LaunchGame();
    // Taken before time moves on, because this handle is what later tells that the splash is gone.
    const auto splash = FindComponent<Duskar::UI::SplashCanvasPresenter>();
    EXPECT_EQ(splash->GetObject().FindChild("Version")->RequireComponent<Label>().text, "version: 1.2.3");
    EXPECT_TRUE(Shell().runsInBackground && Shell().keepsScreenAwake);
    // The wait that follows counts steps of a sixtieth of a second: 100 ms is 6 steps, so the sum
    // comes to 75.
    EXPECT_EQ(Shell().targetFrameRate, 60);

    // A second, the engine's load, and two waits of 100 ms.
    EXPECT_EQ(StepUntil([&] { return !splash->IsLive(); }), 60 + 3 + 6 + 6);

    EXPECT_TRUE(Scenes::IsLoaded("Scene_1"));
    EXPECT_FALSE(Scenes::IsLoaded("Initializer"));
    EXPECT_EQ(Save().Read("SceneManagerUtils_v1"), R"({"lastSceneName":3})");
    // The matcher covers the whole log in order, so a line added, dropped or moved anywhere in
    // start-up fails here. StartsWith leaves the rest of a line unchecked.
    EXPECT_THAT(
        Log().TakeLines(),
        ElementsAre("[GameInitializationManager]: initializing",
                    testing::StartsWith("[EnemiesStateManagerService]: total enemies: "),
                    "[GameInitializationManager]: above attribution ", "[GameInitializationManager]: above analytics ",
                    "[LocalNotificationService]: Starting", "[LocalNotificationService]: Permission result: Granted",
                    "SoundManager is muted? FalseSoundManager music volume: 1 | SoundManager muted music volume: 1",
                    "[GameInitializationManager]: initialization done", "[SceneManagerUtils]: ctor",
                    "[SceneManagerUtils]: saved scene name: Scene_2", "[SceneManagerUtils]: LoadScene: Scene_1!",
                    "[SceneManagerUtils]: OnSceneLoaded: Scene_1",
                    // The mini-map unlocks the first area at every start, and again when streaming enters it.
                    "[GeneralAnalyticsEventTrackerService]: On AreaUnlocked evt. area number is: 1",
                    testing::StartsWith("[ProgressionEventTrackerService]: GetPlayerData: [app_ver, 1.2.3] | "
                                        "[status, level_unlock]"),
                    "range is: 2.2",
                    "[SceneShit]: EnemiesWeaknessPresenter. loaded scene: Scene_1 | _lastShownScene: Undefined",
                    "[GeneralAnalyticsEventTrackerService]: On AreaUnlocked evt. area number is: 1",
                    "[WorldBGMusicManager]: is day? True | lastSource null? True | now what?"));
}

TEST_F(StartUp, TheDeviceIdentifierIsMadeOncePerInstallation) {
    LaunchGame();
    const std::string id = DeviceIdentifier();
    LaunchGame();
    const std::string user = "user(" + id + ")";
    // Each launch names the user before it initializes. The same id in both triples shows that the
    // second launch found the stored one.
    EXPECT_THAT(Telemetry().calls, ElementsAre(user, "initialize()", "event()", user, "initialize()", "event()"));

    Quit();
    Harness other(2);
    other.Launch();
    EXPECT_NE(DeviceIdentifier(), id);
}

TEST_F(StartUp, EveryContentFileLoads) {
    LaunchGame();
    ContentLibrary& content = App().Content();
    const std::vector<std::string> paths = content.List("");
    // Guards the loop: with an empty or misplaced listing it would check nothing and still pass.
    ASSERT_THAT(paths, Contains("Scenes/Scene_1"));
    // A file that is neither scene, sprite nor clip is still loaded by the two casts on the way,
    // and that is its whole test.
    for (const std::string& path : paths) {
        if (path.starts_with("Scenes/")) {
            const std::string name = path.substr(path.find('/') + 1);
            content.BuildScene(name, content.ReadScene(name));
        } else if (const auto sprite = Handle(content.Load(path)).As<Sprite>()) {
            EXPECT_GT(sprite->Size().x, 0) << path;
        } else if (const auto clip = Handle(content.Load(path)).As<AudioClip>()) {
            EXPECT_TRUE(std::filesystem::exists(clip->File())) << path;
        }
    }
}

// A running game with small authored scenes, for tests that call the scene loader themselves.
class SceneLoader : public GameTest {
protected:
    // The content has to be written before the launch. The log is emptied last, so that a test
    // sees only the lines of its own loads.
    void SetUp() override {
        AuthorScene("Scene_2", "Scene_2");
        AuthorScene("Scene_3", "Scene_3");
        // The context in this scene gives the name Scene_3, not that of its file; a load of
        // _ShowCaseLevel therefore finds no context of its own and fails.
        AuthorScene("_ShowCaseLevel", "Scene_3");
        // A world without areas, so that streaming leaves the scenes of these tests where they are.
        Author("Tables/WorldGraph.json", R"({"$type": "WorldGraph", "scenes": []})");
        LaunchWith();
        StepSeconds(2);
        Log().TakeLines();
    }

    void AuthorScene(const std::string& name, const std::string& contextName) {
        Author("Scenes/" + name + ".json", R"({"$type": "Scene", "objects": [{"name": "Context", "components": {
            "SceneContextBase": {"sceneName": ")" +
                                               contextName + R"(", "spawnPoint": "@"}}}]})");
    }

    // The letters are appended as the actions run, so the string shows both which ran and in what
    // order.
    std::function<void()> Note(char name) {
        return [this, name] { actions += name; };
    }

    std::string actions;
};

// The first load waits a second and is told not to save. The second has a negative delay, which
// counts as no wait, so a and b come before c. The record ends at 4, Scene_2, although Scene_3
// finishes last.
TEST_F(SceneLoader, OverlappingLoadsKeepTheirOwnDelayActionsAndRecord) {
    Engine::Launch(SceneManagerUtils::LoadScene(SceneName::Scene_3, LoadMode::Additive, false, 1, {Note('c')}));
    Engine::Launch(
        SceneManagerUtils::LoadScene(SceneName::Scene_2, LoadMode::Additive, true, -5, {Note('a'), Note('b')}));
    // Stops just short of the one-second delay; the next half second completes it and leaves time
    // for the load.
    StepSeconds(0.95f);
    EXPECT_FALSE(Scenes::IsLoaded("Scene_3"));
    StepSeconds(0.5f);

    EXPECT_EQ(actions, "abc");
    EXPECT_TRUE(Scenes::IsLoaded("Scene_1"));
    EXPECT_EQ(Save().Read("SceneManagerUtils_v1"), R"({"lastSceneName":4})");
}

// Each load fails at a different step: finding the scene, finding its context, running its first
// action. The record still holds 3 after the third, so saving comes only after the actions.
TEST_F(SceneLoader, ALoadThatFailsRunsNoLaterStep) {
    Engine::Launch(SceneManagerUtils::LoadScene(SceneName::Undefined, LoadMode::Additive, true, 0, {Note('a')}));
    Engine::Launch(SceneManagerUtils::LoadScene(SceneName::_ShowCaseLevel, LoadMode::Additive, true, 0, {Note('b')}));
    Engine::Launch(SceneManagerUtils::LoadScene(SceneName::Scene_2, LoadMode::Additive, true, 0,
                                                {[] { throw std::runtime_error("it broke"); }, Note('c')}));
    StepSeconds(1);

    EXPECT_EQ(actions, "");
    EXPECT_EQ(Save().Read("SceneManagerUtils_v1"), R"({"lastSceneName":3})");
    EXPECT_THAT(Log().TakeErrors(),
                ElementsAre(HasSubstr("no scene named 'Undefined'"),
                            HasSubstr("_ShowCaseLevel has no active scene context"), HasSubstr("it broke")));
}

TEST_F(SceneLoader, TheLastSavedSceneIsLoadedOrElseTheFallback) {
    SceneManagerUtils::LoadLastSavedScene("Scene_2");
    // Checked without a step in between: the loader has logged both lines by the time the call
    // returns.
    EXPECT_THAT(Log().TakeLines(),
                ElementsAre("[SceneManagerUtils]: loading last saved scene: Scene_1", HasSubstr("Scene_1!")));

    // The record is read when the loader is constructed, so deleting it takes effect with the
    // relaunch. From then on the name passed in decides.
    Save().Delete("SceneManagerUtils_v1");
    LaunchWith();
    SceneManagerUtils::LoadLastSavedScene("Nowhere");
    SceneManagerUtils::LoadLastSavedScene("Scene_2", LoadMode::Additive, {Note('a')});
    StepSeconds(0.5f);
    EXPECT_TRUE(Scenes::IsLoaded("Scene_2"));
    EXPECT_EQ(actions, "a");
    // Before any single load the hero, and with it its respawn manager, is not out yet: the set-up stops there.
    EXPECT_THAT(Log().TakeErrors(), ElementsAre(HasSubstr("'Nowhere' is not the name of a scene"),
                                                HasSubstr("PlayerRespawnManager was never set")));
}

using Settings = HarnessTest;

TEST_F(Settings, EachSwitchIsStoredAppliesAtOnceAndHoldsAfterARelaunch) {
    StartGame();
    EXPECT_EQ(Save().Read("GameSettingsService_v1"), "");
    ServiceLocator::Find<CoreGame::Utils::HapticService>().PlayHaptic();
    ServiceLocator::Find<GameSettingsService>().SetMusicActiveness(false);
    // Changing one switch writes all three. The volumes are then checked without a step, so the
    // change must reach the sound at once.
    EXPECT_EQ(Save().Read("GameSettingsService_v1"), R"({"musicActive":false,"sfxActive":true,"hapticActive":true})");
    EXPECT_EQ(Sounds().TrackVolume(SoundTrack::Music), 0);
    EXPECT_EQ(Sounds().TrackVolume(SoundTrack::Effects), 1);
    ServiceLocator::Find<GameSettingsService>().SetHapticActiveness(false);

    // Drops the sounds started so far, so that the first one found below belongs to the new
    // launch.
    Audio().TakeNew();
    LaunchGame();
    ServiceLocator::Find<CoreGame::Utils::HapticService>().PlayHaptic();
    // One entry, from before the switch was turned off: the call after the relaunch played
    // nothing.
    EXPECT_THAT(Haptics().played, ElementsAre(HapticPreset::Selection));
    EXPECT_EQ(Audio().TakeNew().at(0).gain, 0) << "the splash screen's tune";

    // The engine's sound record is separate from the game's switches. Without it the music track
    // is not silent at launch, and the stored switch silences it 60 steps later.
    Save().Delete("Engine.SoundSettings");
    LaunchGame();
    EXPECT_EQ(StepUntil([] { return Sounds().TrackVolume(SoundTrack::Music) == 0; }), 60);
}

} // namespace
} // namespace Testing
