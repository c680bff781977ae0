#include "Engine/Content/ContentLibrary.h"
#include "Engine/Core/Format.h"
#include "Engine/Navigation/NavMeshBaker.h"
#include "Engine/Navigation/NavMeshWorld.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Scripts/Core/Combat/AttackerEnemyPresenter.h"
#include "Scripts/Core/LightManagement/ShaderFlash.h"
#include "Scripts/Core/PlayerCharacter/Animation/CharacterAnimationEventController.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Support/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Duskar::Core::Combat::AttackerEnemyPresenter;
using Duskar::Core::Combat::StatModifierData;
using Duskar::Core::Combat::StatType;
using State = AttackerEnemyPresenter::EnemyState;
using Telvo::Gameplay::PlayerCharacterPresenter;
using Telvo::Gameplay::PlayerStatsService;

/// Where the arena lies: far from the forest, on flat ground of its own.
constexpr Vec3 Arena{300, 0, 300};

/// A fighter of known measures: quick to read, with a strike 0.3 s into an attack clip of 0.6 s.
constexpr std::string_view FighterTemplate = R"({
  "$type": "Template", "name": "Fighter", "layer": "Enemy",
  "components": {
    "CharacterController": {"center": [0, 0.7, 0], "radius": 0.5, "height": 1.4},
    "AttackerEnemyPresenter": {"animator": "@Body", "animationEventController": "@Body", "characterController": "@",
                               "movementSpeed": 4, "attackCooldown": 1, "attackRange": 2.2, "closingRange": 1.8}},
  "children": [
    {"name": "Body", "components": {"Animator": {"controller": "Animations/Test/Fighter"},
                                    "CharacterAnimationEventController": {}}},
    {"name": "Detection", "layer": "Trigger",
     "components": {"SphereCollider": {"isTrigger": true, "radius": 6}, "AttackerEnemyDetectionTrigger": {"enemy": "@Fighter"}}}
  ]})";

constexpr std::string_view FighterController = R"({
  "$type": "AnimatorController",
  "parameters": {"idle": "Trigger", "run": "Trigger", "attack": "Trigger"},
  "states": [{"name": "idle", "clip": "Animations/Test/Still"}, {"name": "run", "clip": "Animations/Test/Still"},
             {"name": "attack", "clip": "Animations/Test/Strike"}],
  "defaultState": "idle",
  "transitions": [{"to": "attack", "when": ["attack"], "fade": 0.05}, {"to": "run", "when": ["run"], "fade": 0.1},
                  {"to": "idle", "when": ["idle"], "fade": 0.1},
                  {"from": "attack", "to": "idle", "exitTime": 1, "fade": 0.1}]})";

/// The real game, and beside it an arena of fighters that the test places. The hero does not fight back, and it has
/// so many hit points, and no evasion, armor or healing, that each strike shows as 10 of them.
class Attackers : public GameTest {
protected:
    Attackers() { WithoutEnemies(); }

