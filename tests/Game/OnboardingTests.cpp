/*
 * Plays the first steps of a game, from the story and the movement overlay to the first kill, the
 * first night and the first stone, and checks the popups, the clock, the hidden enemies and the
 * saved flags along the way. Each launch starts from a chosen save record, which decides the steps
 * still to come. The sequences run through the task executor's queue, so tests register small
 * tasks of their own to see whether the queue is held or moving. Closing the popups in order
 * matters, because an open one can hold the clock or the queue.
 */
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Label.h"
#include "Modules/MovementTutorial/MovementTutorialPresenter.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Base/Services/TaskExecutorService.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Core/Combat/EnemySpawnerBase.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Scripts/Meta/FirstNightInfoPopup.h"
#include "Scripts/Meta/FirstRelicUnlockedInfoPopup.h"
#include "Scripts/Meta/GameStoryCutscenePopup.h"
#include "Scripts/Meta/OnboardingFirstEnemyKillInfoPopup.h"
#include "Scripts/Meta/OnboardingTutorialPresenter.h"
#include "Scripts/Meta/WeaponUnlockedPopup.h"
#include "Support/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Duskar::Core::Combat::EnemySpawnerBase;
using Project::Base::OnboardingTutorialPresenter;
using Telvo::Base::PopupManager;
using namespace Telvo::Meta;

/// The first area's stag by the camp, which the first kill waits for.
constexpr int FirstEnemyId = 116;
/// Timed enemies of the first area that stay hidden until that kill, and the gate's guardian, which never is.
constexpr int HiddenIds[] = {101, 103, 107, 114};
constexpr int GuardianId = 109;
const std::string RecordKey = std::string(OnboardingTutorialPresenter::PKey) + "_v1";

// Sets the flag once the queue gets to it and ends at once. The flag must outlive the task, so the
// tests keep it in a local variable.
Task<> Mark(bool* ran) {
    *ran = true;
    co_return;
}

// Holds the queue until the flag turns true. It takes a pointer because the flag changes while the
// task is waiting, which a copy wouldn't show.
Task<> WaitFor(const bool* release) {
    co_await Until([release] { return *release; });
}

/// The real game on a save that has seen none of the first steps, or the ones given.
class Onboarding : public GameTest {
protected:
    // The record is written or deleted before the launch, so the game finds it when it starts. An
    // empty string stands for a save without any record.
    void Launch(const std::string& record = "") {
        if (record.empty()) {
            Save().Delete(RecordKey);
        } else {
            Save().Write(RecordKey, record);
        }
        LaunchWith();
        opened.clear();
        // Subscribed before the stepping below, so that the first popup to open is also noted.
        Popups().OnPopupOpened.Subscribe(
            [this](Orvane::UIManagement::Window& window) { opened.push_back(window.GetObject().Name()); });
        StepUntil([] { return Presenter() && Hero().GetObject().IsActiveInHierarchy(); });
        StepSeconds(0.2f);
    }

    /// The popups opened since the launch, by their objects' names.
    std::vector<std::string> opened;

    // Empty when no presenter is found, as after its area has been unloaded, so test it before use
    // there.
    static Handle<OnboardingTutorialPresenter> Presenter() { return FindComponent<OnboardingTutorialPresenter>(); }
    static Telvo::Gameplay::PlayerCharacterPresenter& Hero() {
        return *FindComponent<Telvo::Gameplay::PlayerCharacterPresenter>(Inactive::Include);
    }
    static PopupManager& Popups() { return ServiceLocator::Find<PopupManager>(); }
    static TaskExecutorService& Executor() { return ServiceLocator::Find<TaskExecutorService>(); }

