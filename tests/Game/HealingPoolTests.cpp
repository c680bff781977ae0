#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Map/HpPoolPresenter.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Support/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Duskar::Core::Map::HpPoolPresenter;
using Telvo::Gameplay::PlayerCharacterPresenter;
using Telvo::Gameplay::PlayerHpView;
using Telvo::Gameplay::PlayerStatsService;

/// The real game with the hero standing in the first area's healing pool; frames of one physics step each, so that
/// the frame count is the count of the pool's stay reports.
class HealingPool : public GameTest {
protected:
    static constexpr Duration PhysicsFrame = Time::PhysicsStepDuration;

    void SetUp() override {
        WithoutEnemies();
        LaunchWith();
        StepUntil([] { return !Scenes::IsLoaded("Initializer") && Hero().GetObject().IsActiveInHierarchy(); });
        StepSeconds(1);
        Hero().Spawn(Pool().GetTransform().Position());
        StepSeconds(0.5F);
    }

    static PlayerCharacterPresenter& Hero() { return *FindComponent<PlayerCharacterPresenter>(Inactive::Include); }
    static PlayerStatsService& Stats() { return ServiceLocator::Find<PlayerStatsService>(); }
    static HpPoolPresenter& Pool() { return *FindComponent<HpPoolPresenter>(); }
    static float Share() { return Stats().MaxHp() * Pool().healUpPercentage; }

    /// The frames, counted from now, in which the hero's hit points rose, and by how much each time.
    std::vector<std::pair<int, float>> HealsOver(int frames) {
        std::vector<std::pair<int, float>> heals;
        for (int frame = 1; frame <= frames; ++frame) {
            const float before = Stats().Hp();
            Step(1, PhysicsFrame);
            if (Stats().Hp() > before) {
                heals.emplace_back(frame, Stats().Hp() - before);
            }
        }
        return heals;
    }
};

TEST_F(HealingPool, HealsAShareOfTheMaximumOnEveryFifthPhysicsStepWhateverElseStandsInIt) {
    // A solid thing in the pool as well: its stay reports must not speed the hero's healing up.
    auto& crate = SceneObject::Create("Crate");
    crate.AddComponent<BoxCollider>();
    crate.GetTransform().SetPosition(Pool().GetTransform().Position() + Vec3{0.8F, 0.5F, 0});
    Hero().GetObject().GetComponent<PlayerHpView>()->TakeDamage(Stats().MaxHp() * 0.5F);
    const float missing = Stats().MaxHp() - Stats().Hp();
    ASSERT_GT(missing, Share() * 20) << "hurt enough to heal all through the count";

    const auto heals = HealsOver(50);

    ASSERT_EQ(heals.size(), 10U) << "five steps of 0.02 s make the pool's tenth of a second";
    for (std::size_t i = 0; i < heals.size(); ++i) {
        EXPECT_NEAR(heals[i].second, Share(), Share() * 1e-3F) << "a share of the maximum, not of what is missing";
        if (i > 0) {
            EXPECT_EQ(heals[i].first - heals[i - 1].first, 5);
        }
    }
}

TEST_F(HealingPool, StandsStillAtFullHealthAndCapsTheLastStepAtTheMaximum) {
    StepSeconds(1); // at full health: nothing to heal and no time gathered
    const float maxHp = Stats().MaxHp();
    Hero().GetObject().GetComponent<PlayerHpView>()->TakeDamage(Share() * 0.25F);
    ASSERT_LT(Stats().Hp(), maxHp);

    const auto heals = HealsOver(12);

    ASSERT_EQ(heals.size(), 1U);
    EXPECT_EQ(heals[0].first, 5) << "the time in the pool at full health did not count";
    EXPECT_FLOAT_EQ(Stats().Hp(), maxHp);
}

} // namespace
} // namespace Testing