    void SetUp() override {
        Author("Templates/Test/Fighter.json", FighterTemplate);
        Author("Animations/Test/Fighter.json", FighterController);
        Author("Animations/Test/Still.json", R"({"$type": "AnimationClip", "length": 1, "loop": true, "tracks": []})");
        Author("Animations/Test/Strike.json", R"({"$type": "AnimationClip", "length": 0.6, "tracks": [], "events": [
            {"time": 0.3, "operation": "OnMeleeAttackEvent", "argument": 0},
            {"time": 0.55, "operation": "OnMeleeAttackEndsEvent"}]})");
        Author("Tables/CharacterStats.json", R"({"$type": "CharacterStatsModel", "initialStats": [
            {"statType": "Hp", "value": 1000}, {"statType": "MovementSpeed", "value": 5}], "movementSpeedCap": 12})");
    }

    /// A fighter of the arena, at an offset from its middle.
    struct Placed {
        std::string name;
        Vec3 offset;
        std::string from = "Templates/Test/Fighter";
    };

    /// Launches with these fighters, the hero in the arena's middle, and the arena's navigation mesh baked around
    /// whatever else is given.
    void Launch(const std::vector<Placed>& fighters, std::string_view others = "") {
        std::string objects = Format(
            R"({{"name": "Floor", "layer": "Ground", "position": [{0}, 0, {1}], "components": {{"Ground": {{"size": [120, 120]}}}}}})",
            Arena.x, Arena.z);
        for (const auto& [name, offset, from] : fighters) {
            const Vec3 at = Arena + offset;
            objects += Format(R"(, {{"template": "{4}", "name": "{0}", "position": [{1}, {2}, {3}]}})", name, at.x,
                              at.y, at.z, from);
        }
        if (!others.empty()) {
            objects += Format(", {}", others);
        }
        Author("Scenes/Arena.json", Format(R"({{"$type": "Scene", "objects": [{0}]}})", objects));
        LaunchWith();
        StepUntil([] { return !Scenes::IsLoaded("Initializer") && Hero().GetObject().IsActiveInHierarchy(); });
        Hero().weaponsController->CanAttack = false;
        // Out of every volume while the fighters are set up, as a spawner's enemy would be.
        HeroAt({0, 0, -40});
        LoadScene("Arena", true);
        Scene& arena = *App().GetWorld().FindScene("Arena");
        NavMeshWorld::Current().Add(arena, NavMeshBaker::Bake(arena));
        for (const Placed& fighter : fighters) {
            SetUpFighter(fighter.name);
        }
        HeroAt({0, 0, 0});
    }

    /// As its spawner would: 50 hit points and strikes of 10.
    static void SetUpFighter(std::string_view name) {
        Fighter(name).Setup({{StatType::Hp, 50}, {StatType::Damage, 10, {}, Duskar::Configs::DamageType::Blood}},
                            StatModifierData::Null, Duskar::Configs::EnemyType::Small,
                            Project::Base::SceneName::Scene_1);
    }
    static Animator& BodyOf(std::string_view name) {
        return Fighter(name).GetObject().FindChild("Body")->RequireComponent<Animator>();
    }
    template <class T>
    static T& PartOf(std::string_view name, std::string_view path) {
        SceneObject& root = Fighter(name).GetObject();
        return (path.empty() ? root : *root.FindChild(path)).RequireComponent<T>();
    }

    static PlayerCharacterPresenter& Hero() { return *FindComponent<PlayerCharacterPresenter>(Inactive::Include); }
    static PlayerStatsService& HeroStats() { return ServiceLocator::Find<PlayerStatsService>(); }
    /// Relative to the arena's middle.
    static void HeroAt(const Vec3& offset) {
        Hero().Spawn(Arena + offset);
        Physics::FollowTransforms();
    }

    static AttackerEnemyPresenter& Fighter(std::string_view name) {
        for (const auto& fighter : FindComponents<AttackerEnemyPresenter>(Inactive::Include)) {
            if (fighter->GetObject().Name() == name) {
                return *fighter;
            }
        }
        throw std::runtime_error(Format("no fighter {}", name));
    }
    static Vec3 PositionOf(std::string_view name) { return Fighter(name).Position() - Arena; }

    /// The hit points that the hero loses in each frame that it loses some, over the time given.
    std::vector<float> HitsWithin(float seconds) {
        std::vector<float> hits;
        const int frames = static_cast<int>(seconds * 60);
        for (int frame = 0; frame < frames; ++frame) {
            const float before = HeroStats().Hp();
            Step();
            if (HeroStats().Hp() < before) {
                hits.push_back(before - HeroStats().Hp());
            }
        }
        return hits;
    }

    /// Seconds until the hero next loses hit points.
    float SecondsToNextHit(float limit = 5) {
        const float before = HeroStats().Hp();
        return static_cast<float>(StepUntil([&] { return HeroStats().Hp() < before; }, limit)) / 60;
    }
};

TEST_F(Attackers, AloneItIdlesThreeToSevenSecondsAndWandersOneToTwoAndAHalfWithinEightMetresOfItsSpawn) {
    Launch({{"Loner", {0, 0, 20}}});
    auto& loner = Fighter("Loner");
    EXPECT_EQ(loner.State(), State::Idle);
    // Time in each state, measured from one change to the next.
    std::vector<std::pair<State, float>> spells;
    State current = loner.State();
    int frames = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Step();
        ++frames;
        if (loner.State() != current) {
            spells.emplace_back(current, static_cast<float>(frames) / 60);
            current = loner.State();
            frames = 0;
            if (current == State::Wander) {
                const Vec3 offset = loner.WanderTarget() - loner.SpawnPosition();
                EXPECT_LE(Length(offset), 8.001f);
                EXPECT_EQ(offset.y, 0);
            }
        }
        EXPECT_LE(Distance(PositionOf("Loner"), Vec3(0, 0, 20)), 8.1f);
    }
    ASSERT_GE(spells.size(), 8u);
    for (const auto& [state, seconds] : spells) {
        if (state == State::Idle) {
            EXPECT_THAT(seconds, testing::AllOf(testing::Ge(2.99f), testing::Le(7.02f)));
        } else {
            EXPECT_EQ(state, State::Wander);
            EXPECT_THAT(seconds, testing::AllOf(testing::Ge(0.99f), testing::Le(2.52f)));
        }
    }
}

