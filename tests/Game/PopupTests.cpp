/*
 * Tests the popup manager with small popup types and templates written for the purpose, which
 * differ in focus, sound, the back action or a missing canvas. The templates are authored before
 * the launch; tests then open popups through the manager and close them by Escape, by tapping the
 * middle of the screen or by calling Close. The names of closed popups gather in one string, in
 * closing order, and several tests end by checking that the pause requests are balanced.
 */
#include "Engine/Core/Format.h"
#include "Foundation/UIManagement/AnimatedPopupWindow/AnimatedPopupWindow.h"
#include "Foundation/UIManagement/PopupWindow.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Support/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Orvane::UIManagement;
using Telvo::Base::PopupManager;

// Counts each gain of focus; Banner inherits the counter, and its template turns focusing off.
struct Letter : AnimatedPopupWindow {
    void OnFocused() override { ++timesFocused; }
    int timesFocused = 0;
};
struct Banner : Letter {};
struct Warning : AnimatedPopupWindow {};
struct Unfinished : AnimatedPopupWindow {};
// Gets no template, to see an opening fail.
struct Unwritten : AnimatedPopupWindow {};

class Popups : public GameTest {
protected:
    void SetUp() override {
        const std::string canvas = R"("RectTransform": {"anchors": [0, 0, 1, 1]}, "Canvas": {})";
        AuthorPopup("Banner", R"("content": "@Content", "shouldFocus": false)", canvas);
        AuthorPopup("Letter", R"("content": "@Content", "openingSound": "Sounds/Click.sound")", canvas);
        AuthorPopup("Warning", R"("content": "@Content", "closeOnBackButtonPressed": false)", canvas);
        AuthorPopup("Unfinished", R"("content": "@Content")", R"("RectTransform": {})");
        AuthorPopup("PopupWindow", "", canvas);
        LaunchWith<Letter, Banner, Warning, Unfinished>();
        StepSeconds(2);
        Log().TakeLines();
        Audio().TakeNew();
        Manager().OnPopupClosed.Subscribe([this](Window& window) { closed += window.GetObject().Name() + " "; });
    }

    /// Its content is one big close button in the middle of the screen.
    void AuthorPopup(const std::string& type, const std::string& fields, const std::string& components) {
        // Doubled braces are literal ones for Format, so {{{1}}} puts the fields in braces. For
        // Banner the components end with "Banner": {"content": "@Content", "shouldFocus": false}.
        Author("Packed/Popups/" + type + ".json",
               Format(R"({{"$type": "Template", "name": "{0}", "components": {{{2}, "{0}": {{{1}}}}}, "children": [
                   {{"name": "Content", "components": {{"RectTransform": {{"sizeDelta": [400, 400]}}, "Image": {{"catchesPointer": true}},
                    "UiButtonImproved": {{"randomPitch": true, "onClick": [{{"target": "@{0}", "operation": "Close"}}]}}}}}}]}})",
                      type, fields, components));
    }

    static PopupManager& Manager() { return ServiceLocator::Find<PopupManager>(); }
    template <class T>
    static Handle<T> Open() {
        return Manager().OpenPopUp<T>();
    }

    void PressBack() {
        Tap(InputControl::Escape);
        StepSeconds(0.3f);
    }

    /// The clock runs, and one request would stop it: none is left over, and none was withdrawn twice.
    void ExpectNoRequestLeft() {
        EXPECT_TRUE(ClockRuns());
        // Two requests less one leave one, so the clock must stand. Had a popup withdrawn its
        // request twice, the count would be -1 + 2 - 1 = 0 and the clock would run. The clock is
        // left held, so call this at the end of a test.
        Clock().RequestPause();
        Clock().RequestPause();
        Clock().RequestUnPause();
        EXPECT_FALSE(ClockRuns());
    }

    std::string closed;
};

TEST_F(Popups, StackWithRisingOrdersAndHoldTheClockUntilTheLastHasClosed) {
    const auto letter = Open<Letter>();
    const auto banner = Open<Banner>();
    const auto plain = Open<PopupWindow>();
    EXPECT_EQ(Vec3(letter->SortingOrder(), banner->SortingOrder(), plain->SortingOrder()), Vec3(20, 30, 40));
    EXPECT_EQ(letter->GetObject().Name(), "Letter");
    // Letter is the one with an opening sound in its template.
    EXPECT_EQ(Audio().TakeNew().size(), 1u);

    PressBack();
    EXPECT_EQ(banner->timesFocused, 0);
    PressBack();
    // Once on opening and once more when the popups above it are gone.
    EXPECT_EQ(letter->timesFocused, 2);
    EXPECT_FALSE(ClockRuns());
    PressBack();
    // One press more than there are popups, to show that it does nothing.
    PressBack();

    EXPECT_EQ(closed, "PopupWindow Banner Letter ");
    ExpectNoRequestLeft();
}

