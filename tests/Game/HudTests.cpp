/*
 * Launches the real game and checks what its HUD shows by reading the labels, sliders, icons and
 * positions of the scene objects. Input goes in through the loadout and inventory services, the
 * phase clock, button clicks and events fired on GeneralEventBus; the fixture's helpers then turn
 * the scene into plain values to compare. Those helpers look the objects up afresh at each call,
 * so a result describes that moment only and must be read again after time has passed. Each test
 * calls Start itself before it touches a service or the scene.
 */
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Scripts/Base/GeneralEventBus.h"
#include "Scripts/Base/Services/InventoryService.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Core/Combat/Systems/CombatService.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Scripts/Meta/CoinPresenter.h"
#include "Scripts/Meta/DayAndNightIntroPopup.h"
#include "Scripts/Meta/InventoryPopup.h"
#include "Scripts/Meta/SettingsPopup.h"
#include "Scripts/Meta/WeaponInfoPopup.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/StatsIconsContainer.h"
#include "Scripts/UI/FixedPositionFloatingIndicatorsPresenter.h"
#include "Scripts/UI/HudDayNightPresenter.h"
#include "Scripts/UI/HudWeaponIconPresenter.h"
#include "Scripts/UI/WorldPosFloatingIndicator.h"
#include "Scripts/Utils/UiButtonImproved.h"
#include "Support/GameTest.h"

#include <cmath>

namespace Testing {
namespace {

using namespace Engine;
using namespace Duskar::Core::Combat;
using Duskar::UI::FixedPositionFloatingIndicatorsPresenter;
using Duskar::UI::HudDayNightPresenter;
using Duskar::UI::HudFloatingIndicator;
using Duskar::UI::HudWeaponIconPresenter;
using Duskar::UI::WorldPosFloatingIndicator;
using Telvo::Project::Base::GeneralEventBus;
using Telvo::Project::Base::WeaponLoadoutService;
namespace Configs = Duskar::Configs;
using ClockFace = std::pair<std::string, float>;

/// The real game's HUD in the first area, with no enemies about to interfere.
class Hud : public GameTest {
protected:
    Hud() { WithoutEnemies(); }

    // A plain method instead of SetUp, so that a test can author its own tables before the launch,
    // as the one with phases of no length does.
    void Start() {
        LaunchWith();
        // The HUD is looked up only once the "Initializer" scene has gone, with half a second more
        // for the first area to settle.
        StepUntil([] { return !Scenes::IsLoaded("Initializer"); });
        StepSeconds(0.5F);
    }

    static WeaponLoadoutService& Loadout() { return ServiceLocator::Find<WeaponLoadoutService>(); }
    static const Configs::StatsIconsContainer& Icons() {
        return *ServiceLocator::Find<Telvo::Models::ConfigurationsMaster>().statsIconsContainer;
    }

    /// What one slot of the weapon bar shows: its level, or "locked" with no info button.
    static std::string Shown(PlayerWeaponSlot slot) {
        // The presenter is matched by its slot, so the order in which the components are found
        // does not matter here.
        for (const auto& icon : FindComponents<HudWeaponIconPresenter>()) {
            if (icon->Slot() != slot) {
                continue;
            }
            const SceneObject& object = icon->GetObject();
            const bool locked = object.FindChild("Lock")->IsActiveSelf();
            const bool info = object.FindChild("Info")->IsActiveSelf();
            const SceneObject& level = *object.FindChild("Level");
            if (locked) {
                // A locked slot must hide its info button, level and weapon together. Any of them
                // left on gives a different string, so a single comparison with "locked" checks
                // all four children.
                return info || level.IsActiveSelf() || object.FindChild("Weapon")->IsActiveSelf()
                           ? "locked, but shows more"
                           : "locked";
            }
            return info ? level.GetComponent<Label>()->text : "no info button";
        }
        return "no such slot";
    }

    /// The seconds and the bar of the HUD's clock.
    static ClockFace ClockShows() {
        const auto clock = FindComponent<HudDayNightPresenter>();
        // Text and bar are returned as a pair so that a test can compare both at once. The bar is
        // the slider's value, a share of the phase and not seconds.
        return {clock->GetObject().FindChild("Seconds")->GetComponent<Label>()->text,
                clock->GetObject().FindChild("Bar")->GetComponent<Slider>()->Value()};
    }