TEST_F(Attackers, TheHeroInItsVolumeStartsAChaseThatEndsBeyondTheFollowRangeWhereItStands) {
    Launch({{"Hunter", {0, 0, -20}}});
    auto& hunter = Fighter("Hunter");
    HeroAt({0, 0, -11});
    StepSeconds(0.5f);
    hunter.TakeDamage(1);
    StepSeconds(0.5f);
    EXPECT_NE(hunter.State(), State::Chase) << "hits start no chase";

    HeroAt(PositionOf("Hunter") + Vec3(0, 0, 5.5f));
    StepSeconds(0.2f);
    EXPECT_EQ(hunter.State(), State::Chase);
    EXPECT_EQ(BodyOf("Hunter").CurrentStateName(), "run");
    const Vec3 chasedFrom = PositionOf("Hunter");
    StepSeconds(0.3f);
    EXPECT_GT(PositionOf("Hunter").z - chasedFrom.z, 0.5f);
    EXPECT_GT(Dot(hunter.GetTransform().Forward(), Forward), 0.9f);

    // By day the follow range is the shorter one; it holds at the next check and leaves the enemy where it is.
    const float range = hunter.LosePlayerDistance();
    HeroAt(PositionOf("Hunter") + Vec3(0, 0, range + 0.5f));
    Step();
    const Vec3 stoppedAt = PositionOf("Hunter");
    EXPECT_EQ(hunter.State(), State::Idle);
    StepSeconds(1);
    EXPECT_THAT(PositionOf("Hunter"), IsNear(stoppedAt));
    StepUntil([&] { return hunter.State() == State::Wander; }, 8);
    EXPECT_LE(Distance(hunter.WanderTarget(), hunter.SpawnPosition()), 8.001f);
    EXPECT_THAT(hunter.SpawnPosition() - Arena, IsNear(Vec3(0, 0, -20)));
}

TEST_F(Attackers, TheNightsLongerFollowRangeHoldsFromTheNextCheck) {
    Launch({{"Hunter", {0, 0, -20}}});
    auto& hunter = Fighter("Hunter");
    const float day = hunter.LosePlayerDistance();
    HeroAt(PositionOf("Hunter") + Vec3(0, 0, 5));
    StepSeconds(0.3f);
    ASSERT_EQ(hunter.State(), State::Chase);
    Clock().SkipTimer(-1);
    StepUntil([] { return !Clock().IsDay().Value(); });
    EXPECT_GT(hunter.LosePlayerDistance(), day);
    HeroAt(PositionOf("Hunter") + Vec3(0, 0, day + 1));
    StepSeconds(0.1f);
    EXPECT_EQ(hunter.State(), State::Chase);
}

TEST_F(Attackers, TheFirstStrikeComesAtOnceLaterOnesAfterTheCooldownAndOnlyWithinReach) {
    Launch({{"Brawler", {0, 0, 1.5f}}});
    auto& brawler = Fighter("Brawler");
    StepSeconds(0.2f);
    ASSERT_EQ(brawler.State(), State::Attack);
    // The strike frame lies 0.3 s into the clip: no cooldown comes before it.
    EXPECT_LT(SecondsToNextHit(), 0.45f);
    EXPECT_EQ(HeroStats().Hp(), 990);
    // The clip ends 0.25 s later and the cooldown of 1 s begins; then 0.3 s more to the strike.
    EXPECT_NEAR(SecondsToNextHit(), 1.55f, 0.1f);
    EXPECT_EQ(brawler.State(), State::Attack);

    // A hero that steps out of reach while the strike comes is missed; the enemy follows and strikes again.
    StepUntil([&] { return !BodyOf("Brawler").IsInState("attack"); });
    StepUntil([&] { return BodyOf("Brawler").IsInState("attack"); });
    HeroAt(PositionOf("Brawler") + Vec3(0, 0, 3));
    EXPECT_THAT(HitsWithin(0.45f), IsEmpty());
    EXPECT_LT(SecondsToNextHit(), 2);
    EXPECT_EQ(HeroStats().Hp(), 970);
}