TEST_F(Popups, GrowWhenTheyOpenAndAreStillOpenForTheCallbackAfterShrinking) {
    const auto letter = Open<Letter>();
    const Handle<Transform> content = letter->GetObject().FindChild("Content")->GetTransform();
    EXPECT_EQ(content->LocalScale(), Vec3(0));
    StepSeconds(0.5f);
    EXPECT_EQ(content->LocalScale(), Vec3(1));

    bool wasOpen = false;
    // The callback runs after the shrinking but before the manager lets go of the popup, and
    // IsOpen matches by base type as well.
    letter->Close([&] { wasOpen = Manager().IsOpen<AnimatedPopupWindow>(); });
    EXPECT_EQ(StepUntil([&] { return !Manager().IsOpen<Letter>(); }), 12);
    EXPECT_TRUE(wasOpen);
    EXPECT_FALSE(letter);
}

TEST_F(Popups, OneThatIgnoresTheBackActionClosesByItsButtonWhichClicksAtAVariedPitch) {
    Open<Warning>();
    PressBack();
    EXPECT_TRUE(Manager().IsOpen<Warning>());

    // The first tap starts the closing; the button goes on clicking for the rest, but closed gets
    // the name once.
    for (int tap = 0; tap < 20; ++tap) {
        Tap(Vec2(270, 480));
    }
    StepSeconds(0.3f);

    EXPECT_EQ(closed, "Warning ");
    const auto clicks = Audio().TakeNew();
    ASSERT_EQ(clicks.size(), 20u);
    EXPECT_NE(clicks[0].pitch, clicks[1].pitch);
    for (const auto& sound : clicks) {
        EXPECT_EQ(sound.name, "Click");
        EXPECT_NEAR(sound.pitch, 1, 0.15f);
    }
    ExpectNoRequestLeft();
}

TEST_F(Popups, OneThatClosedUnderAnotherRaisesNoEventAndIsPassedOverFromThenOn) {
    const auto letter = Open<Letter>();
    const auto banner = Open<Banner>();
    Open<PopupWindow>();
    banner->Close();
    StepSeconds(0.3f);
    EXPECT_FALSE(Manager().IsOpen<Banner>());
    EXPECT_EQ(closed, "");

    PressBack();
    // Focus goes past the closed banner to the letter, for its second time.
    EXPECT_EQ(letter->timesFocused, 2);
    PressBack();
    EXPECT_EQ(closed, "PopupWindow Letter ");

    // With nothing open the orders begin again at 20.
    EXPECT_EQ(Open<PopupWindow>()->SortingOrder(), 20);
    EXPECT_THAT(Log().TakeLines(), ElementsAre("GOTCHAAAAA"));
    PressBack();
    ExpectNoRequestLeft();
}

TEST_F(Popups, ASecondCloseIsIgnoredAndACallbackThatFailsDoesNotKeepOneOpen) {
    const auto letter = Open<Letter>();
    const auto plain = Open<PopupWindow>();
    plain->Close();
    plain->Close();
    letter->Close([] { throw std::runtime_error("it broke"); });
    Step(3);
    // The letter is still shrinking after 3 steps, so this call is ignored and its callback must
    // never run.
    letter->Close([] { FAIL(); });
    PressBack();

    EXPECT_EQ(closed, "PopupWindow Letter ");
    EXPECT_THAT(Log().TakeErrors(), ElementsAre(HasSubstr("it broke")));
    ExpectNoRequestLeft();
}

TEST_F(Popups, AnOpeningThatFailsLeavesNothingBehind) {
    EXPECT_THAT([] { Open<Unwritten>(); }, FailsWith("there is no template of Unwritten"));
    EXPECT_THAT([] { Open<Unfinished>(); }, FailsWith("'Unfinished' has no Canvas"));
    // This time the template is complete and a subscriber fails, so a popup that has already been
    // built must be undone.
    Manager().OnPopupOpened.Subscribe([](Window&) { throw std::runtime_error("it broke"); });
    EXPECT_THAT([] { Open<Letter>(); }, FailsWith("it broke"));

    ExpectNoRequestLeft();
    EXPECT_THAT(Manager().GetObject().Children(), IsEmpty());
}

} // namespace
} // namespace Testing