    /// The indicators now shown at an anchor of the fixed presenter, lowest first.
    static std::vector<Handle<HudFloatingIndicator>> ShownAt(const std::string& anchor) {
        const auto presenter = FindComponent<FixedPositionFloatingIndicatorsPresenter>();
        std::vector<Handle<HudFloatingIndicator>> shown;
        for (const auto& child : presenter->GetObject().FindChild(anchor)->Children()) {
            // Released indicators stay under the anchor as inactive children, so counting the
            // children alone would give too many.
            if (child->IsActiveSelf()) {
                shown.emplace_back(*child->GetComponent<HudFloatingIndicator>());
            }
        }
        // Sorting by height lets the tests index the stack from the bottom, whatever order the
        // reused children have under the anchor.
        std::ranges::sort(shown, {}, [](const auto& one) { return one->GetTransform().LocalPosition().y; });
        return shown;
    }
};

TEST_F(Hud, EachSlotShowsItsWeaponsLevelOrALockAndFollowsOnlyTheWeaponInItNow) {
    Start();
    EXPECT_EQ(Shown(PlayerWeaponSlot::Claw), "Lvl. 1");
    for (const auto slot : {PlayerWeaponSlot::Right, PlayerWeaponSlot::Left, PlayerWeaponSlot::MiddleRight,
                            PlayerWeaponSlot::MiddleLeft}) {
        EXPECT_EQ(Shown(slot), "locked");
    }

    // The first stone collected goes to the right slot, the first of the free ones.
    Loadout().CollectNewWeapon(9, 1);
    EXPECT_EQ(Shown(PlayerWeaponSlot::Right), "Lvl. 1");
    WeaponDataController& stone = *Loadout().GetWeaponData(9);
    // LevelUp adds to the level instead of setting it: 1 + 2 = 3.
    stone.LevelUp(2);
    EXPECT_EQ(Shown(PlayerWeaponSlot::Right), "Lvl. 3") << "the label follows the weapon's level";

    Loadout().UnEquipWeapon(9);
    EXPECT_EQ(Shown(PlayerWeaponSlot::Right), "locked");
    // The level still rises to 4 while the weapon is out of the bar. The slot must have stopped
    // listening to it, or the label would come back over the lock.
    stone.LevelUp(1);
    EXPECT_EQ(Shown(PlayerWeaponSlot::Right), "locked") << "a weapon that left writes nothing";

    // Back in another slot's place: the slot it left must not pick it up again by itself.
    Loadout().CollectNewWeapon(10, 1);
    // Weapon 10 now holds the right slot, so 9 lands in the left one and shows the level it
    // reached while unequipped, 1 + 2 + 1 = 4.
    Loadout().EquipWeapon(9);
    EXPECT_EQ(Shown(PlayerWeaponSlot::Right), "Lvl. 1");
    EXPECT_EQ(Shown(PlayerWeaponSlot::Left), "Lvl. 4");
    // Only the right slot may change, to 1 + 4 = 5. A left label that also moved would mean a
    // subscription to the wrong weapon.
    Loadout().GetWeaponData(10)->LevelUp(4);
    EXPECT_EQ(Shown(PlayerWeaponSlot::Right), "Lvl. 5");
    EXPECT_EQ(Shown(PlayerWeaponSlot::Left), "Lvl. 4");

    // Weapon 1 is the claw held from the start; its slot locks like the others once it is empty.
    Loadout().UnEquipWeapon(1);
    EXPECT_EQ(Shown(PlayerWeaponSlot::Claw), "locked");
}

TEST_F(Hud, TheSkipButtonEndsAPhaseAtNoughtAndTheClockShowsIt) {
    Start();
    const int left = Clock().Timer().Value();
    EXPECT_EQ(ClockShows().first, std::to_string(left));
    // The bar is the time left divided by the phase's 30 seconds, so 24 seconds left would give
    // 0.8.
    EXPECT_NEAR(ClockShows().second, static_cast<float>(left) / 30, 1e-6F);

    const auto skip = FindComponent<HudDayNightPresenter>()->GetObject().FindChild("Skip button");
    // One press takes ten seconds off the timer.
    skip->GetComponent<Telvo::Ui::Utils::UiButtonImproved>()->OnPointerClick();
    EXPECT_EQ(Clock().Timer().Value(), left - 10);
    // Brings the timer down to 4, less than one press takes off. The next press must stop at 0 and
    // not go on to -6.
    Clock().SkipTimer(Clock().Timer().Value() - 4);
    skip->GetComponent<Telvo::Ui::Utils::UiButtonImproved>()->OnPointerClick();
    EXPECT_EQ(Clock().Timer().Value(), 0);
    EXPECT_EQ(ClockShows(), ClockFace("0", 0));
}

TEST_F(Hud, APhaseOfNoLengthShowsNoughtOnTheBarAndInTheText) {
    // Authored before Start so that the launch already uses these lengths.
    Author("Tables/GeneralSettings.json", R"({"$type": "GeneralSettings", "generalClickSfx": "Sounds/Click.sound",
        "firstDayTimeInSeconds": 0, "firstNightTimeInSeconds": 0, "dayTimeInSeconds": 0, "nightTimeInSeconds": 0})");
    Start();
    // Looking again after each second covers the phases that follow as well as the first frame.
    for (int second = 0; second < 3; ++second) {
        const auto [text, share] = ClockShows();
        EXPECT_EQ(text, std::to_string(Clock().Timer().Value()));
        // Time left over length is 0 / 0 here, which in floating point is NaN unless the division
        // is avoided. The separate check names that case when it fails.
        EXPECT_FALSE(std::isnan(share));
        EXPECT_EQ(share, 0);
        StepSeconds(1);
    }
}

TEST_F(Hud, IndicatorsAtOnePlaceStackUpwardsWhileTheyLastAndAreReused) {
    Start();
    const auto reward = [](float value, Configs::DamageType type) {
        GeneralEventBus::Fire(GeneralEventBus::EventId::StatRewardAdded,
                              StatModifierData{StatType::Damage, value, StatValueEffectType::Flat, type});
    };
    // Values from a thousand up are shortened, so 1500 reads "+1.5K".
    reward(1500, Configs::DamageType::Wild);
    reward(2, Configs::DamageType::Undefined);
    auto shown = ShownAt("Rewards");
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0]->Text(), "<color=green>+1.5K");
    EXPECT_TRUE(shown[0]->HasIcon());
    // The icon is looked up by stat, effect and damage type. The value differs from the one fired,
    // 1 against 1500, and must not affect the choice.
    EXPECT_EQ(shown[0]->Icon(), Icons().GetIcon(StatModifierData{StatType::Damage, 1, StatValueEffectType::Flat,
                                                                 Configs::DamageType::Wild}));
    EXPECT_FALSE(shown[1]->HasIcon()) << "no row of the table has damage of no type";
    // Short of the 1.1 seconds an indicator lasts, so the next one has to go on top of the two
    // already there.
    StepSeconds(0.5F);
    GeneralEventBus::Fire(GeneralEventBus::EventId::CriticalHitDone);
    GeneralEventBus::Fire(GeneralEventBus::EventId::PlayerGotDamage, 0.5F);
    shown = ShownAt("Rewards");
    ASSERT_EQ(shown.size(), 3);
    std::vector<float> heights;
    for (const auto& one : shown) {
        heights.push_back(one->GetTransform().LocalPosition().y);
    }
    // Each indicator starts 50 units higher for every one already shown at its place: 0, 50, then
    // 100.
    EXPECT_THAT(heights, ElementsAre(0, 50, 100));
    EXPECT_EQ(shown[2]->Text(), "CRITICAL HIT");
    ASSERT_EQ(ShownAt("Damage taken").size(), 1) << "another place has a stack of its own";
    EXPECT_EQ(ShownAt("Damage taken")[0]->Text(), "<color=red>0.5");

    // The first two are now 1.2 seconds old and gone, while the critical hit is only 0.7 seconds
    // old and stays.
    StepSeconds(0.7F);
    EXPECT_EQ(ShownAt("Rewards").size(), 1) << "the first two lasted 1.1 s";
    EXPECT_EQ(FindComponent<FixedPositionFloatingIndicatorsPresenter>()->ShownAt(1), 1);
    GeneralEventBus::Fire(GeneralEventBus::EventId::DamageEvaded);
    shown = ShownAt("Rewards");
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0]->Text(), "Dmg Evaded");
    // One indicator is still shown, so the new one starts at 1 * 50 = 50. That is below the
    // critical hit, which keeps its height of 100 and therefore sorts second.
    EXPECT_EQ(shown[0]->GetTransform().LocalPosition().y, 50)
        << "the count decides the height, not the places still taken";
    StepSeconds(1.2F);
    EXPECT_THAT(ShownAt("Rewards"), IsEmpty());
    // Inactive indicators are counted too. Four were in use together at the peak, three at
    // "Rewards" and one at "Damage taken", so the four fired next fit without a new one only if
    // the places share what was released.
    const std::size_t made = FindComponents<HudFloatingIndicator>(Inactive::Include).size();
    for (int i = 0; i < 4; ++i) {
        GeneralEventBus::Fire(GeneralEventBus::EventId::DamageEvaded);
    }
    EXPECT_EQ(FindComponents<HudFloatingIndicator>(Inactive::Include).size(), made)
        << "released indicators are used again";
}