TEST_F(Attackers, OnlyAnEnemyThatStruckTheFallenHeroTurnsHomeAndLeavesItAloneForFiveSeconds) {
    Launch({{"Striker", {0, 0, 1.5f}}, {"Late", {-5.5f, 0, 0}}});
    auto& striker = Fighter("Striker");
    auto& late = Fighter("Late");
    StepSeconds(0.2f);
    ASSERT_EQ(late.State(), State::Chase);
    SecondsToNextHit();
    HeroStats().TakeDamage(5000);

    EXPECT_EQ(striker.State(), State::Returning);
    EXPECT_TRUE(striker.IsIgnoringPlayer());
    EXPECT_EQ(late.State(), State::Chase) << "it had not struck yet";
    EXPECT_FALSE(late.IsIgnoringPlayer());
    // Its strikes on the fallen hero would begin the striker's five seconds anew.
    late.GetObject().SetActive(false);

    // The hero comes back at its spawn point far away; bring it back beside the arena while the striker ignores it.
    StepSeconds(4);
    ASSERT_TRUE(HeroStats().IsAlive());
    HeroAt({0, 0, 4});
    StepSeconds(0.5f);
    EXPECT_TRUE(striker.IsIgnoringPlayer());
    EXPECT_NE(striker.State(), State::Chase) << "a hero that is ignored starts no chase";
    StepUntil([&] { return !striker.IsIgnoringPlayer(); }, 1);
    EXPECT_EQ(striker.State(), State::Chase) << "without a new entry into its volume";
}

TEST_F(Attackers, TheWayHomeIsOneAndAHalfTimesAsFast) {
    Launch({{"Striker", {0, 0, 1.5f}}});
    auto& striker = Fighter("Striker");
    SecondsToNextHit();
    // Lead it off its spawn point, then let the hero fall.
    HeroAt({0, 0, 12});
    StepUntil([&] { return PositionOf("Striker").z > 9; }, 5);
    HeroStats().TakeDamage(5000);
    ASSERT_EQ(striker.State(), State::Returning);
    StepSeconds(0.1f);
    const Vec3 from = PositionOf("Striker");
    StepSeconds(0.5f);
    EXPECT_NEAR(Distance(PositionOf("Striker"), from), 0.5f * 4 * 1.5f, 0.15f);
    StepUntil([&] { return striker.State() == State::Idle; }, 5);
    EXPECT_LE(Distance(PositionOf("Striker"), Vec3(0, 0, 1.5f)), 1.5f);
}

TEST_F(Attackers, AStuckEnemyStepsAsideLeftThenRightAndGoesOn) {
    Launch({{"Climber", {0, 0, -20}}});
    auto& climber = Fighter("Climber");
    // A wall that no navigation mesh knows of, between it and the hero.
    auto& wall = SceneObject::Create("Wall");
    wall.GetTransform().SetPosition(Arena + Vec3(0, 1, -17.5f));
    wall.AddComponent<BoxCollider>().size = {8, 2, 0.5f};
    HeroAt({0, 0, -15});

    const Vec3 right = Normalized(Cross(Up, Forward));
    std::vector<float> sides;
    for (int frame = 0; frame < 60 * 4 && sides.size() < 3; ++frame) {
        const bool before = climber.IsSidestepping();
        Step();
        if (!before && climber.IsSidestepping()) {
            sides.push_back(Dot(climber.SidestepDirection(), right));
        }
    }
    EXPECT_THAT(
        sides, ElementsAre(testing::FloatNear(-1, 0.05f), testing::FloatNear(1, 0.05f), testing::FloatNear(-1, 0.05f)));
    EXPECT_EQ(climber.State(), State::Chase);
}

TEST_F(Attackers, AChaseGoesRoundWhatTheNavigationMeshKnowsWithoutGettingStuck) {
    Launch({{"Tracker", {0, 0, -20}}}, Format(R"({{"name": "Rock", "position": [{}, 1, {}],
                                               "components": {{"BoxCollider": {{"size": [8, 2, 1]}}}}}})",
                                              Arena.x, Arena.z - 17.5f));
    auto& tracker = Fighter("Tracker");
    HeroAt({0, 0, -15});
    StepSeconds(0.3f);
    ASSERT_EQ(tracker.State(), State::Chase);
    EXPECT_GE(tracker.PathCorners().size(), 3u);
    bool sidestepped = false;
    StepUntil(
        [&] {
            sidestepped = sidestepped || tracker.IsSidestepping();
            return tracker.State() == State::Attack;
        },
        5);
    EXPECT_FALSE(sidestepped);
}

