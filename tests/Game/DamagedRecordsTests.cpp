/*
 * Damages the saved records one at a time and checks that the launch after it logs one loading
 * error and leaves the other records as a launch without damage would. One session is played to
 * fill the records, then a clean relaunch gives both the baseline texts and the set of keys that a
 * launch alone alters. Each round of the last loop restores that baseline first, so damage from
 * one round can't reach the next.
 */
#include "Foundation/ServiceLocating/ServiceLocator.h"
#include "Scripts/Base/Services/GameSettingsService.h"
#include "Scripts/Base/Services/InventoryService.h"
#include "Scripts/Core/LightManagement/DayNightCycleService.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Support/Harness.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// Every kind of record that the game keeps, one gate's standing for all gates'.
const std::vector<std::string> RecordKeys{
    "GameSettingsService_v1",  "ProgressionEventTracker_v1",    "GeneralAnalyticsEventTrackerService_v1",
    "WeaponLoadoutService_v1", "InventoryService_v1",           "SceneManagerUtils_v1",
    "MiniMapPresenter_v1",     "FirstTimeStuffPresenter_v1",    "DayNightCycleService_v1",
    "BloodHuntController_v1",  "EnemiesStateManagerService_v1", "PlayerStatsService_v1",
    "GatePresenter_1_v1",
};

std::map<std::string, std::string> ReadRecords(Harness& harness) {
    std::map<std::string, std::string> records;
    for (const std::string& key : RecordKeys) {
        // A key with nothing stored reads as an empty text, so the map has an entry for each of
        // RecordKeys and the later at(key) calls find theirs.
        records[key] = harness.Save().Read(key);
    }
    return records;
}

/// What a launch changes by itself, with nothing damaged: the records that count launches or time.
std::set<std::string> ChangedByALaunch(const std::map<std::string, std::string>& before,
                                       const std::map<std::string, std::string>& after) {
    std::set<std::string> changed;
    for (const auto& [key, text] : before) {
        if (after.at(key) != text) {
            changed.insert(key);
        }
    }
    return changed;
}

TEST(DamagedRecords, EachIsOneLoadingErrorAndTheGameStartsWithEveryOtherRecordAsItWas) {
    Harness harness;
    // Written by hand before the start, because the play below does nothing to a gate.
    harness.Save().Write("GatePresenter_1_v1", R"({"isUnlocked":true})");
    harness.StartGame();
    // Enough play that most records are written.
    ServiceLocator::Find<Telvo::Project::Base::InventoryService>().AddCoins(5);
    ServiceLocator::Find<Project::Base::GameSettingsService>().SetHapticActiveness(false);
    ServiceLocator::Find<Telvo::Gameplay::PlayerStatsService>().AddStat(
        {Duskar::Core::Combat::StatType::Damage, 1, Duskar::Core::Combat::StatValueEffectType::Flat});
    ServiceLocator::Find<Telvo::Gameplay::DayNightCycleService>().SkipTimer(-1);
    harness.StepSeconds(5);
    harness.App().SetPaused(true);
    harness.Step();
    harness.Quit();
    const auto saved = ReadRecords(harness);
    // At least 10 of the 13 records must hold text, or the rounds below would mostly compare empty
    // with empty.
    EXPECT_GE(std::ranges::count_if(saved, [](const auto& record) { return !record.second.empty(); }), 10);

    // A launch with nothing damaged, to learn what a launch changes by itself.
    harness.StartGame();
    harness.StepSeconds(1);
    harness.Quit();
    const auto relaunched = ReadRecords(harness);
    const std::set<std::string> changing = ChangedByALaunch(saved, relaunched);
    // Taking the errors also clears them, so the first round below sees just its own.
    EXPECT_TRUE(harness.Log().TakeErrors().empty());

    for (const std::string& damaged : RecordKeys) {
        SCOPED_TRACE(damaged);
        for (const auto& [key, text] : relaunched) {
            harness.Save().Write(key, text);
        }
        // The text breaks off inside a literal, so it fails as JSON whatever shape the record
        // should have.
        harness.Save().Write(damaged, R"({"isUnlocked": tru)");
        harness.StartGame();
        harness.StepSeconds(1);
        harness.Quit();

        // The message names the key without its last three characters: "GatePresenter_1_v1"
        // appears as "GatePresenter_1". What follows the bar is left open.
        EXPECT_THAT(harness.Log().TakeErrors(),
                    ElementsAre(StartsWith("[PreferencesPersistentDataPort]: error loading data with key: " +
                                           damaged.substr(0, damaged.size() - 3) + " | ")));
        const auto after = ReadRecords(harness);
        for (const auto& [key, text] : relaunched) {
            if (key == damaged) {
                continue;
            }
            // A record that a launch alters by itself is held only to being empty or not; the
            // others must match to the character.
            EXPECT_EQ(after.at(key).empty(), text.empty()) << key;
            if (!changing.contains(key)) {
                EXPECT_EQ(after.at(key), text) << key;
            }
        }
    }
}

} // namespace
} // namespace Testing
