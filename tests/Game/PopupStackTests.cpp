/*
 * Opens and closes the popups of the launched game with taps, Escape and calls to its services,
 * and checks what they leave behind. Taps and drags go through screen positions, so a covering
 * popup can catch what is meant for a button below it. The first group of tests ends by proving
 * that no window is open and that neither the clock nor the task queue is held. The second drives
 * the on-screen stick with a press, drags and a release, and compares the hero's position before
 * and after.
 */
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Base/Services/TaskExecutorService.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Scripts/Meta/InventoryPopup.h"
#include "Scripts/Meta/RespawnPopup.h"
#include "Scripts/Meta/SettingsPopup.h"
#include "Scripts/Meta/WeaponUnlockedPopup.h"
#include "Support/GameTest.h"

namespace Testing {
namespace {

using Engine::InputControl;
using Engine::Vec2;
using Orvane::UIManagement::Window;
using Telvo::Base::PopupManager;

/// The real game's popups, opened and closed the way a player does it: by tapping the real buttons, with Escape, and
/// by the game's own doing, in every order.
class PopupStack : public GameTest {
protected:
    void SetUp() override {
        WithoutEnemies();
        LaunchWith();
        StepUntil([] { return !Engine::Scenes::IsLoaded("Initializer"); });
        StepSeconds(0.5f);
    }

    static PopupManager& Popups() { return ServiceLocator::Find<PopupManager>(); }

    // Objects that are hidden or being destroyed don't count. A name may occur more than once: the
    // match visited last wins, so pass within to search one popup. Throws when nothing matches,
    // which ends the test.
    static Engine::SceneObject& Named(std::string_view name, Engine::SceneObject* within = nullptr) {
        Engine::SceneObject* found = nullptr;
        const auto look = [&](Engine::SceneObject& root) {
            root.VisitTree([&](Engine::SceneObject& object) {
                if (object.Name() == name && object.IsActiveInHierarchy() && !object.IsBeingDestroyed()) {
                    found = &object;
                }
            });
        };
        if (within != nullptr) {
            look(*within);
        } else {
            for (Engine::SceneObject* root : Engine::Runtime::Current().GetWorld().Roots()) {
                look(*root);
            }
        }
        if (found == nullptr) {
            throw std::runtime_error("nothing named " + std::string(name) + " is shown");
        }
        return *found;
    }

    /// Through the pointer, at the middle of the object on the screen.
    void TapOn(Engine::SceneObject& object) {
        const auto& rect = *object.GetComponent<Engine::RectTransform>();
        const Vec2 middle = rect.LocalRect().Center();
        // The fourth component of 1 makes the matrix apply its translation too. The tap goes to a
        // point, so a popup lying over the object can receive it instead.
        Tap(Vec2(object.GetTransform().LocalToWorld() * Engine::Vec4(middle, 0, 1)));
    }

    template <class T>
    static Engine::SceneObject& Top() {
        for (const auto& window : Engine::FindComponents<T>()) {
            // A popup on its way out may still be found, so it is passed over.
            if (!window->IsBeingDestroyed()) {
                return window->GetObject();
            }
        }
        throw std::runtime_error("no such popup is open");
    }

    // Takes a pointer as a parameter because parameters are copied into the coroutine's frame,
    // while a coroutine lambda's captures would go with the lambda object.
    static Engine::Task<> Mark(bool* done) {
        *done = true;
        co_return;
    }