    // Searches inactive objects too, because the enemies that the onboarding hides would otherwise
    // not be found.
    static EnemySpawnerBase& Spawner(int id) {
        for (const auto& spawner : FindComponents<EnemySpawnerBase>(Inactive::Include)) {
            if (spawner->SpawnerId() == id) {
                return *spawner;
            }
        }
        throw std::runtime_error("no such spawner");
    }
    static bool Shown(int id) { return Spawner(id).GetObject().IsActiveInHierarchy(); }
    // False both for a pointer that doesn't exist and for one that is hidden. The presenter itself
    // must exist.
    static bool PointerShown() {
        const auto pointer = Presenter()->GetObject().FindChild("Pointer");
        return pointer != nullptr && pointer->IsActiveInHierarchy();
    }
    static Handle<Telvo::Tutorial::MovementTutorialPresenter> Overlay() {
        return FindComponent<Telvo::Tutorial::MovementTutorialPresenter>(Inactive::Include);
    }

    std::string Record() { return Save().Read(RecordKey); }

    // The steps after the key give the popup on top time to finish closing.
    void PressBack() {
        Tap(InputControl::Escape);
        StepSeconds(0.4f);
    }
    void KillTheFirstEnemy() { Spawner(FirstEnemyId).Enemy()->TakeDamage(1e9f); }
    /// Closes the story and then the movement overlay, which lets the queue go on.
    void WatchTheStory() {
        // The overlay lies under the story, so the story is closed first. The 0.6 seconds outlast
        // the overlay's fade of half a second.
        StepUntil([] { return Popups().IsOpen<GameStoryCutscenePopup>(); });
        PressBack();
        Overlay()->OnOverlayButtonClicked();
        StepSeconds(0.6f);
    }

    /// On to the next nightfall, or daybreak.
    void PhaseChanges() {
        // Remembers the phase it starts from, so the same call leads from day to night and from
        // night to day.
        const bool wasDay = Clock().IsDay().Value();
        Clock().SkipTimer(-1);
        StepUntil([wasDay] { return Clock().IsDay().Value() != wasDay; });
    }
};

TEST_F(Onboarding, AFreshGameStopsTheClockAndPointsAtTheFirstEnemyUntilItDiesAndTellsTheStoryFirst) {
    Launch();
    EXPECT_TRUE(PointerShown());
    for (const int id : HiddenIds) {
        EXPECT_FALSE(Shown(id)) << id;
    }
    EXPECT_TRUE(Shown(GuardianId));
    EXPECT_TRUE(Shown(FirstEnemyId));

    // The story comes before anything else that is queued, with the movement overlay under it.
    bool probeRan = false;
    // Shows when the queue moves on: it must stay unrun as long as the story or the overlay is up.
    Executor().Register([&probeRan] { return Mark(&probeRan); });
    StepUntil([] { return Popups().IsOpen<GameStoryCutscenePopup>(); });
    EXPECT_FALSE(probeRan);
    // Stops the test here if nothing opened, since front() on an empty vector is undefined.
    ASSERT_THAT(opened, Not(IsEmpty()));
    EXPECT_THAT(opened.front(), HasSubstr("GameStoryCutscenePopup"));
    ASSERT_TRUE(Overlay());
    EXPECT_TRUE(Overlay()->GetObject().IsActiveInHierarchy());
    // The flag is already saved while the story is still open, not once it has been watched.
    EXPECT_THAT(Record(), HasSubstr(R"("cutsceneAndTutorialShown":true)"));

    // The sequence lasts as long as either the story or the overlay is up.
    PressBack();
    StepSeconds(1);
    EXPECT_FALSE(Popups().IsOpen<GameStoryCutscenePopup>());
    EXPECT_FALSE(probeRan) << "the overlay is still up";
    Overlay()->OnOverlayButtonClicked();
    // A second click during the fade must neither restart it nor cut it short: the overlay is
    // still there after 0.4 seconds and gone after 0.6.
    Overlay()->OnOverlayButtonClicked();
    StepSeconds(0.4f);
    EXPECT_TRUE(Overlay()->GetObject().IsActiveInHierarchy()) << "it fades for half a second";
    StepSeconds(0.2f);
    EXPECT_FALSE(Overlay()->GetObject().IsActiveInHierarchy());
    StepUntil([&probeRan] { return probeRan; }, 5);

    // With every popup gone, the first kill still holds the clock.
    EXPECT_FALSE(ClockRuns());
    KillTheFirstEnemy();
    EXPECT_FALSE(PointerShown());
    // Checked without a step in between, so the popup has to open within the killing blow itself.
    ASSERT_TRUE(Popups().IsOpen<OnboardingFirstEnemyKillInfoPopup>());
    const auto popup = FindComponent<OnboardingFirstEnemyKillInfoPopup>();
    const auto text = popup->GetObject().FindChild("Content")->FindChild("Text")->GetComponent<Label>();
    EXPECT_THAT(text->text, HasSubstr("Damage +1"));
    // A brace left in the text would mean that a placeholder was not filled in.
    EXPECT_THAT(text->text, Not(HasSubstr("{")));
    EXPECT_THAT(Record(), HasSubstr(R"("firstEnemyKillTutorialShown":true)"));
    EXPECT_FALSE(ClockRuns()) << "the popup holds it now";
    PressBack();
    EXPECT_TRUE(ClockRuns());
    for (const int id : HiddenIds) {
        EXPECT_FALSE(Shown(id)) << "hidden until the morning after the first night: " << id;
    }
}

