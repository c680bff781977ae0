/*
 * Exercises the debug panel in two ways: as a declared list of members with kinds, categories and
 * setters, and as buttons pressed on a running game. Members are reached by name through their
 * declaration, while the tests also write the fields of the options object directly. That object
 * is reached through a static call and outlives a single test, so the fixture resets its fields
 * before each launch. The last test feeds bad values one after another into the same game, then
 * relaunches from the save they left.
 */
#include "DebugOptions/FloatingTextTest.h"
#include "DebugOptions/LevelsDebugOptions.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Core/Combat/Systems/EnemiesStateManagerService.h"
#include "Scripts/Core/Combat/WeaponDataController.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Scripts/Meta/ChestOpenedPopup.h"
#include "Support/GameTest.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Testing {
namespace {

using namespace Engine;
using Duskar::Configs::DamageType;
using Duskar::Core::Combat::StatType;
using Project::Base::SceneName;

LevelsDebugOptions& Options() {
    return LevelsDebugOptions::Current();
}

/// By its declaration, as the panel reaches it.
const DebugMember& Member(std::string_view name) {
    for (const DebugMember& member : DebugOptions::Members()) {
        if (member.name == name) {
            return member;
        }
    }
    // Throwing ends the test at once with the name in the message, so a renamed member can't pass
    // as a press that did nothing.
    throw std::runtime_error("no debug member " + std::string(name));
}

void Press(std::string_view button) {
    Member(button).press();
}

TEST(DebugOptionsDeclaration, ListsEveryMemberUnderItsCategoryInOrderWithItsKind) {
    DebugOptions::Show(Options());
    std::vector<std::string> listed;
    for (const DebugOptions::Category& category : DebugOptions::Categories()) {
        std::string line = category.name + ":";
        for (const DebugMember* member : category.members) {
            // Buttons get "()" after their name, so one text per category checks names, order and
            // which members are buttons.
            line += " " + member->name + (member->kind == DebugMember::Kind::Button ? "()" : "");
        }
        listed.push_back(line);
    }
    EXPECT_THAT(listed,
                ElementsAre("shitty: serializeTest()", "Load Scene: SceneToBeLoaded LoadSceneAdditive()",
                            "Weapon: WeaponToCollect CollectWeapon()", "Day/Night: ChangeState()",
                            "Enemies: SkipReSpawnTimers()", "Stats: StatType StatDamageType StatValue AddStat()",
                            "Notifs: ScheduleTestNotif()", "Show Rewards: ShowRewardsPopup()"));
    EXPECT_EQ(Member("SceneToBeLoaded").kind, DebugMember::Kind::Choice);
    EXPECT_EQ(Member("SceneToBeLoaded").choices.at(2), "_ShowCaseLevel");
    EXPECT_EQ(Member("StatValue").kind, DebugMember::Kind::Float);
}

TEST(DebugOptionsDeclaration, FieldsTakeAnyNumberAndKeepWhatTheirTypeCanHold) {
    DebugOptions::Show(Options());
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The first pair fixes the types as double and int. The fraction is cut (7.9 gives 7), values
    // beyond int stop at its ends (1e12 gives INT_MAX), and NaN gives 0.
    for (const auto& [given, expected] : {std::pair{7.9, 7}, {-3.0, -3}, {1e12, INT_MAX}, {-inf, INT_MIN}, {nan, 0}}) {
        Member("WeaponToCollect").set(given);
        EXPECT_EQ(Options().WeaponToCollect, expected) << given;
        EXPECT_EQ(Member("WeaponToCollect").get(), expected);
    }
    // A choice takes a number through the same setter; 3 is Scene_1, the number that the scene
    // record stores for it too.
    Member("SceneToBeLoaded").set(3);
    EXPECT_EQ(Options().SceneToBeLoaded, SceneName::Scene_1);
    Member("StatValue").set(2.5);
    EXPECT_EQ(Options().StatValue, 2.5f);
}

// Gives each test a launched game, one second old, with the option fields back at neutral values.
// The reset comes before the launch, so nothing set by an earlier test is in place when the game
// starts.
class LevelsDebugOptionsTest : public GameTest {
protected:
    void SetUp() override {
        DebugOptions::Show(Options());
        Options().SceneToBeLoaded = SceneName::Undefined;
        Options().WeaponToCollect = 0;
        Options().StatType = StatType::Undefined;
        Options().StatDamageType = DamageType::Undefined;
        Options().StatValue = 0;
        LaunchWith();
        StepSeconds(1);
    }