    /// The clock runs again, and a sequence queued now is started.
    void ExpectAllResumed() {
        EXPECT_FALSE(Popups().IsOpen<Window>());
        EXPECT_TRUE(ClockRuns()) << "the clock is still held";
        bool ran = false;
        ServiceLocator::Find<Telvo::Meta::TaskExecutorService>().Register([&ran] { return Mark(&ran); });
        StepSeconds(0.2f);
        EXPECT_TRUE(ran) << "the task executor is held";
    }
};

TEST_F(PopupStack, DoubleTapsAndAHeldEscapeLeaveNothingOpenOrHeld) {
    // Each popup covers the HUD's buttons, so a second quick tap lands on the popup.
    TapOn(Named("Inventory button"));
    TapOn(Named("Inventory button"));
    StepSeconds(0.6f);
    ASSERT_TRUE(Popups().IsOpen<Telvo::Meta::InventoryPopup>());
    Engine::SceneObject& inventory = Top<Telvo::Meta::InventoryPopup>();
    TapOn(Named("Close button", &inventory));
    // The popup is still there while it closes, so its button can be found and tapped a second
    // time.
    TapOn(Named("Close button", &inventory));
    StepSeconds(0.5f);
    EXPECT_FALSE(Popups().IsOpen<Window>());

    // Open again over and over, then Escape held down over all of it.
    for (const char* button : {"Settings button", "Day and night button", "Inventory button"}) {
        TapOn(Named(button));
        TapOn(Named(button));
    }
    // More taps than there can be popups to close, so many of them find nothing open.
    for (int frame = 0; frame < 90; ++frame) {
        Tap(InputControl::Escape);
    }
    StepSeconds(0.5f);
    ExpectAllResumed();
}

TEST_F(PopupStack, OneThatClosesItselfUnderAnotherAndADeathWithTheInventoryOpenLeaveNothingHeld) {
    auto& loadout = ServiceLocator::Find<Telvo::Project::Base::WeaponLoadoutService>();
    loadout.CollectNewWeapon(2, 1);
    ASSERT_TRUE(Popups().IsOpen<Telvo::Meta::WeaponUnlockedPopup>());
    // The banner leaves the buttons under it free.
    TapOn(Named("Inventory button"));
    // Long enough for the banner to run out by itself while the inventory is open.
    StepSeconds(6);
    EXPECT_FALSE(Popups().IsOpen<Telvo::Meta::WeaponUnlockedPopup>()) << "it closes itself under the inventory";
    ASSERT_TRUE(Popups().IsOpen<Telvo::Meta::InventoryPopup>());

    ServiceLocator::Find<Telvo::Gameplay::PlayerStatsService>().TakeDamage(100000);
    // The death opens the respawn popup, which goes again by itself; the inventory must outlast it
    // and still close by its own button.
    StepUntil([] { return Popups().IsOpen<Telvo::Meta::RespawnPopup>(); }, 3);
    StepUntil([] { return !Popups().IsOpen<Telvo::Meta::RespawnPopup>(); }, 8);
    ASSERT_TRUE(Popups().IsOpen<Telvo::Meta::InventoryPopup>());
    TapOn(Named("Close button", &Top<Telvo::Meta::InventoryPopup>()));
    StepSeconds(0.5f);
    ExpectAllResumed();
}

/// Popups stop the clock, not the fighting: the thumb keeps its hold on the stick.
class PopupsAndTheStick : public PopupStack {
protected:
    static Engine::Vec3 HeroAt() {
        return Engine::FindComponent<Telvo::Gameplay::PlayerCharacterPresenter>()->GetTransform().Position();
    }

    // The pointer is moved before the press within the same step, so the press begins at this
    // point and not at the last one.
    void Press(const Vec2& point) {
        Post(Engine::PointerMoved{point});
        Post(Engine::ControlChanged{InputControl::Press, true});
        Step();
    }
    void DragTo(const Vec2& point) {
        Post(Engine::PointerMoved{point});
        Step();
    }
    void Release() {
        Post(Engine::ControlChanged{InputControl::Press, false});
        Step();
    }

    /// How far the hero goes in half a second.
    float Walked() {
        const Engine::Vec3 before = HeroAt();
        StepSeconds(0.5f);
        return Engine::Distance(HeroAt(), before);
    }

