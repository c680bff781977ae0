/*
 * Kills the hero in the running game and follows the respawn by stepping game time and looking at
 * control, position, hit points, the bar, the popup and the animation. The steps in a test add up
 * to one timeline counted from the killing hit, so changing one wait shifts the checks after it.
 * In the first test the hero is back at the spawn point at 1.55 seconds, has control by 3.05 and
 * sees the popup gone by 4.05.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Label.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Scripts/Core/PlayerCharacter/PlayerRespawnManager.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Scripts/Meta/RespawnPopup.h"
#include "Scripts/Utils/TextLabelUtils.h"
#include "Support/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Telvo::Gameplay::PlayerCharacterPresenter;
using Telvo::Gameplay::PlayerHpView;
using Telvo::Gameplay::PlayerStatsService;

/// The real game, with the hero standing in the first area, away from its spawn point.
class Respawn : public GameTest {
protected:
    void SetUp() override {
        LaunchWith();
        StepUntil([] { return !Scenes::IsLoaded("Initializer") && Hero().GetObject().IsActiveInHierarchy(); });
        StepSeconds(1.5F);
        // Read before the hero is moved. Spawn then puts it 5 units away (4 along x, 3 along z),
        // so a later return to this point can be told from never having left.
        spawnPoint = Hero().GetTransform().Position();
        Hero().Spawn(spawnPoint + Vec3{4, 0, 3});
        StepSeconds(0.1F);
    }

    static PlayerCharacterPresenter& Hero() { return *FindComponent<PlayerCharacterPresenter>(Inactive::Include); }
    static PlayerHpView& View() { return *Hero().GetObject().GetComponent<PlayerHpView>(); }
    static PlayerStatsService& Stats() { return ServiceLocator::Find<PlayerStatsService>(); }
    static std::string BarText() { return Hero().GetObject().FindChild("Hp bar/Number")->GetComponent<Label>()->text; }
    // True only with both at once; a false result says that at least one of the two is withheld.
    static bool InControl() { return Hero().weaponsController->CanAttack && Hero().movementController->CanMove; }
    static bool PopupShown() { return FindComponent<Telvo::Meta::RespawnPopup>().Get() != nullptr; }

    Vec3 spawnPoint;
};

TEST_F(Respawn, TheFallenHeroComesBackAtTheSpawnPointWithThreeFifthsOfItsHitPointsAndItsBarRedrawn) {
    const float maxHp = Stats().MaxHp();
    View().TakeDamage(maxHp + 5);
    EXPECT_FALSE(InControl()) << "weapons and movement go at once, inside the killing hit";
    EXPECT_THAT(Log().TakeLines(), testing::Contains("[RESPAWN]: player died"));

    StepSeconds(0.55F);
    EXPECT_TRUE(PopupShown());
    const int clock = Clock().Timer().Value();
    StepSeconds(1);
    EXPECT_LT(Distance(Hero().GetTransform().Position(), spawnPoint), 0.05F);
    EXPECT_FLOAT_EQ(Stats().Hp(), maxHp * 0.6F);
    StepSeconds(0.2F);
    EXPECT_EQ(BarText(), Telvo::Ui::Utils::TextLabelUtils::GetValueRoundedReadyToPrint(maxHp * 0.6F))
        << "not the 0 of the death";
    EXPECT_FALSE(InControl());
    EXPECT_EQ(Clock().Timer().Value(), clock) << "the clock stands still behind the countdown";

    StepSeconds(1.3F);
    EXPECT_TRUE(InControl());
    StepSeconds(1);
    EXPECT_FALSE(PopupShown());
}

TEST_F(Respawn, TheCountdownShowsEachNumberForASecondTicksThriceAndClosesItself) {
    View().TakeDamage(Stats().MaxHp() + 5);
    StepUntil([] { return PopupShown(); }, 3);
    const Handle<Label> count =
        FindComponent<Telvo::Meta::RespawnPopup>()->GetObject().FindChild("Content/Count")->GetComponent<Label>();
    // Each number the popup shows, and the game time at which it first showed it.
    std::vector<std::pair<std::string, double>> shown{{count->text, Time::Now()}};
    int ticks = 0;
    const auto countTicks = [&] {
        for (const auto& sound : Audio().TakeNew()) {
            ticks += sound.name == "CountdownTick" ? 1 : 0;
        }
    };
    countTicks();
    while (PopupShown()) {
        Step();
        countTicks();
        // The step that closes the popup may take the label with it, so the handle is tested
        // before its text is read.
        if (count && count->text != shown.back().first) {
            shown.emplace_back(count->text, Time::Now());
        }
        // Also ends the loop: a popup that stayed open would otherwise keep the test stepping for
        // good.
        ASSERT_LT(Time::Now() - shown.front().second, 6) << "the popup should have closed itself";
    }
    // The numbers 3, 2, 1 and 0. The loops below rely on this length, so a wrong one stops the
    // test here.
    ASSERT_EQ(shown.size(), 4U);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].first, std::to_string(3 - static_cast<int>(i)));
    }
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_NEAR(shown[i].second - shown[i - 1].second, 1, 0.05) << "before " << shown[i].first;
    }
    EXPECT_EQ(ticks, 3) << "one tick before each of the three waits, none at 0";
}

TEST_F(Respawn, DeathsDuringARespawnAreIgnoredAndTheNextOneAfterItCounts) {
    View().TakeDamage(Stats().MaxHp());
    StepSeconds(1.6F);
    // Discards the first death's line, which would otherwise fail the check that no second death
    // was logged.
    Log().TakeLines();
    // The hero has three fifths of its hit points back by now, so a full bar's worth of damage
    // fells it again.
    View().TakeDamage(Stats().MaxHp());
    StepSeconds(2);
    EXPECT_THAT(Log().TakeLines(), testing::Not(testing::Contains("[RESPAWN]: player died")));
    EXPECT_TRUE(InControl());
    EXPECT_FALSE(Stats().IsAlive()) << "the hero leaves a respawn as the hits left it";

    StepSeconds(2);
    // One hit point is enough: the hero is still down, and with the respawn over the hit counts as
    // a new death.
    View().TakeDamage(1);
    EXPECT_THAT(Log().TakeLines(), testing::Contains("[RESPAWN]: player died"));
    StepSeconds(3.5F);
}

TEST_F(Respawn, AHeroFellingWhileRunningLiesDeadAndRunsOnOnceInControlAgain) {
    Animator& body = *Hero().GetObject().FindChild("Day body")->GetComponent<Animator>();
    // Held down through death and return and released only at the end, so the run after the
    // respawn needs no new input.
    Post(ControlChanged{InputControl::D, true});
    StepSeconds(0.5F);
    ASSERT_EQ(body.CurrentStateName(), "running");

    View().TakeDamage(Stats().MaxHp());
    StepSeconds(0.5F);
    EXPECT_EQ(body.CurrentStateName(), "dead") << "the fall wins over the run that the stick still asks for";
    const Vec3 fallenAt = Hero().GetTransform().Position();
    StepSeconds(1.2F);
    EXPECT_EQ(body.CurrentStateName(), "dead") << "also when put back at the spawn point";
    EXPECT_LT(Distance(Hero().GetTransform().Position(), spawnPoint), 0.05F);
    // Without this distance the check before it would also pass for a hero that had never been
    // moved.
    EXPECT_GT(Distance(fallenAt, spawnPoint), 4);

    StepSeconds(1.5F);
    ASSERT_TRUE(InControl());
    EXPECT_EQ(body.CurrentStateName(), "running");
    const Vec3 rose = Hero().GetTransform().Position();
    StepSeconds(0.5F);
    EXPECT_GT(Hero().GetTransform().Position().x - rose.x, 1);
    Post(ControlChanged{InputControl::D, false});
    StepSeconds(0.5F);
    EXPECT_EQ(body.CurrentStateName(), "idle");
}

} // namespace
} // namespace Testing
