/*
 * Lets a scripted player play the launched game and judges the result by the notes it keeps. The
 * playthrough goes from an empty save to the last boss once per seed, with a deadline on the
 * player's clock for each milestone and two restarts on the way. The guardian tests stage fights
 * with one boss by day and by night, and put the saved records back in between so that both fights
 * start with the same hero.
 */
#include "Engine/Scene/Scenes.h"
#include "Game/ScriptedPlayer.h"
#include "Scripts/Core/Combat/EnemySpawnerBase.h"
#include "Scripts/Core/Combat/PassiveEnemyPresenterBase.h"
#include "Scripts/Core/Combat/Systems/EnemiesStateManagerService.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Support/GameTest.h"

#include <chrono>
#include <iostream>

namespace Testing {
namespace {

using namespace Engine;

/// The real game from an empty save, played to the end by the scripted player.
/// The real game, launched as a player starts it: on until the hero stands in the first area.
class PlayedGame : public GameTest {
protected:
    void Relaunch() {
        LaunchWith();
        StepUntil([] { return HeroShown(); }, 60);
    }
    // The search includes inactive objects, so the hero may be found before it is shown; it counts
    // once it is active and the Initializer scene is gone.
    static bool HeroShown() {
        const auto hero = FindComponent<Telvo::Gameplay::PlayerCharacterPresenter>(Inactive::Include);
        return hero && hero->GetObject().IsActiveInHierarchy() && !Scenes::IsLoaded("Initializer");
    }
};

class Playthrough : public PlayedGame, public testing::WithParamInterface<std::uint64_t> {
protected:
    void Start() {
        Reseed(GetParam());
        Save().Delete(FirstMinutesRecord);
        WithEntrances();
        Relaunch();
    }
};

/// The same game with another seed for each run.
class PlaythroughSeeds : public Playthrough {};

TEST_P(PlaythroughSeeds, FromAnEmptySaveToTheLastBossWithTheStickAndTheButtonsOnly) {
    const auto wallStart = std::chrono::steady_clock::now();
    Start();
    ScriptedPlayer player(*this, [this] { Relaunch(); });
    // A reference, not a copy: the conditions below read it while play goes on.
    const auto& notes = player.Notes();
    // Minutes count from the start of the play, not from the milestone before: the second gate at
    // 40 means 2400 seconds in total. A miss is reported here with the summary, and the caller's
    // ASSERT_TRUE ends the test, since later steps build on the milestone.
    const auto reached = [&](const char* what, const std::function<bool()>& done, double byMinute) {
        const bool ok = player.PlayUntil(done, byMinute * 60);
        EXPECT_TRUE(ok) << what << " by minute " << byMinute << "\n" << player.Summary();
        return ok;
    };

    // The story, the stick's lesson and the first kill.
    ASSERT_TRUE(reached("the first kill", [&] { return notes.wins >= 1; }, 3));
    EXPECT_TRUE(notes.sawTheStory);

    // Like any new player, it runs straight at the guardian of the gate, and learns.
    player.onlyTarget = 109;
    // With a single target and no retreat the hero fights on until it dies. Both settings are
    // undone after its return, or it would keep to this one target.
    player.retreats = false;
    ASSERT_TRUE(reached("a death and a return", [&] { return notes.returns >= 1; }, 8));
    player.onlyTarget.reset();
    player.retreats = true;

    ASSERT_TRUE(reached("the first gate", [&] { return notes.gateOpened[0]; }, 25));
    player.QuitAndRelaunch();
    ASSERT_TRUE(reached("the second gate", [&] { return notes.gateOpened[1]; }, 40));
    player.QuitAndRelaunch();
    ASSERT_TRUE(reached("the last boss", [&] { return notes.lastBossAt.has_value(); }, 50));

    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::cout << "seed " << GetParam() << ": " << player.Summary() << "wall " << wallSeconds << " s\n";
    // Between 1200 and 2700 seconds of play. The deadline of 50 minutes above is looser, so a win
    // at minute 47 gets past that one and fails here.
    EXPECT_GE(*notes.lastBossAt, 20 * 60);
    EXPECT_LE(*notes.lastBossAt, 45 * 60);
    EXPECT_LE(notes.longestGapBetweenWins, 120);
    EXPECT_GE(notes.deaths, 1);
    EXPECT_EQ(notes.returns, notes.deaths);
    EXPECT_GE(notes.relaunches, 2);
    EXPECT_TRUE(notes.chestOpened);
    EXPECT_TRUE(notes.followedABloodHunt);
    EXPECT_TRUE(notes.healedInAPool);
    EXPECT_TRUE(notes.weaponUpgraded);
    EXPECT_TRUE(notes.equippedThroughTheInventory);
    EXPECT_GE(notes.stonesEquipped, 2);
    EXPECT_THAT(notes.errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlaythroughSeeds, testing::Values(1, 2, 3));

/// The first gate's guardian against the scripted player, who walks up to it and fights to the end.
class Guardian : public PlayedGame {
protected:
    static constexpr int GuardianId = 109;

    void SetUp() override { Relaunch(); }
    static bool GuardianAlive() {
        return ServiceLocator::Find<Duskar::Core::Combat::EnemiesStateManagerService>().IsAlive(GuardianId);
    }
    static bool IsDay() { return Telvo::Gameplay::DayNightCycleService::IsDay().Value(); }

    struct Fight {
        bool heroWon = false;
        /// Of the hero's maximum, at the end.
        float hpLeft = 0;
        /// While the two were within reach of each other.
        double closeSeconds = 0;
        // Pace divides this by the close seconds, taken as at least 0.1, and by the maximum: 300
        // lost of 1000 in 6 seconds gives 0.05 a second.
        float guardianHpLost = 0;
        float guardianMaxHp = 0;
        /// Of the guardian's hit points, each second within reach.
        double Pace() const { return guardianHpLost / std::max(closeSeconds, 0.1) / guardianMaxHp; }
    };
    /// From where the hero stands, at the start of a day or of a night.
    Fight FightIt(ScriptedPlayer& player, bool byNight) {
        StepUntil([byNight] { return IsDay() != byNight; }, 200);
        player.onlyTarget = GuardianId;
        player.retreats = false;
        const int deaths = player.Notes().deaths;
        Fight fight;
        // Besides telling whether the fight is over, this takes the measurements, so it must be
        // called once per frame: each call with the two less than 4 units apart adds 1/60 of a
        // second, and 300 of them make 5 seconds.
        const auto over = [&] {
            const auto hero = FindComponent<Telvo::Gameplay::PlayerCharacterPresenter>();
            for (const auto& spawner : FindComponents<Duskar::Core::Combat::EnemySpawnerBase>()) {
                const auto guardian = spawner->Enemy();
                if (spawner->SpawnerId() == GuardianId && hero && guardian && guardian->IsAlive() &&
                    Distance(hero->GetTransform().Position(), guardian->Position()) < 4) {
                    fight.closeSeconds += 1.0 / 60;
                    fight.guardianHpLost = guardian->MaxHp() - guardian->Hp();
                    fight.guardianMaxHp = guardian->MaxHp();
                }
            }
            return player.Notes().deaths > deaths || !GuardianAlive();
        };
        // The limit is a moment on the player's clock, hence the seconds already played plus 240.
        EXPECT_TRUE(player.PlayUntil(over, player.Notes().seconds + 240)) << player.Summary();
        fight.heroWon = !GuardianAlive();
        // A dead guardian is no longer measured, so the last sample misses the final blow; a win
        // means that all of its hit points are gone.
        if (fight.heroWon) {
            fight.guardianHpLost = fight.guardianMaxHp;
        }
        const auto& stats = ServiceLocator::Find<Telvo::Gameplay::PlayerStatsService>();
        fight.hpLeft = std::max(stats.Hp(), 0.0F) / stats.MaxHp();
        return fight;
    }

    /// The records that make the hero what it is, and the enemies' state.
    std::map<std::string, std::string> TakeRecords() {
        std::map<std::string, std::string> records;
        for (const char* key : {"PlayerStatsService_v1", "WeaponLoadoutService_v1", "EnemiesStateManagerService_v1"}) {
            records[key] = Save().Read(key);
        }
        return records;
    }
    // The game is quit before the save is touched and launched again afterwards, so it starts from
    // these records. An empty value stands for a record that did not exist and is deleted instead
    // of written.
    void PutBack(const std::map<std::string, std::string>& records) {
        Quit();
        for (const auto& [key, value] : records) {
            if (value.empty()) {
                Save().Delete(key);
            } else {
                Save().Write(key, value);
            }
        }
        Relaunch();
    }
};

TEST_F(Guardian, AFreshHeroThatRunsStraightAtItLosesByDayAndByNight) {
    for (const bool byNight : {false, true}) {
        const auto records = TakeRecords();
        ScriptedPlayer player(*this, [this] { Relaunch(); });
        const Fight fight = FightIt(player, byNight);
        EXPECT_FALSE(fight.heroWon) << (byNight ? "by night" : "by day");
        EXPECT_GT(fight.closeSeconds, 1) << "it reached the guardian";
        EXPECT_LT(fight.guardianHpLost, 0.5F * fight.guardianMaxHp);
        EXPECT_THAT(player.Notes().errors, IsEmpty());
        // Undoes what the fight changed, so the hero of the night is as fresh as that of the day.
        PutBack(records);
    }
}

TEST_F(Guardian, AHeroThatHasGrownForSomeMinutesLosesToItByDayAndBeatsItByNight) {
    ScriptedPlayer player(*this, [this] { Relaunch(); });
    player.takesOnBosses = false;
    // The condition never holds, so this plays for the full 240 seconds and returns false.
    EXPECT_FALSE(player.PlayUntil([] { return false; }, 4 * 60));
    const auto grown = TakeRecords();
    const Fight byDay = FightIt(player, false);
    PutBack(grown);
    ScriptedPlayer again(*this, [this] { Relaunch(); });
    const Fight byNight = FightIt(again, true);

    EXPECT_FALSE(byDay.heroWon) << player.Summary();
    EXPECT_TRUE(byNight.heroWon) << again.Summary();
    EXPECT_GT(byNight.hpLeft, 0.2F);
    EXPECT_GT(byNight.Pace(), 2 * byDay.Pace()) << "it falls at least twice as fast";
    EXPECT_GT(byDay.closeSeconds, 5) << "it did come to blows";
    EXPECT_THAT(player.Notes().errors, IsEmpty());
    EXPECT_THAT(again.Notes().errors, IsEmpty());
}

} // namespace
} // namespace Testing
