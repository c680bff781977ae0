#include "Engine/Scene/Scenes.h"
#include "Game/ScriptedPlayer.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Support/GameTest.h"

#include <chrono>
#include <iostream>

namespace Testing {
namespace {

using namespace Engine;

/// The real game from an empty save, played to the end by the scripted player.
class Playthrough : public GameTest, public testing::WithParamInterface<std::uint64_t> {
protected:
    Playthrough() : GameTest() {}

    void Start() {
        Reseed(GetParam());
        Save().Delete(FirstMinutesRecord);
        WithEntrances();
        LaunchWith();
        StepUntil([] { return HeroShown(); }, 60);
    }
    void Relaunch() {
        LaunchWith();
        StepUntil([] { return HeroShown(); }, 60);
    }
    static bool HeroShown() {
        const auto hero = FindComponent<Telvo::Gameplay::PlayerCharacterPresenter>(Inactive::Include);
        return hero && hero->GetObject().IsActiveInHierarchy() && !Scenes::IsLoaded("Initializer");
    }
};

/// The same game with another seed for each run.
class PlaythroughSeeds : public Playthrough {
protected:
    PlaythroughSeeds() {}
};

TEST_P(PlaythroughSeeds, FromAnEmptySaveToTheLastBossWithTheStickAndTheButtonsOnly) {
    const auto wallStart = std::chrono::steady_clock::now();
    Start();
    ScriptedPlayer player(*this, [this] { Relaunch(); });
    const auto& notes = player.Notes();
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
    player.retreats = false;
    ASSERT_TRUE(reached("a death and a return", [&] { return notes.returns >= 1; }, 8));
    player.onlyTarget.reset();
    player.retreats = true;

    ASSERT_TRUE(reached("the first gate", [&] { return notes.gateOpened[0]; }, 25));
    player.QuitAndRelaunch();
    ASSERT_TRUE(reached("the second gate", [&] { return notes.gateOpened[1]; }, 40));
    player.QuitAndRelaunch();
    ASSERT_TRUE(reached("the last boss", [&] { return notes.lastBossAt.has_value(); }, 50));

    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::cout << "seed " << GetParam() << ": " << player.Summary() << "wall " << wallSeconds << " s\n";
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

} // namespace
} // namespace Testing
