/*
 * Opens the story popups in the running game, taps their buttons or the escape key, and checks
 * what the player would then see and hear. The fixture first closes whatever start-up opened; its
 * helpers open a popup, wait for it to settle, and find buttons, pages and labels by their path in
 * the scene, so those authored paths must stay as they are. For the cutscene, the audible music
 * volume and the player's music switch are read separately, because the popup may change the first
 * but not the second. A handle that turns false is the sign that a popup is gone.
 */
#include "Engine/Audio/SoundManager.h"
#include "Engine/Core/Format.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Scripts/Base/Services/GameSettingsService.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Meta/DayAndNightIntroPopup.h"
#include "Scripts/Meta/GameStoryCutscenePopup.h"
#include "Scripts/Meta/GameStoryTextPopup.h"
#include "Scripts/Meta/GeneralMessagePopup.h"
#include "Scripts/Meta/StoryReel.h"
#include "Scripts/Meta/WeaponsTypeAndLoreIntroPopup.h"
#include "Support/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Project::Base::GameSettingsService;
using Telvo::Base::PopupManager;
using namespace Telvo::Meta;

/// The real game with its real story popups, opened straight through the popup manager.
class StoryPopups : public GameTest {
protected:
    void SetUp() override {
        LaunchWith();
        // Gives start-up time to open its own popups; CloseAll can only close what is already
        // there.
        StepSeconds(2);
        CloseAll();
    }

    // Looked up at each call and not kept, since one of the tests relaunches the game midway.
    static PopupManager& Popups() { return ServiceLocator::Find<PopupManager>(); }
    static GameSettingsService& Settings() { return ServiceLocator::Find<GameSettingsService>(); }

    /// Whatever the start of a new game opened by itself is closed, so that each test begins with none.
    void CloseAll() {
        // Asking for the base type Window finds a popup of any kind. Each tap closes one, and the
        // limit of 10 keeps a window that ignores the key from hanging the run; the assertion
        // after the loop then reports it.
        for (int i = 0; i < 10 && Popups().IsOpen<Orvane::UIManagement::Window>(); ++i) {
            Tap(InputControl::Escape);
            StepSeconds(0.5f);
        }
        ASSERT_FALSE(Popups().IsOpen<Orvane::UIManagement::Window>());
    }

    template <class T>
    Handle<T> Open() {
        Handle<T> popup = Popups().OpenPopUp<T>();
        // Lets the opening animation finish before the test taps or measures anything.
        StepSeconds(0.6f);
        return popup;
    }

    /// What its authored calls do when the player taps it.
    static void Click(const SceneObject& root, std::string_view path) {
        SceneObject* object = root.FindChild(path);
        // A fatal assertion returns from the function it stands in, which is why this helper
        // returns void. It ends only the helper, not the calling test.
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<Button>()->OnPointerClick();
    }

    // A missing object also counts as inactive. A false result therefore means something only
    // beside a true one for the same path, which the tests here also ask for.
    static bool IsActive(const SceneObject& root, std::string_view path) {
        const SceneObject* object = root.FindChild(path);
        return object != nullptr && object->IsActiveSelf();
    }

    /// The number of the page shown, as its label says it, and which pages are active, as "-x--".
    static std::string PageState(const SceneObject& root) {
        std::string pages;
        // Relies on the pages being authored in reading order. With the second of four active, the
        // result is "2/4 -x--".
        for (const auto& page : root.FindChild("Content/Pages")->Children()) {
            pages += page->IsActiveSelf() ? "x" : "-";
        }
        return root.FindChild("Content/Page number")->GetComponent<Label>()->text + " " + pages;
    }

    static float MusicVolume() { return Sounds().TrackVolume(SoundTrack::Music); }

    /// Opens on the first page; previous wraps to the last, and next from there comes back round to the second.
    template <class T>
    void ExpectPagingWraps() {
        const Handle<T> popup = Open<T>();
        const SceneObject& root = popup->GetObject();
        const int count = popup->PageCount();
        // With two pages the last would also be the second, and the two wraps could not be told
        // apart.
        ASSERT_GE(count, 3);
        // Builds the expected pattern for one active page, counted from 0: page 1 of 4 gives
        // "-x--".
        const auto only = [count](int page) {
            std::string pages(static_cast<std::size_t>(count), '-');
            pages[static_cast<std::size_t>(page)] = 'x';
            return pages;
        };
        EXPECT_EQ(PageState(root), Format("1/{0} {1}", count, only(0)));
        // With four pages the taps go from index 0 back to 3, then forward to 0 and on to 1, so
        // the labels checked read 1/4, 4/4 and 2/4.
        Click(root, "Content/Previous button");
        EXPECT_EQ(PageState(root), Format("{0}/{0} {1}", count, only(count - 1)));
        Click(root, "Content/Next button");
        Click(root, "Content/Next button");
        EXPECT_EQ(PageState(root), Format("2/{0} {1}", count, only(1)));
        // Closing the popup here lets the next kind of popup start with none open.
        Tap(InputControl::Escape);
        StepSeconds(0.5f);
        EXPECT_FALSE(popup);
    }
};