    static Telvo::Gameplay::PlayerStatsService& Stats() {
        return ServiceLocator::Find<Telvo::Gameplay::PlayerStatsService>();
    }
    static Telvo::Base::PopupManager& Popups() { return ServiceLocator::Find<Telvo::Base::PopupManager>(); }
};

TEST_F(LevelsDebugOptionsTest, TheButtonsDoTheirWork) {
    Press("serializeTest");
    EXPECT_THAT(Log().TakeLines(), testing::Contains("-500"));

    Options().WeaponToCollect = 5;
    // The first press adds the weapon at level 1. Pressing again with the same id raises that
    // weapon to level 2 instead of adding another.
    Press("CollectWeapon");
    auto& loadout = ServiceLocator::Find<Telvo::Project::Base::WeaponLoadoutService>();
    ASSERT_NE(loadout.GetWeaponData(5), nullptr);
    EXPECT_EQ(loadout.GetWeaponData(5)->Level().Value(), 1);
    Press("CollectWeapon");
    EXPECT_EQ(loadout.GetWeaponData(5)->Level().Value(), 2);
    StepSeconds(1);

    Options().StatType = StatType::HpRegen;
    Options().StatValue = 2;
    // Read beforehand, so the check is on the 2 that were added and not on the hero's starting
    // value.
    const float regen = Stats().GetStatValue(StatType::HpRegen, DamageType::Undefined);
    Press("AddStat");
    EXPECT_EQ(Stats().GetStatValue(StatType::HpRegen, DamageType::Undefined), regen + 2);

    // Emptied first, since anything scheduled earlier would count towards the one expected below.
    Notifications().scheduled.clear();
    Press("ScheduleTestNotif");
    EXPECT_EQ(Notifications().scheduled.size(), 1U);

    Press("ShowRewardsPopup");
    StepSeconds(1);
    EXPECT_TRUE(Popups().IsOpen<Telvo::Meta::ChestOpenedPopup>());
    EXPECT_THAT(Log().TakeErrors(), IsEmpty());
}

TEST_F(LevelsDebugOptionsTest, ChangingTheStateTwiceWithinASecondChangesThePhaseOnce) {
    const bool wasDay = Clock().IsDay().Value();
    Press("ChangeState");
    Press("ChangeState");
    StepSeconds(1.1f);
    // Two changes would bring the old phase back, so a different phase shows that the second press
    // added none. A timer still at its maximum shows that the new phase has only just begun.
    EXPECT_NE(Clock().IsDay().Value(), wasDay);
    EXPECT_EQ(Clock().Timer().Value(), Clock().MaxTime());
}

TEST_F(LevelsDebugOptionsTest, SkippingRespawnsWithNoCountdownOnScreenShortensTheStoredWaitsButNotTheNights) {
    auto& registry = ServiceLocator::Find<Duskar::Core::Combat::EnemiesStateManagerService>();
    // -1 marks an enemy not found yet; the ASSERT below stops the test if either kind is absent.
    int timed = -1;
    int nightly = -1;
    for (const auto& [id, state] : registry.EnemyStates()) {
        // Spawners of Scene_1 are passed over because that scene is loaded, and its enemies could
        // have a countdown on screen. Of the rest, the last match of each kind is kept.
        if (state.spawnerScene != "Scene_1") {
            (state.nightOnlyEnemy ? nightly : timed) = id;
        }
    }
    ASSERT_TRUE(timed >= 0 && nightly >= 0);
    registry.TimeBasedEnemyDied(timed, 300);
    registry.NightCrawlerEnemyDied(nightly);
    Step();
    Press("SkipReSpawnTimers");
    // The wait of 300 s is cut to 1: one tick brings it to 0 and the next revives. So the enemy is
    // still dead after 1.05 s and alive a second later, while the night-only one has no countdown
    // to shorten.
    StepSeconds(1.05f);
    EXPECT_FALSE(registry.IsAlive(timed));
    StepSeconds(1);
    EXPECT_TRUE(registry.IsAlive(timed));
    EXPECT_FALSE(registry.IsAlive(nightly));
}

TEST_F(LevelsDebugOptionsTest, AnAdditiveSceneLoadsBesideTheOthersAndIsNotRecordedAsTheLast) {
    Options().SceneToBeLoaded = SceneName::_ShowCaseLevel;
    Press("LoadSceneAdditive");
    StepSeconds(2);
    EXPECT_TRUE(Scenes::IsLoaded("_ShowCaseLevel"));
    EXPECT_TRUE(Scenes::IsLoaded("Scene_1"));
    // The record still holds 3, which is Scene_1, though another scene was loaded after it.
    EXPECT_EQ(Save().Read("SceneManagerUtils_v1"), R"({"lastSceneName":3})");

    // The yard's floating-text check shows its text over itself, twice a second for a second each.
    const auto check = FindComponent<FloatingTextTest>();
    const auto spawner = FindComponent<FloatingTextSpawner>();
    // Both are dereferenced below, so the test stops here if either is absent.
    ASSERT_TRUE(check && spawner);
    EXPECT_EQ(spawner->ShownCount(), 2U);
    for (const auto& child : spawner->GetObject().Children()) {
        // Inactive children are not on show, so their text and height say nothing.
        if (child->IsActiveSelf()) {
            EXPECT_EQ(child->GetComponent<Label>()->text, "hellow");
            EXPECT_GT(child->GetTransform().Position().y, check->GetTransform().Position().y);
        }
    }
}

TEST_F(LevelsDebugOptionsTest, BadValuesGiveTheActionOrALoggedErrorAndLeaveOneGameWithASaveThatReadsBack) {
    const float inf = std::numeric_limits<float>::infinity();
    // One step of the sequence: set prepares the options, button is pressed, and logsAnError says
    // whether an error must appear or must not.
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* button;
        bool logsAnError;
    };
    // The order matters, because fields keep their values from case to case. The NaN, huge and
    // negative stats still use the Hp chosen by the infinite one, and the unnamed damage type
    // relies on the Damage stat and the value 1 set just before it.
    const std::vector<Case> cases{
        {"no scene", [] { Options().SceneToBeLoaded = SceneName::Undefined; }, "LoadSceneAdditive", true},
        {"the start-up scene", [] { Options().SceneToBeLoaded = SceneName::Initializer; }, "LoadSceneAdditive", true},
        {"a loaded scene", [] { Options().SceneToBeLoaded = SceneName::Scene_1; }, "LoadSceneAdditive", true},
        {"an unnamed scene", [] { Options().SceneToBeLoaded = static_cast<SceneName>(31); }, "LoadSceneAdditive", true},
        {"an unknown weapon", [] { Options().WeaponToCollect = 999; }, "CollectWeapon", true},
        {"a negative weapon", [] { Options().WeaponToCollect = INT_MIN; }, "CollectWeapon", true},
        {"no stat type",
         [] {
             Options().StatType = StatType::Undefined;
             Options().StatValue = 1;
         },
         "AddStat", true},
        {"an unnamed stat type", [] { Options().StatType = static_cast<StatType>(4); }, "AddStat", true},
        {"an infinite stat",
         [=] {
             Options().StatType = StatType::Hp;
             Options().StatValue = inf;
         },
         "AddStat", true},
        {"a stat that is no number", [] { Options().StatValue = std::nanf(""); }, "AddStat", true},
        {"a huge stat", [] { Options().StatValue = 3e38f; }, "AddStat", true},
        {"a negative stat", [] { Options().StatValue = -50; }, "AddStat", false},
        {"damage without a type",
         [] {
             Options().StatType = StatType::Damage;
             Options().StatDamageType = DamageType::Undefined;
             Options().StatValue = 1;
         },
         "AddStat", false},
        {"an unnamed damage type", [] { Options().StatDamageType = static_cast<DamageType>(9); }, "AddStat", true},
        {"the rewards popup twice", [] {}, "ShowRewardsPopup", false},
        {"the respawn timers", [] {}, "SkipReSpawnTimers", false},
    };
    // Counted before the first case, so that a scene load that brings a second manager, as a
    // second start-up would, shows against it.
    const std::size_t managers = FindComponents<Telvo::Base::PopupManager>().size();
    for (const Case& each : cases) {
        each.set();
        Press(each.button);
        StepSeconds(1);
        // Compared both ways: a missing error fails the case, and so does an unexpected one.
        // Taking the errors empties the log for the next case.
        EXPECT_EQ(!Log().TakeErrors().empty(), each.logsAnError) << each.what;
        EXPECT_EQ(FindComponents<Telvo::Base::PopupManager>().size(), managers) << each.what;
    }
    EXPECT_FALSE(Scenes::IsLoaded("Initializer") && FindComponents<Telvo::Base::PopupManager>().size() > 1);

    // Every record still parses, and the next launch reads it without a complaint.
    Quit();
    for (const char* key : {"PlayerStatsService_v1", "WeaponLoadoutService_v1"}) {
        // parse throws on malformed text; the cast drops the parsed value, which isn't needed.
        EXPECT_NO_THROW((void)nlohmann::json::parse(Save().Read(key))) << key;
    }
    LaunchWith();
    StepSeconds(1);
    EXPECT_THAT(Log().TakeErrors(), IsEmpty());
}

} // namespace
} // namespace Testing