TEST_F(Onboarding, ARestartAfterTheFirstKillHidesNothingAndStopsNothingAndTheFirstNightStillWaits) {
    // The record leaves out the flag of the first night, so that popup is still due while the
    // earlier steps count as done.
    Launch(R"({"firstEnemyKillTutorialShown":true,"cutsceneAndTutorialShown":true})");
    EXPECT_FALSE(PointerShown());
    for (const int id : HiddenIds) {
        EXPECT_TRUE(Shown(id)) << id;
    }
    EXPECT_FALSE(Overlay()->GetObject().IsActiveInHierarchy());
    EXPECT_TRUE(ClockRuns());
    EXPECT_FALSE(Popups().IsOpen<GameStoryCutscenePopup>());

    PhaseChanges();
    StepSeconds(1.3f);
    EXPECT_TRUE(Popups().IsOpen<FirstNightInfoPopup>());
}

TEST_F(Onboarding, TheFirstNightIsSavedAtOnceExplainedLaterAndTheHiddenEnemiesComeBackInTheMorning) {
    Launch();
    WatchTheStory();
    KillTheFirstEnemy();
    PressBack();

    PhaseChanges();
    // Saved at nightfall, more than a second before the popup appears.
    EXPECT_THAT(Record(), HasSubstr(R"("firstNightPopupShown":true)"));
    // The two waits bracket the delay: nothing is open 1.1 seconds after nightfall, and the popup
    // is there at 1.3.
    StepSeconds(1.1f);
    EXPECT_FALSE(Popups().IsOpen<FirstNightInfoPopup>());
    StepSeconds(0.2f);
    EXPECT_TRUE(Popups().IsOpen<FirstNightInfoPopup>());
    EXPECT_FALSE(ClockRuns());
    PressBack();
    EXPECT_FALSE(Shown(HiddenIds[0])) << "still night";

    PhaseChanges();
    for (const int id : HiddenIds) {
        EXPECT_TRUE(Shown(id)) << id;
    }
    // Once is enough, also after a relaunch.
    PhaseChanges();
    // Longer than the 1.3 seconds within which the popup came on the first night, so its absence
    // isn't a matter of reading too early.
    StepSeconds(1.5f);
    EXPECT_FALSE(Popups().IsOpen<FirstNightInfoPopup>());
    Launch(Record());
    PhaseChanges();
    StepSeconds(1.5f);
    EXPECT_FALSE(Popups().IsOpen<FirstNightInfoPopup>());
}