TEST_F(Hud, EachButtonOpensItsPopupAndAnEmptySlotHasNoPage) {
    Start();
    auto& popups = ServiceLocator::Find<Telvo::Base::PopupManager>();
    // Paths start at the HUD's root, reached as the parent of the clock's object. The short step
    // gives the popup time to open before it is looked for.
    const auto click = [this](const std::string& path) {
        const auto hud = FindComponent<HudDayNightPresenter>()->GetObject().Parent();
        hud->FindChild(path)->GetComponent<Telvo::Ui::Utils::UiButtonImproved>()->OnPointerClick();
        StepSeconds(0.1F);
    };
    // The popup's type is deduced from the type_identity argument, since a lambda's template
    // parameter cannot be named in an ordinary call. Each popup is closed again before the next
    // button is tried.
    const auto openAndClose = [&]<class Popup>(const std::string& button, std::type_identity<Popup>) {
        click(button);
        EXPECT_TRUE(popups.IsOpen<Popup>()) << button;
        FindComponent<Popup>()->Close();
        StepSeconds(1);
        EXPECT_FALSE(popups.IsOpen<Popup>()) << button;
    };
    openAndClose("Buttons/Inventory button", std::type_identity<Telvo::Meta::InventoryPopup>());
    openAndClose("Buttons/Settings button", std::type_identity<Telvo::Meta::SettingsPopup>());
    openAndClose("Buttons/Day and night button", std::type_identity<Telvo::Meta::DayAndNightIntroPopup>());
    openAndClose("Weapon bar/Claw slot/Info", std::type_identity<Telvo::Meta::WeaponInfoPopup>());

    // The handler is called directly because a locked slot hides its info button. Index 1 has to
    // be a slot other than the claw's, the only one filled at the start.
    FindComponents<HudWeaponIconPresenter>()[1]->OnInfoBtnClicked();
    EXPECT_FALSE(popups.IsOpen<Telvo::Meta::WeaponInfoPopup>()) << "a locked slot has no weapon to show";
}