TEST_F(Attackers, AnEnemyHiddenAndShownAgainOrSetUpTwiceStrikesOnceForEachStrikeFrame) {
    Launch({{"Twice", {0, 0, 1.5f}}});
    auto& twice = Fighter("Twice");
    SetUpFighter("Twice");
    EXPECT_THAT(HitsWithin(3), ElementsAre(10, 10));

    // Hidden in the middle of its attack clip, and shown again without a new set-up, it fights on.
    StepUntil([&] { return BodyOf("Twice").IsInState("attack"); });
    twice.GetObject().SetActive(false);
    StepSeconds(1);
    twice.GetObject().SetActive(true);
    const std::vector<float> hits = HitsWithin(4);
    EXPECT_GE(hits.size(), 2u);
    EXPECT_THAT(hits, testing::Each(10));

    // While hidden it hears nothing.
    twice.GetObject().SetActive(false);
    const float before = HeroStats().Hp();
    twice.GetObject()
        .FindChild("Body")
        ->RequireComponent<Telvo::Gameplay::Animation::CharacterAnimationEventController>()
        .OnMeleeAttackEvent(0);
    EXPECT_EQ(HeroStats().Hp(), before);
}

TEST_F(Attackers, UnloadingTheSceneInTheMiddleOfAChaseAStrikeOrADeathLeavesNothingBehind) {
    Launch({{"Chaser", {0, 0, 5.5f}}, {"Biter", {1.2f, 0, 1}}, {"Dying", {-3, 0, 1.5f}}});
    StepSeconds(0.35f);
    ASSERT_EQ(Fighter("Chaser").State(), State::Chase);
    ASSERT_EQ(Fighter("Biter").State(), State::Attack);
    Fighter("Dying").TakeDamage(100);
    ASSERT_TRUE(Scenes::Unload("Arena"));
    StepSeconds(0.1f);
    EXPECT_THAT(FindComponents<AttackerEnemyPresenter>(Inactive::Include), IsEmpty());
    // What they listened to goes on without them; the log stays free of errors.
    HeroStats().TakeDamage(5000);
    StepSeconds(5);
}

TEST_F(Attackers, EachEnemyOfTheForestIsBuiltToFightAndEachAttackerStrikesThroughItsOwnBody) {
    const std::vector<std::string> kinds = {"Thornling", "Boar", "ShadowWolf", "Stonemane"};
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        placed.push_back({kinds[i], {30.0f * static_cast<float>(i) - 45, 0, 30}, "Templates/Enemies/" + kinds[i]});
    }
    Launch(placed);
    for (const std::string& kind : kinds) {
        auto& enemy = Fighter(kind);
        const auto& body = enemy.GetObject();
        EXPECT_EQ(body.Layer(), Layers::FromName("Enemy")) << kind;
        EXPECT_LT(PartOf<CharacterController>(kind, "").radius, 1.5f) << kind;
        const float detection = PartOf<SphereCollider>(kind, "Detection").radius;
        EXPECT_THAT(detection, testing::AllOf(testing::Ge(5), testing::Le(7))) << kind;
        EXPECT_LT(detection, enemy.LosePlayerDistance()) << kind;
        EXPECT_LT(enemy.closingRange, enemy.attackRange) << kind;
        EXPECT_GT(enemy.closingRange, PartOf<CharacterController>(kind, "").radius + 0.5f) << kind << " can reach";
        EXPECT_NE(body.GetComponent<Project::Base::Graphics::ShaderFlash>(), nullptr) << kind;
        EXPECT_GT(enemy.HitPoint().Position().y - enemy.Position().y, 0.3f) << kind;
        EXPECT_NE(body.FindChild("Hp bar"), nullptr) << kind;

        // Its body's clips strike and end, and it strikes again after its cooldown.
        HeroAt(PositionOf(kind) + Vec3(0, 0, -enemy.closingRange + 0.2f));
        EXPECT_LT(SecondsToNextHit(3), 2) << kind;
        EXPECT_LT(SecondsToNextHit(6), enemy.attackCooldown + 2.5f) << kind;
        HeroAt({0, 0, -40});
        StepSeconds(0.2f);
    }

    // Those that only take hits are built the same way, without the volume.
    for (const std::string kind : {"Stag", "Chest"}) {
        auto& passive = dynamic_cast<SceneObject&>(App().Content().Load("Templates/Enemies/" + kind));
        EXPECT_NE(passive.GetComponent<Duskar::Core::Combat::PassiveMapEntity>(), nullptr) << kind;
        EXPECT_EQ(passive.Layer(), Layers::FromName("Enemy")) << kind;
        EXPECT_LT(passive.RequireComponent<CharacterController>().radius, 1.5f) << kind;
        EXPECT_NE(passive.GetComponent<Project::Base::Graphics::ShaderFlash>(), nullptr) << kind;
        for (const char* part : {"Model", "HitPoint", "Hp bar"}) {
            EXPECT_NE(passive.FindChild(part), nullptr) << kind << " " << part;
        }
        EXPECT_EQ(passive.FindChild("Detection"), nullptr) << kind;
    }
}

} // namespace
} // namespace Testing