TEST_F(Onboarding, OnlyTheFirstStoneWhoseUnlockedPopupClosesOnTopExplainsFloatingStones) {
    // With these three flags set, the explanation of the stones is the one step left to trigger.
    Launch(R"({"firstEnemyKillTutorialShown":true,"cutsceneAndTutorialShown":true,"firstNightPopupShown":true})");
    auto& loadout = ServiceLocator::Find<Telvo::Project::Base::WeaponLoadoutService>();
    // The unlocked popup closes by itself, so this waits for it and then steps once more to let a
    // following popup open.
    const auto unlockedAndClosed = [this] {
        StepUntil([] { return !Popups().IsOpen<WeaponUnlockedPopup>(); }, 8);
        Step();
    };

    loadout.CollectNewWeapon(2, 1);
    ASSERT_TRUE(Popups().IsOpen<WeaponUnlockedPopup>());
    unlockedAndClosed();
    EXPECT_FALSE(Popups().IsOpen<FirstRelicUnlockedInfoPopup>()) << "a claw";

    // A stone's popup that closes under another one passes unseen by the window manager.
    loadout.CollectNewWeapon(5, 1);
    // Opened over the stone's popup, which then runs out underneath during the 6 seconds below.
    Popups().OpenPopUp<FirstNightInfoPopup>();
    StepSeconds(6);
    EXPECT_FALSE(Popups().IsOpen<FirstRelicUnlockedInfoPopup>());
    PressBack();
    EXPECT_FALSE(Popups().IsOpen<FirstRelicUnlockedInfoPopup>());

    // The covered popup of weapon 5 did not use up the explanation, so this stone still brings it
    // and sets the flag.
    loadout.CollectNewWeapon(9, 1);
    unlockedAndClosed();
    EXPECT_TRUE(Popups().IsOpen<FirstRelicUnlockedInfoPopup>());
    EXPECT_THAT(Record(), HasSubstr(R"("firstRelicPopupShown":true)"));
    // It goes by itself: three seconds shown, one fading, then its closing animation.
    StepSeconds(3.9f);
    EXPECT_TRUE(Popups().IsOpen<FirstRelicUnlockedInfoPopup>());
    StepSeconds(0.5f);
    EXPECT_FALSE(Popups().IsOpen<FirstRelicUnlockedInfoPopup>());
    EXPECT_TRUE(ClockRuns());

    // The flag is saved by now, so one more unlocked weapon brings no explanation.
    loadout.CollectNewWeapon(13, 1);
    unlockedAndClosed();
    EXPECT_FALSE(Popups().IsOpen<FirstRelicUnlockedInfoPopup>());
}

TEST_F(Onboarding, AnAreaThatGoesWhileTheFirstKillIsPendingLeavesTheClockRunningAndTheQueueMoving) {
    // A sequence that holds the queue keeps the story waiting behind it until the area has gone.
    bool release = false;
    Save().Delete(RecordKey);
    // Launched without the fixture's helper, which steps the game and would let the story start
    // before the blocking task is registered.
    LaunchWith();
    Executor().Register([&release] { return WaitFor(&release); }, 0);
    StepUntil([] { return Presenter() && Hero().GetObject().IsActiveInHierarchy(); });
    StepSeconds(0.5f);
    // The pending first kill holds the clock even though the story hasn't had its turn.
    EXPECT_FALSE(ClockRuns());

    ASSERT_TRUE(Scenes::Unload("Scene_1"));
    StepSeconds(0.1f);
    EXPECT_FALSE(Presenter());
    // The hold must go together with the presenter; otherwise no kill could ever release it and
    // the clock would stand still.
    EXPECT_TRUE(ClockRuns());

    bool nextRan = false;
    Executor().Register([&nextRan] { return Mark(&nextRan); });
    // Released after the area has gone, so the story's turn comes when its presenter no longer
    // exists. The task behind it must still run.
    release = true;
    StepUntil([&nextRan] { return nextRan; }, 2);
    EXPECT_FALSE(Popups().IsOpen<GameStoryCutscenePopup>());
    // None of the steps may count as seen, so a later launch can begin them afresh.
    EXPECT_THAT(Record(), Not(HasSubstr("true")));
}

} // namespace
} // namespace Testing