TEST_F(Hud, TheCoinCounterFollowsThePurseAndAShownValueClinksAndPunchesBackToItsSize) {
    Start();
    const auto counter = FindComponent<Telvo::Project::Meta::CoinPresenter>();
    const auto shown = [&] { return counter->GetObject().FindChild("Count")->GetComponent<Label>()->text; };
    EXPECT_EQ(shown(), "600");
    // Spending more than the purse holds is not refused: 600 - 650 leaves -50, and the counter
    // shows the sign.
    ServiceLocator::Find<Telvo::Project::Base::InventoryService>().SpendCoins(650);
    EXPECT_EQ(shown(), "-50");

    // Drops the sounds played so far, so that only the one from UpdateValue is counted.
    Audio().TakeNew();
    counter->UpdateValue(1234);
    EXPECT_EQ(shown(), "1234");
    const auto sounds = Audio().TakeNew();
    ASSERT_EQ(sounds.size(), 1U);
    EXPECT_EQ(sounds[0].name, "Click");
    // Three frames in, the punch is still under way and the scale is off its normal size.
    Step(3);
    EXPECT_NE(counter->GetTransform().LocalScale(), Vec3(1));
    StepSeconds(0.1F);
    // An exact comparison: the punch has to end on a scale of precisely 1, because a remainder
    // would build up over repeated updates.
    EXPECT_EQ(counter->GetTransform().LocalScale(), Vec3(1));
}