TEST_F(StoryPopups, TheLorePagesAndTheStoryBookOpenOnTheFirstPageAndWrapBothWays) {
    ExpectPagingWraps<WeaponsTypeAndLoreIntroPopup>();
    ExpectPagingWraps<GameStoryTextPopup>();
}

TEST_F(StoryPopups, TheDayAndNightPopupOpensOnThePhaseOfTheClockAndOffersOnlyTheWayToTheOther) {
    // The buttons must have changed as soon as the phase does, so they are checked before any time
    // passes. The pages cross-fade, so their alpha is checked only after the fade and a small
    // margin.
    const auto expectShowing = [this](const DayAndNightIntroPopup& popup, bool day) {
        const SceneObject& root = popup.GetObject();
        EXPECT_EQ(popup.IsShowingDay(), day);
        EXPECT_EQ(IsActive(root, "Content/Next button"), day);
        EXPECT_EQ(IsActive(root, "Content/Previous button"), !day);
        StepSeconds(DayAndNightIntroPopup::FadeSeconds + 0.1f);
        EXPECT_EQ(root.FindChild("Content/Day page")->GetComponent<CanvasGroup>()->alpha, day ? 1 : 0);
        EXPECT_EQ(root.FindChild("Content/Night page")->GetComponent<CanvasGroup>()->alpha, day ? 0 : 1);
    };
    auto popup = Open<DayAndNightIntroPopup>();
    // Depends on a new game starting by day.
    expectShowing(*popup, true);
    Click(popup->GetObject(), "Content/Next button");
    expectShowing(*popup, false);
    Click(popup->GetObject(), "Content/Close button");
    StepSeconds(0.5f);
    EXPECT_FALSE(popup);

    // The popup takes its phase when it opens, so the clock has to reach night first.
    Clock().SkipTimer(-1);
    StepUntil([] { return !Clock().IsDay().Value(); });
    popup = Open<DayAndNightIntroPopup>();
    expectShowing(*popup, false);
    // The clock is still at night here: the buttons turn the popup's page and do not follow the
    // clock.
    Click(popup->GetObject(), "Content/Previous button");
    expectShowing(*popup, true);
}

TEST_F(StoryPopups, TheCutsceneHoldsTheMusicSilentAndLeavesThePlayersSwitchAsItWas) {
    // With the music already off, the volume is 0 throughout; that case shows that closing the
    // cutscene does not switch the music on.
    for (const bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        Settings().SetMusicActiveness(musicOn);
        // Read after the switch is set, so that the comparison at the end finds any write the
        // cutscene makes.
        const std::string record = Save().Read("GameSettingsService_v1");
        const auto cutscene = Open<GameStoryCutscenePopup>();
        EXPECT_EQ(MusicVolume(), 0);
        EXPECT_EQ(Settings().IsMusicActive(), musicOn);
        // Hidden at first; it must have appeared by the time the next 12 seconds are over.
        EXPECT_FALSE(IsActive(cutscene->GetObject(), "Content/Close button"));
        StepSeconds(12);
        EXPECT_TRUE(IsActive(cutscene->GetObject(), "Content/Close button"));
        EXPECT_EQ(MusicVolume(), 0);

        Click(cutscene->GetObject(), "Content/Close button");
        StepSeconds(0.5f);
        EXPECT_FALSE(cutscene);
        EXPECT_EQ(MusicVolume(), musicOn ? 1 : 0);
        EXPECT_EQ(Settings().IsMusicActive(), musicOn);
        EXPECT_EQ(Save().Read("GameSettingsService_v1"), record);
    }

    // The back button closes it before its close button shows, and two at once hold the music until both are gone.
    const auto first = Open<GameStoryCutscenePopup>();
    const auto second = Open<GameStoryCutscenePopup>();
    // The loop left the switch off. Turning it on under two open cutscenes must not be heard until
    // both have closed, when the volume goes to 1.
    Settings().SetMusicActiveness(true);
    EXPECT_EQ(MusicVolume(), 0);
    // Escape closes the popup opened last, so the second goes before the first.
    Tap(InputControl::Escape);
    StepSeconds(0.5f);
    EXPECT_FALSE(second);
    EXPECT_EQ(MusicVolume(), 0);
    Tap(InputControl::Escape);
    StepSeconds(0.5f);
    EXPECT_FALSE(first);
    EXPECT_EQ(MusicVolume(), 1);
}

