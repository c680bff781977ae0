/*
 * Plays the showcase level headlessly through the same game loop and input events as a real
 * launch, and checks that its enemies, spring, gate and fence work together. Each test starts from
 * a fresh launch with the hero active in the yard, then moves it by spawning it at a point or
 * holding a key, lets game time pass, and reads positions, health and visibility back from the
 * live scene objects. Most tests end by requiring an empty error log, so a fault that changes no
 * checked value still fails them.
 */
#include "Engine/Core/Format.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Combat/EnemySpawnerBase.h"
#include "Scripts/Core/Combat/PassiveEnemyPresenterBase.h"
#include "Scripts/Core/Map/HpPoolPresenter.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Scripts/Core/PlayerCharacter/PlayerHpView.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Scripts/Core/World/GatePresenter.h"
#include "Support/GameTest.h"

#include <fstream>
#include <sstream>

namespace Testing {
namespace {

using namespace Engine;
using Duskar::Configs::EnemyType;
using Duskar::Core::Combat::EnemySpawnerBase;
using Duskar::Core::Combat::PassiveEnemyPresenterBase;
using Telvo::Gameplay::PlayerCharacterPresenter;

/// The middle of the yard, and half its side.
constexpr Vec3 Yard{400, 0, 0};
constexpr float HalfSide = 20;

/// The real game on the real content, started in the showcase yard instead of
/// the first area.
class ShowCase : public GameTest {
protected:
    // The start scene is swapped by exact text match, so a change of spacing in the JSON stops the
    // test at the assertion instead of silently launching the first area. The edited text must be
    // in place before the launch.
    void SetUp() override {
        std::ifstream file(Desktop::InstalledContent({}).folder / "Scenes/Initializer.json");
        std::stringstream text;
        text << file.rdbuf();
        std::string initializer = text.str();
        const std::string first = R"("startingScene": "Scene_1")";
        const auto at = initializer.find(first);
        ASSERT_NE(at, std::string::npos);
        initializer.replace(at, first.size(), R"("startingScene": "_ShowCaseLevel")");
        Author("Scenes/Initializer.json", initializer);

        LaunchWith();
        // The order of the two conditions matters: Hero() dereferences its lookup, so it is asked
        // only once the initializer scene has gone.
        StepUntil([] { return !Scenes::IsLoaded("Initializer") && Hero().GetObject().IsActiveInHierarchy(); });
        StepSeconds(1.5F);
    }

    static PlayerCharacterPresenter& Hero() { return *FindComponent<PlayerCharacterPresenter>(Inactive::Include); }
    static Vec3 HeroAt() { return Hero().GetTransform().Position(); }
    // Height is ignored and the edges are excluded: x must lie between 380 and 420, z between -20
    // and 20.
    static bool InYard(const Vec3& point) {
        return std::abs(point.x - Yard.x) < HalfSide && std::abs(point.z - Yard.z) < HalfSide;
    }
    static float HeroHp() { return ServiceLocator::Find<Telvo::Gameplay::PlayerStatsService>().Hp(); }

    // Inactive spawners are searched too, and an unknown id throws, so callers get a valid
    // reference or a failure that names the id.
    static EnemySpawnerBase& Spawner(int id) {
        for (const auto& spawner : FindComponents<EnemySpawnerBase>(Inactive::Include)) {
            if (spawner->SpawnerId() == id) {
                return *spawner;
            }
        }
        throw std::runtime_error(Format("no spawner {}", id));
    }
    static PassiveEnemyPresenterBase& EnemyOf(int id) { return *Spawner(id).Enemy(); }
    static bool Shown(int id) { return EnemyOf(id).GetObject().IsActiveInHierarchy(); }

    // Waits for the clock itself to report night, then runs one more second before the caller
    // looks at what has come out.
    void GoToNight() {
        Clock().SkipTimer(-1);
        StepUntil([] { return !Clock().IsDay().Value(); });
        StepSeconds(1);
    }

    // The key stays down for the whole stretch, and the short run after its release lets the hero
    // come to rest before its position is read.
    void Hold(InputControl key, float seconds) {
        Post(ControlChanged{key, true});
        StepSeconds(seconds);
        Post(ControlChanged{key, false});
        StepSeconds(0.2F);
    }
};

struct Kind {
    int id;
    std::string_view spawnerName;
    EnemyType type;
    bool nightOnly;
};

/// One of each: a passive grazer, a small and an elite attacker and the boss on
/// their timers, a night wolf and the night chest.
constexpr Kind Kinds[] = {
    {901, "Stag spawner 901", EnemyType::Passive, false},     {902, "Thornling spawner 902", EnemyType::Small, false},
    {903, "Boar spawner 903", EnemyType::Elite, false},       {904, "Stonemane spawner 904", EnemyType::Boss, false},
    {905, "Shadow wolf spawner 905", EnemyType::Small, true}, {906, "Night chest spawner 906", EnemyType::Chest, true},
};

TEST_F(ShowCase, TheHeroStartsInTheYardClearOfEveryEnemyAndEachKindComesOutInItsTime) {
    EXPECT_TRUE(Scenes::IsLoaded("_ShowCaseLevel"));
    EXPECT_FALSE(Scenes::IsLoaded("Scene_1"));
    const Vec3 start = HeroAt();
    EXPECT_TRUE(InYard(start)) << start.x << ", " << start.z;

    ASSERT_TRUE(Clock().IsDay().Value());
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.spawnerName);
        EnemySpawnerBase& spawner = Spawner(kind.id);
        EXPECT_EQ(spawner.GetObject().Name(), kind.spawnerName);
        EXPECT_EQ(spawner.GetObject().SceneName(), "_ShowCaseLevel");
        EXPECT_TRUE(InYard(spawner.GetTransform().Position()));
        EXPECT_GE(Distance(spawner.GetTransform().Position(), start), 12);
        // By day, 901 must be out while 905 must be hidden, as only the latter is marked for the
        // night.
        EXPECT_EQ(Shown(kind.id), !kind.nightOnly) << "by day";
    }
    EXPECT_TRUE(Spawner(906).GetObject().FindChild("Day look")->IsActiveInHierarchy());

