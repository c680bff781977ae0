/*
 * Checks what the progression tracker sends to telemetry when an area is unlocked, an enemy dies
 * or the player dies. Areas reach it through the event bus, deaths through direct calls. The
 * harness records the name of each call and the fields sent with it, and the tests compare these.
 * Launching again within a test separates what is stored for good from what lasts for one run.
 */
#include "Scripts/Base/GeneralEventBus.h"
#include "Scripts/Base/Services/Analytics/ProgressionEventTrackerService.h"
#include "Support/GameTest.h"

namespace Testing {
namespace {

using Telvo::Project::Base::GeneralEventBus;
using Telvo::Project::Base::Analytics::ProgressionEventTrackerService;
using SceneName = ProgressionEventTrackerService::SceneName;
using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsEvents : public GameTest {
protected:
    // Looked up anew on each use, since tests launch the game again midway.
    static ProgressionEventTrackerService& Tracker() { return ServiceLocator::Find<ProgressionEventTrackerService>(); }

    static void Enter(SceneName scene) { GeneralEventBus::Fire(GeneralEventBus::EventId::AreaUnlocked, scene); }

    void SetUp() override {
        WithoutEnemies();
        LaunchWith<>();
        // Drops what the launch itself may have sent, so that the tests count from zero.
        Telemetry().calls.clear();
        Telemetry().fields.clear();
    }
};

TEST_F(AnalyticsEvents, EachAreaIsReportedOnceEverAndTheSnapshotFollowsTheStoredStatsAndTheSlots) {
    Enter(SceneName::Scene_2);
    Enter(SceneName::Scene_2);
    EXPECT_THAT(Telemetry().calls, ElementsAre("progression(Start, Scene_2)"));
    // A copy, because the records are used again after the next launch.
    const Engine::TelemetryFields snapshot = Telemetry().fields.front();
    LaunchWith<>();
    Telemetry().calls.clear();
    Enter(SceneName::Scene_2);
    // The area was reported before this launch, so that fact must have been stored with the
    // progress.
    EXPECT_THAT(Telemetry().calls, IsEmpty());

    const Engine::TelemetryFields expected{{"app_ver", "1.2.3"},   {"status", "level_unlock"}, {"day_night", "day"},
                                           {"max_lvl", "Scene_2"}, {"current_lvl", "Scene_1"}, {"Hp", "100"},
                                           {"HpRegen", "2"},       {"Damage_Blood", "4"},      {"Damage_Wild", "3"},
                                           {"Damage_Astral", "3"}, {"Armor_Blood", "2"},       {"Armor_Wild", "2"},
                                           {"Armor_Astral", "2"},  {"CriticalChance", "5"},    {"EvasionChance", "3"},
                                           {"MovementSpeed", "5"}, {"Lifesteal", "0"},         {"wep_Claw", "1_1"},
                                           {"wep_Right", "-"},     {"wep_Left", "-"},          {"wep_MiddleRight", "-"},
                                           {"wep_MiddleLeft", "-"}};
    // The play counters have heard of the area first.
    EXPECT_EQ(snapshot, expected);
}

TEST_F(AnalyticsEvents, KillsAreReportedAtMostOnceInFiveMinutesAndDeathsEveryTime) {
    using std::chrono::minutes;
    using std::chrono::seconds;
    // The kills come at 0:00, 1:00, 5:00 and 5:01. Four events less two deaths leave two for
    // kills: the first, and one at five minutes or just past. The kill at 1:00 must not restart
    // the wait, or the last would come only 4:01 after it and go unreported too.
    Tracker().EnemyDied();
    WallClock().now += minutes(1);
    Tracker().EnemyDied();
    WallClock().now += minutes(4);
    Tracker().EnemyDied();
    WallClock().now += seconds(1);
    Tracker().EnemyDied();
    Tracker().PlayerDied();
    Tracker().PlayerDied();
    EXPECT_THAT(Telemetry().calls, ElementsAre("design(custom_progression)", "design(custom_progression)",
                                               "design(custom_progression)", "design(custom_progression)"));
    // The status is the second field of a snapshot, hence the index 1.
    EXPECT_EQ(Telemetry().fields[1][1], (std::pair<std::string, std::string>{"status", "enemy_kill"}));
    EXPECT_EQ(Telemetry().fields[3][1], (std::pair<std::string, std::string>{"status", "player_die"}));

    // A new launch forgets when it last told of a kill.
    LaunchWith<>();
    Telemetry().calls.clear();
    Tracker().EnemyDied();
    EXPECT_THAT(Telemetry().calls, ElementsAre("design(custom_progression)"));
}

TEST_F(AnalyticsEvents, OfTwoStoredStatsWithOneKeyTheFirstStandsAndTheEventIsStillSent) {
    // A flat and a proportional damage of one type are two entries that the snapshot names alike.
    Author("Tables/CharacterStats.json", R"({"$type": "CharacterStatsModel", "nightStatsMultiplier": 2,
        "movementSpeedCap": 12, "initialStats": [{"statType": "Hp", "value": 100},
          {"statType": "Damage", "value": 4, "damageType": "Blood"},
          {"statType": "Damage", "value": 0.5, "valueType": "Amplifier", "damageType": "Blood"}]})");
    // SetUp has already launched with the former table, so the new one needs another launch.
    LaunchWith<>();
    Telemetry().calls.clear();
    Telemetry().fields.clear();
    Tracker().PlayerDied();
    // Stops the test if nothing was sent, as front() on an empty list is undefined.
    ASSERT_THAT(Telemetry().calls, ElementsAre("design(custom_progression)"));
    const auto& fields = Telemetry().fields.front();
    EXPECT_EQ(std::ranges::count(fields, std::string("Damage_Blood"), &std::pair<std::string, std::string>::first), 1);
    // The flat 4 comes first in the table and stands; the proportional 0.5 under the same key is
    // dropped.
    EXPECT_NE(std::ranges::find(fields, std::pair<std::string, std::string>{"Damage_Blood", "4"}), fields.end());
}

} // namespace
} // namespace Testing
