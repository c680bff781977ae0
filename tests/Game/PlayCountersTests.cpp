/*
 * Checks the play counters through a game launched without enemies: areas are announced on the
 * event bus, kills and deaths are reported straight to the service, and the results are read from
 * its getters, its log lines and the saved record. Taking the log empties it, so each check of the
 * lines covers what happened since the one before. A last test needs no game and tries the parsing
 * of area numbers.
 */
#include "Scripts/Base/GeneralEventBus.h"
#include "Scripts/Base/Services/Analytics/GeneralAnalyticsDataTrackerService.h"
#include "Support/GameTest.h"

namespace Testing {
namespace {

using Telvo::Project::Base::GeneralEventBus;
using Telvo::Project::Base::Analytics::GeneralAnalyticsDataTrackerService;
using SceneName = GeneralAnalyticsDataTrackerService::SceneName;
using Duskar::Configs::EnemyType;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* Key = "GeneralAnalyticsEventTrackerService_v1";

class PlayCounters : public GameTest {
protected:
    static GeneralAnalyticsDataTrackerService& Counters() {
        return ServiceLocator::Find<GeneralAnalyticsDataTrackerService>();
    }

    static void Enter(SceneName scene) { GeneralEventBus::Fire(GeneralEventBus::EventId::AreaUnlocked, scene); }

    // Takes the whole log and throws away the lines of other services, so those can't be checked
    // afterwards.
    std::vector<std::string> CountersLines() {
        std::vector<std::string> lines = Log().TakeLines();
        std::erase_if(
            lines, [](const std::string& line) { return !line.starts_with("[GeneralAnalyticsEventTrackerService]"); });
        return lines;
    }

    void SetUp() override {
        WithoutEnemies();
        LaunchWith<>();
        // Drops what the launch wrote, so a test starts with an empty log.
        Log().TakeLines();
    }
};

TEST_F(PlayCounters, TheFurthestAreaIsKeptAndAreasWithoutANumberAreIgnoredSilently) {
    EXPECT_EQ(Counters().PlayerStage(), 1);
    EXPECT_EQ(Counters().LastUnlocked(), SceneName::Scene_1);
    Enter(SceneName::Scene_1);
    EXPECT_THAT(CountersLines(),
                ElementsAre("[GeneralAnalyticsEventTrackerService]: On AreaUnlocked evt. area number is: 1"));
    // The line is logged even for an area already reached, but no record is written, and a missing
    // record reads as an empty string.
    EXPECT_EQ(Save().Read(Key), "") << "nothing new to save";

    Enter(SceneName::Scene_3);
    // Going back to area 2 after 3 is logged but lowers neither the stage nor the last scene.
    Enter(SceneName::Scene_2);
    EXPECT_EQ(Counters().PlayerStage(), 3);
    EXPECT_EQ(Counters().LastUnlocked(), SceneName::Scene_3);
    EXPECT_THAT(CountersLines(),
                ElementsAre("[GeneralAnalyticsEventTrackerService]: On AreaUnlocked evt. area number is: 3",
                            "[GeneralAnalyticsEventTrackerService]: On AreaUnlocked evt. area number is: 2"));
    for (const SceneName scene : {SceneName::_ShowCaseLevel, SceneName::Initializer, SceneName::Undefined}) {
        Enter(scene);
    }
    EXPECT_THAT(CountersLines(), IsEmpty());
}

TEST_F(PlayCounters, KillsAndDeathsAreSavedAtOnceAndTheLaunchIdentifierNever) {
    Counters().EnemyDied(EnemyType::Small);
    Counters().EnemyDied(EnemyType::Boss);
    Counters().EnemyDied(EnemyType::Small);
    Counters().PlayerDied();
    const std::string session = Counters().SessionId();
    EXPECT_THAT(session, ContainsRegex("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    // Comparing the whole text shows that the session identifier is not stored. The scene is kept
    // by its enum value, so Scene_1 appears as 3 beside a stage of 1, while enemy types are kept
    // by name.
    EXPECT_EQ(Save().Read(Key), R"({"lastStage":1,"lastUnlockedScene":3,"enemyKillPerType":{"Small":2,"Boss":1},)"
                                R"("totalPlayerDeaths":1})");

    LaunchWith<>();
    EXPECT_EQ(Counters().EnemyKills(), (std::map<EnemyType, int>{{EnemyType::Small, 2}, {EnemyType::Boss, 1}}));
    EXPECT_EQ(Counters().PlayerDeathCount(), 1);
    EXPECT_NE(Counters().SessionId(), session);
}

// The digits must fill the part up to the next underscore or the end: Scene_12_b gives 12, while
// Scene_2x gives nothing rather than 2.
TEST(AreaNumbers, AreTheWholeNumberAfterTheFirstUnderscore) {
    const std::vector<std::pair<std::string, std::optional<int>>> cases{{"Scene_1", 1},
                                                                        {"Scene_12_b", 12},
                                                                        {"_ShowCaseLevel", std::nullopt},
                                                                        {"Initializer", std::nullopt},
                                                                        {"Scene_", std::nullopt},
                                                                        {"Scene_2x", std::nullopt}};
    for (const auto& [name, number] : cases) {
        EXPECT_EQ(GeneralAnalyticsDataTrackerService::AreaNumberOf(name), number) << name;
    }
}

} // namespace
} // namespace Testing