    GoToNight();
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.spawnerName);
        // A missing enemy ends the test here, before the checks below read its type and health.
        ASSERT_TRUE(Shown(kind.id)) << "by night";
        EXPECT_EQ(EnemyOf(kind.id).EnemyType(), kind.type);
        EXPECT_GT(EnemyOf(kind.id).MaxHp(), 0);
        EXPECT_TRUE(InYard(EnemyOf(kind.id).GetTransform().Position()));
    }
    EXPECT_FALSE(Spawner(906).GetObject().FindChild("Day look")->IsActiveInHierarchy());
    EXPECT_LT(Distance(HeroAt(), start), 0.5F) << "nothing came for the hero at its spawn point";
    EXPECT_THAT(Log().TakeErrors(), IsEmpty());
}

TEST_F(ShowCase, TheHeroAndTheThornlingFightWhenTheyMeet) {
    PassiveEnemyPresenterBase& thornling = EnemyOf(902);
    const float hp = HeroHp();
    // The hero lands two units to the side of the thornling and no key is pressed, so both must
    // lose health from being near each other, within ten seconds.
    Hero().Spawn(thornling.GetTransform().Position() + Vec3{-2, 0, 0});
    StepUntil([&] { return thornling.Hp() < thornling.MaxHp() && HeroHp() < hp; }, 10);
    EXPECT_THAT(Log().TakeErrors(), IsEmpty());
}

TEST_F(ShowCase, TheSpringHealsTheHeroAndTheBossOpensTheGateOnlyWhenItFalls) {
    // Hurt, the hero heals in the spring and nowhere else.
    const float maxHp = ServiceLocator::Find<Telvo::Gameplay::PlayerStatsService>().MaxHp();
    Hero().GetObject().GetComponent<Telvo::Gameplay::PlayerHpView>()->TakeDamage(maxHp / 2);
    // Health is read back after the blow, so the checks below hold whatever the blow really took
    // off.
    const float hurt = HeroHp();
    StepSeconds(1);
    EXPECT_EQ(HeroHp(), hurt) << "no healing at the spawn point";
    Hero().Spawn(FindComponent<Duskar::Core::Map::HpPoolPresenter>()->GetTransform().Position());
    StepSeconds(2);
    // With a maximum of 100, two seconds in the spring must give back more than 5.
    EXPECT_GT(HeroHp(), hurt + maxHp * 0.05F);

    // The gate's guardian is the yard's boss: the way north is shut until it
    // falls, and open after.
    auto gate = FindComponent<Duskar::Core::World::GatePresenter>();
    ASSERT_TRUE(gate);
    // North is toward greater z, so this point is three units south of the gate, and holding W
    // walks straight at it.
    const Vec3 beforeGate = gate->GetTransform().Position() + Vec3{0, 0, -3};
    Hero().Spawn(beforeGate);
    Hold(InputControl::W, 1.5F);
    EXPECT_LT(HeroAt().z, gate->GetTransform().Position().z) << "through a shut gate";
    EXPECT_FALSE(gate->IsUnlocked());

    // A blow far above the boss's health fells it at once, leaving the gate two seconds to unlock.
    EnemyOf(904).TakeDamage(1'000'000);
    StepUntil([&] { return gate->IsUnlocked(); }, 2);
    StepSeconds(5);
    // The hero starts again from the same point, so the two walks differ only in the gate and in
    // half a second more of walking.
    Hero().Spawn(beforeGate);
    Hold(InputControl::W, 2);
    EXPECT_GT(HeroAt().z, gate->GetTransform().Position().z + 1) << "the open gate lets the hero through";
    // The limit is z = 28, eight units beyond the yard's northern edge.
    EXPECT_LT(HeroAt().z, Yard.z + HalfSide + 8) << "into the nook behind it, and no further";
    EXPECT_THAT(Log().TakeErrors(), IsEmpty());
}

TEST_F(ShowCase, TheFenceHoldsTheHeroInEvenAtTheGapWhereThePathComesIn) {
    // South from the spawn point, along the path into the gap in the fence, and
    // west along it to the corner.
    Hold(InputControl::S, 4);
    // The hero must stop between z = -20.6 and -18.5: near enough to have met the fence, with a
    // little slack beyond the yard's edge.
    EXPECT_GT(HeroAt().z, Yard.z - HalfSide - 0.6F);
    EXPECT_LT(HeroAt().z, Yard.z - HalfSide + 1.5F) << "it reached the fence";
    Hold(InputControl::A, 6);
    // This is stricter than the first leg: a hero left at z = -20.3 would pass there but fail
    // here.
    EXPECT_TRUE(InYard(HeroAt())) << HeroAt().x << ", " << HeroAt().z;
    EXPECT_THAT(Log().TakeErrors(), IsEmpty());
}

} // namespace
} // namespace Testing