/// Something besides the hero that can be healed.
struct Healable : IDamageable {
    Event<>& OnDied() override { return died; }
    float Hp() const override { return 1; }
    float MaxHp() const override { return 1; }
    bool IsAlive() const override { return true; }
    void TakeDamage(float) override {}
    void HealUp(float) override {}
    Event<> died;
};

TEST_F(Hud, OnlyTheHerosLifestealIsShown) {
    Start();
    // Its answers are constants; all that matters is that it is a valid target other than the
    // hero.
    Healable enemy;
    GeneralEventBus::Fire(GeneralEventBus::EventId::LifestealDone, LifestealDoneData{&enemy, 3});
    // An event without a target must be passed over like one for somebody else.
    GeneralEventBus::Fire(GeneralEventBus::EventId::LifestealDone, LifestealDoneData{nullptr, 3});
    EXPECT_THAT(ShownAt("Rewards"), IsEmpty());

    // The stats service is itself the hero's damageable object, so its address is what marks the
    // lifesteal as the hero's.
    auto& hero = ServiceLocator::Find<Telvo::Gameplay::PlayerStatsService>();
    GeneralEventBus::Fire(GeneralEventBus::EventId::LifestealDone, LifestealDoneData{&hero, 12});
    const auto shown = ShownAt("Rewards");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->Text(), "Lifesteal <color=green>+12");
    EXPECT_EQ(shown[0]->Icon(), Icons().GetIcon(StatType::Lifesteal));
}

TEST_F(Hud, EachHitShowsItsNumberWhereItLandedAndTheNumbersArePooled) {
    Start();
    const Vec3 target{2, 1, 30};
    // A hit for 0 still gets its number.
    GeneralEventBus::Fire(GeneralEventBus::EventId::PlayerDamageDone,
                          PlayerDamageDoneData(PlayerWeaponSlot::Claw, Configs::DamageType::Undefined, target, 0));
    auto numbers = FindComponents<WorldPosFloatingIndicator>();
    ASSERT_EQ(numbers.size(), 1);
    EXPECT_EQ(numbers[0]->Text(), "<color=white>0");
    EXPECT_EQ(numbers[0]->Icon(), Icons().bloodGeneralIcon) << "a hit of no type shows the blood icon";
    EXPECT_THAT(numbers[0]->GetTransform().Position(), IsNear(target));
    StepSeconds(0.6F);
    // The number climbs 4 units in 0.6 seconds, here from a height of 1 to 5, with x and z
    // unchanged.
    EXPECT_THAT(numbers[0]->GetTransform().Position(), IsNear(target + Vec3(0, 4, 0)));

    GeneralEventBus::Fire(GeneralEventBus::EventId::PlayerDamageDone,
                          PlayerDamageDoneData(PlayerWeaponSlot::Right, Configs::DamageType::Astral, target, 1234));
    ASSERT_EQ(FindComponents<WorldPosFloatingIndicator>().size(), 2);
    // The numbers are now 2.7 and 2.1 seconds old, so both have been released.
    StepSeconds(2.1F);
    EXPECT_THAT(FindComponents<WorldPosFloatingIndicator>(), IsEmpty()) << "each went back after about 2 s";
    for (int i = 0; i < 3; ++i) {
        GeneralEventBus::Fire(GeneralEventBus::EventId::PlayerDamageDone,
                              PlayerDamageDoneData(PlayerWeaponSlot::Right, Configs::DamageType::Astral, target, 9));
    }
    // Two pooled numbers are reused and one is made for the third hit, which gives 3. Without
    // reuse there would be 5.
    EXPECT_EQ(FindComponents<WorldPosFloatingIndicator>(Inactive::Include).size(), 3);
    // A reused number must take the icon of its new hit; the first one showed the blood icon
    // before.
    EXPECT_EQ(FindComponents<WorldPosFloatingIndicator>()[0]->Icon(), Icons().astralGeneralIcon);
}

} // namespace
} // namespace Testing