TEST_F(StoryPopups, TheCutscenesPicturesCrossFadeOneAfterTheOtherAndTheLastStays) {
    const auto cutscene = Open<GameStoryCutscenePopup>();
    const SceneObject& content = *cutscene->GetObject().FindChild("Content");
    // One sign for each child with a CanvasGroup, other children being skipped: x for fully shown,
    // - for hidden, ~ for anything in the middle of a fade.
    const auto shown = [&content] {
        std::string shots;
        for (const auto& child : content.Children()) {
            if (const auto group = child->GetComponent<CanvasGroup>()) {
                shots += group->alpha > 0.99f ? "x" : group->alpha < 0.01f ? "-" : "~";
            }
        }
        return shots;
    };
    const float total = content.GetComponent<StoryReel>()->TotalSeconds();
    ASSERT_GE(total, 30);
    // Every settled state that it passes through, once each: each picture in turn alone, and the last one stays.
    std::string seen;
    std::string last;
    // Looks four times a second until 5 seconds past the end, so a picture that came back after
    // the last one would be noticed. A picture must stand alone for about a quarter of a second to
    // be sure of being seen.
    for (int step = 0; static_cast<float>(step) * 0.25f < total + 5; ++step) {
        StepSeconds(0.25f);
        // States with a fade in progress are left out, and so are repeats of the state before.
        if (const std::string now = shown(); now.find('~') == std::string::npos && now != last) {
            seen += (seen.empty() ? "" : " ") + now;
            last = now;
        }
    }
    // The number of pictures comes from the scene itself. With three, the expected text is "x--
    // -x- --x".
    const std::size_t count = last.size();
    std::string expected;
    for (std::size_t shot = 0; shot < count; ++shot) {
        std::string state(count, '-');
        state[shot] = 'x';
        expected += (shot == 0 ? "" : " ") + state;
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(StoryPopups, AQuitDuringTheCutsceneLeavesTheMusicAsThePlayerSetIt) {
    Open<GameStoryCutscenePopup>();
    EXPECT_EQ(MusicVolume(), 0);
    // Relaunches with the cutscene still open, so nothing has closed it and ended its hold on the
    // music.
    LaunchWith();
    StepSeconds(1.5f);
    CloseAll();
    EXPECT_TRUE(Settings().IsMusicActive());
    EXPECT_EQ(MusicVolume(), 1);

    // The same with the switch off: the silence must now come from the stored switch, and the
    // relaunch must not turn it on.
    Settings().SetMusicActiveness(false);
    Open<GameStoryCutscenePopup>();
    LaunchWith();
    StepSeconds(1.5f);
    CloseAll();
    EXPECT_FALSE(Settings().IsMusicActive());
    EXPECT_EQ(MusicVolume(), 0);
}

TEST_F(StoryPopups, OkClosesTheMessageAndRunsItsActionOnceAfterTheClosingAnimation) {
    int oks = 0;
    auto message = Open<GeneralMessagePopup>();
    // The text and action are given after opening, on the popup that is already showing.
    message->Setup("The gate is shut until the stonemane falls.", [&oks] { ++oks; });
    EXPECT_EQ(message->GetObject().FindChild("Content/Message")->GetComponent<Label>()->text,
              "The gate is shut until the stonemane falls.");
    Click(message->GetObject(), "Content/OK button");
    // A second tap while the popup is closing must not count as another OK.
    Click(message->GetObject(), "Content/OK button");
    EXPECT_EQ(oks, 0) << "not before the animation";
    StepSeconds(0.5f);
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(message);

    message = Open<GeneralMessagePopup>();
    // The action may be left out; OK then just closes the popup.
    message->Setup("No action.");
    Click(message->GetObject(), "Content/OK button");
    StepSeconds(0.5f);
    EXPECT_FALSE(message);
    EXPECT_FALSE(Popups().IsOpen<Orvane::UIManagement::Window>());
}

} // namespace
} // namespace Testing