    static constexpr Vec2 LowerMiddle{270, 250};
};

TEST_F(PopupsAndTheStick, ADragUnderWaySurvivesAnyPopupsOpeningAndABannerLeavesTheStickFree) {
    Press(LowerMiddle);
    // 120 pixels is well past the stick's reach of 55, so the stick is fully pushed.
    DragTo(LowerMiddle + Vec2(0, 120));
    EXPECT_GT(Walked(), 1);
    ServiceLocator::Find<Telvo::Project::Base::WeaponLoadoutService>().CollectNewWeapon(2, 1);
    // Opened by code, since the pointer is busy holding the stick.
    Popups().OpenPopUp<Telvo::Meta::InventoryPopup>();
    EXPECT_GT(Walked(), 1) << "the drag began before the popups";
    Release();
    EXPECT_LT(Walked(), 0.2f);

    Tap(InputControl::Escape);
    StepSeconds(0.5f);
    // Escape closes the inventory and leaves the banner, which must still be open some 1.5 seconds
    // after the weapon was collected for the next press to prove anything.
    ASSERT_TRUE(Popups().IsOpen<Telvo::Meta::WeaponUnlockedPopup>());
    Press(LowerMiddle);
    DragTo(LowerMiddle + Vec2(120, 0));
    EXPECT_GT(Walked(), 1) << "a banner leaves the stick under it free";
    Release();
}

TEST_F(PopupsAndTheStick, TheRingComesUnderTheThumbAndGoesBackUnderTheKnobStayingInSight) {
    const Engine::Transform& ring = Named("Background").GetTransform();
    const Engine::Transform& knob = Named("Handle").GetTransform();
    // References to the live objects, so each check below reads the current value; rest is a copy
    // taken before the first press.
    const float& alpha = Named("Joystick").GetComponent<Engine::CanvasGroup>()->alpha;
    const Vec2 rest(ring.Position());
    EXPECT_EQ(Vec2(knob.Position()), rest);
    EXPECT_EQ(alpha, 1);

    const Vec2 thumb = LowerMiddle + Vec2(-150, 60);
    Press(thumb);
    EXPECT_THAT(Vec2(ring.Position()), IsNear(thumb));
    // Within the stick's reach, which is 55 pixels in this window.
    DragTo(thumb + Vec2(0, 40));
    EXPECT_THAT(Vec2(ring.Position()), IsNear(thumb)) << "the ring stays where the press began";
    // 40 is less than 55, so the knob sits right under the thumb, at (120, 350), instead of being
    // held back at the end of its reach.
    EXPECT_THAT(Vec2(knob.Position()), IsNear(thumb + Vec2(0, 40)));
    EXPECT_EQ(alpha, 1);
    Release();
    EXPECT_THAT(Vec2(ring.Position()), IsNear(rest));
    EXPECT_THAT(Vec2(knob.Position()), IsNear(rest));
    EXPECT_EQ(alpha, 1) << "the joystick shows between presses too";
}

TEST_F(PopupsAndTheStick, APressThatBeginsOnAButtonOrAPanelMovesNothing) {
    TapOn(Named("Settings button"));
    StepSeconds(0.6f);
    ASSERT_TRUE(Popups().IsOpen<Telvo::Meta::SettingsPopup>());
    Press(LowerMiddle);
    DragTo(LowerMiddle + Vec2(0, 120));
    EXPECT_LT(Walked(), 0.2f) << "the settings popup covers the stick";
    Release();
    Tap(InputControl::Escape);
    StepSeconds(0.5f);

    Engine::SceneObject& button = Named("Inventory button");
    const auto& rect = *button.GetComponent<Engine::RectTransform>();
    const Vec2 onButton(button.GetTransform().LocalToWorld() * Engine::Vec4(rect.LocalRect().Center(), 0, 1));
    Press(onButton);
    // Leaves the button with the press still held, so the release happens elsewhere; this must
    // neither move the hero nor count as a click.
    DragTo(onButton - Vec2(0, 300));
    EXPECT_LT(Walked(), 0.2f) << "the press belongs to the button";
    Release();
    // Gives a popup time to open, so that the check would catch a late one.
    StepSeconds(0.5f);
    EXPECT_FALSE(Popups().IsOpen<Window>()) << "a press dragged off a button does not click it";
}

} // namespace
} // namespace Testing
