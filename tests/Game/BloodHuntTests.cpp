#include "Engine/Core/Format.h"
#include "Engine/Navigation/NavMeshBaker.h"
#include "Engine/Navigation/NavMeshWorld.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Core/Combat/AttackerEnemyPresenter.h"
#include "Scripts/Core/Combat/BloodHuntController.h"
#include "Scripts/Core/Combat/EnemySpawnerBase.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Scripts/Meta/BloodHuntInfoPopup.h"
#include "Support/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Telvo::Gameplay::BloodHuntEffectPresenter;
using Telvo::Gameplay::BloodTrailMesh;
using Telvo::Gameplay::PlayerCharacterPresenter;

/// The middle of the hunting ground, far from the forest.
constexpr Vec3 Ground{-300, 0, 300};

/// A night spawner whose enemy stands on the same spot, `z` metres north of the ground's middle.
std::string NightSpawner(std::string_view name, std::string_view kind, int id, float z, std::string_view enemy,
                         std::string_view extra = "") {
    return Format(R"({{"name": "{0} spawner", "position": [{1}, 0, {2}],
        "components": {{"{3}": {{"id": {4}, "entityToSpawn": "@{0}"{6}}}}},
        "children": [{5}]}})",
                  name, Ground.x, Ground.z + z, kind, id, enemy, extra);
}

/// A prey that fights back: it has no volume, so it never comes for the hero.
std::string Prowler(std::string_view name) {
    return Format(R"({{"name": "{0}", "layer": "Enemy", "components": {{
        "CharacterController": {{"center": [0, 0.7, 0], "radius": 0.5, "height": 1.4}},
        "AttackerEnemyPresenter": {{"animationEventController": "@Body", "characterController": "@"}}}},
        "children": [{{"name": "Body", "components": {{"CharacterAnimationEventController": {{}}}}}}]}})",
                  name);
}

std::string Grazer(std::string_view name) {
    return Format(R"({{"name": "{0}", "layer": "Enemy", "components": {{
        "CharacterController": {{"center": [0, 0.9, 0], "radius": 0.5, "height": 1.8}}, "PassiveMapEntity": {{}}}}}})",
                  name);
}

/// The real game from its third night on, and a hunting ground with night enemies at these distances north of the
/// hero: a chest nearest, a spawner that the registry does not know, a passive grazer and an attacking prowler.
class BloodHunt : public GameTest {
protected:
    BloodHunt() { WithoutEnemies(); }

    void SetUp() override {
        Author("Tables/EnemySpawners.json", R"({"$type": "EnemySpawnersDataModel", "spawnerReferences": [
            {"spawnerId": 21, "nightOnlyEnemy": true}, {"spawnerId": 22, "nightOnlyEnemy": true},
            {"spawnerId": 23, "nightOnlyEnemy": true}]})");
        const std::string objects = Format(
            R"({{"name": "Land", "layer": "Ground", "position": [{0}, 0, {1}], "components": {{"Ground": {{"size": [100, 100]}}}}}},
               {2}, {3}, {4}, {5})",
            Ground.x, Ground.z,
            NightSpawner(
                "Chest", "NightTimeChestEnemySpawner", 23, 8, Grazer("Chest"),
                R"(, "enemyType": "Chest", "dayEnemyModel": "@Closed", "comeBackAtNightMessage": "@Message")") +
                R"(, {"name": "Closed"}, {"name": "Message", "active": false})",
            NightSpawner("Stray", "NightTimeNormalEnemySpawner", 98, 9, Grazer("Stray")),
            NightSpawner("Grazer", "NightTimeNormalEnemySpawner", 22, 14, Grazer("Grazer"),
                         R"(, "enemyType": "Passive")"),
            NightSpawner("Prowler", "NightTimeNormalEnemySpawner", 21, 20, Prowler("Prowler")));
        Author("Scenes/HuntingGround.json", Format(R"({{"$type": "Scene", "objects": [{0}]}})", objects));
    }

    /// Launches with this many nights behind, and the ground loaded and baked. Its unknown spawner says so.
    void Launch(int daysPassed) {
        Save().Write("DayNightCycleService_v1", Format(R"({{"daysPassed":{}}})", daysPassed));
        LaunchWith();
        StepUntil(HeroIsOut);
        Hero().weaponsController->CanAttack = false;
        HeroAt({0, 0, 0});
        LoadScene("HuntingGround", true);
        Scene& ground = *App().GetWorld().FindScene("HuntingGround");
        NavMeshWorld::Current().Add(ground, NavMeshBaker::Bake(ground));
        EXPECT_THAT(Log().TakeErrors(),
                    ElementsAre(HasSubstr("I am not registered in the EnemiesStateManager!! My id: 98")));
    }

    static PlayerCharacterPresenter& Hero() { return *FindComponent<PlayerCharacterPresenter>(Inactive::Include); }
    /// In the first area, past the start-up.
    static bool HeroIsOut() {
        const auto hero = FindComponent<PlayerCharacterPresenter>(Inactive::Include);
        return hero && !Scenes::IsLoaded("Initializer") && hero->GetObject().IsActiveInHierarchy();
    }
    static void HeroAt(const Vec3& offset) {
        Hero().Spawn(Ground + offset);
        Physics::FollowTransforms();
    }
    static Telvo::Base::PopupManager& Popups() { return ServiceLocator::Find<Telvo::Base::PopupManager>(); }
    static BloodHuntEffectPresenter& Effect() { return *FindComponent<BloodHuntEffectPresenter>(Inactive::Include); }
    static BloodTrailMesh& Trail() { return *FindComponent<BloodTrailMesh>(Inactive::Include); }
    static bool TrailShown() { return Trail().GetObject().IsActiveInHierarchy(); }

    static Duskar::Core::Combat::PassiveEnemyPresenterBase& EnemyOf(int id) {
        for (const auto& spawner : FindComponents<Duskar::Core::Combat::EnemySpawnerBase>(Inactive::Include)) {
            if (spawner->SpawnerId() == id) {
                return *spawner->Enemy();
            }
        }
        throw std::runtime_error("no such spawner");
    }

    /// To the next nightfall.
    void NightFalls() {
        if (!Clock().IsDay().Value()) {
            Clock().SkipTimer(-1);
            StepUntil([] { return Clock().IsDay().Value(); });
        }
        Clock().SkipTimer(-1);
        StepUntil([] { return !Clock().IsDay().Value(); });
    }
    /// The same, and on until the prey has been chosen.
    void NightFallsAndTheHuntBegins() {
        NightFalls();
        StepSeconds(1.1f);
    }

    void CloseThePopup() {
        Tap(InputControl::Escape);
        StepSeconds(0.5f);
    }
};

TEST_F(BloodHunt, TheFirstTwoNightsHaveNoHunt) {
    for (const int daysPassed : {0, 1}) {
        Launch(daysPassed);
        NightFallsAndTheHuntBegins();
        EXPECT_FALSE(Popups().IsOpen<Telvo::Meta::BloodHuntInfoPopup>()) << daysPassed;
        EXPECT_FALSE(Effect().IsHunting()) << daysPassed;
        EXPECT_FALSE(TrailShown()) << daysPassed;
    }
}

TEST_F(BloodHunt, TheThirdNightExplainsItOnceAndASecondLaterMarksTheNearestLivingNightEnemyThatIsNoChest) {
    Launch(2);
    HeroAt({0, 0, 30});
    NightFalls();
    EXPECT_TRUE(Popups().IsOpen<Telvo::Meta::BloodHuntInfoPopup>());
    StepSeconds(0.95f);
    EXPECT_FALSE(Effect().IsHunting()) << "a second after nightfall, not before";
    StepSeconds(0.1f);
    EXPECT_TRUE(Effect().IsHunting());
    EXPECT_TRUE(TrailShown());
    CloseThePopup();

    // Twice a second the trail follows the way from the hero's feet to the prey's, and the ribbon fades at both ends.
    StepSeconds(1);
    const auto& points = Effect().PathPoints();
    ASSERT_EQ(points.size(), 32u);
    EXPECT_THAT(Vec2(points.front().x, points.front().z), IsNear(Vec2(Ground.x, Ground.z + 30)));
    EXPECT_THAT(Vec2(points.back().x, points.back().z), IsNear(Vec2(Ground.x, Ground.z + 20)));
    EXPECT_NEAR(points.front().y, 1, 0.01f) << "a unit over the ground, which the trail's object takes back down";
    const auto vertices = Trail().Mesh().Vertices();
    ASSERT_EQ(vertices.size(), 64u);
    EXPECT_EQ(vertices.front().color.a, 0);
    EXPECT_GT(vertices[32].color.a, 0.99f);

    // Killing another enemy leaves the hunt; killing the prey ends it at once.
    EnemyOf(22).TakeDamage(100'000);
    EXPECT_TRUE(TrailShown());
    EnemyOf(21).TakeDamage(100'000);
    EXPECT_FALSE(TrailShown());
    EXPECT_FALSE(Effect().IsHunting());

    // The next night needs no explaining, also after a relaunch.
    NightFalls();
    EXPECT_FALSE(Popups().IsOpen<Telvo::Meta::BloodHuntInfoPopup>());
    LaunchWith();
    StepUntil(HeroIsOut);
    NightFalls();
    EXPECT_FALSE(Popups().IsOpen<Telvo::Meta::BloodHuntInfoPopup>());
}

TEST_F(BloodHunt, ANearestNightEnemyThatDoesNotFightBackMeansNoTrailThatNightAndDayHidesATrail) {
    Launch(3);
    // From the middle the chest is nearest and the stray next, but the grazer is the nearest that counts.
    NightFallsAndTheHuntBegins();
    CloseThePopup();
    EXPECT_FALSE(Effect().IsHunting());
    EXPECT_FALSE(TrailShown());
    EXPECT_EQ(FindComponent<Telvo::Gameplay::BloodHuntController>()->ChosenEnemyId(), 22);

    HeroAt({0, 0, 30});
    NightFallsAndTheHuntBegins();
    EXPECT_TRUE(TrailShown());
    Clock().SkipTimer(-1);
    StepUntil([] { return Clock().IsDay().Value(); });
    EXPECT_FALSE(TrailShown());
}

/// A trail's mesh and resampling on their own, away from any ground.
class BloodTrail : public GameTest {
protected:
    BloodTrail() { WithoutEnemies(); }

    void SetUp() override {
        LaunchWith();
        StepSeconds(1);
        auto& object = SceneObject::Create("Trail");
        object.AddComponent<MeshRenderer>();
        mesh = &object.AddComponent<BloodTrailMesh>();
        effect = &SceneObject::Create("Effect").AddComponent<BloodHuntEffectPresenter>();
        Step();
    }

    BloodTrailMesh* mesh = nullptr;
    BloodHuntEffectPresenter* effect = nullptr;
};

TEST_F(BloodTrail, ResamplingSpreadsEvenlyAndGivesCopiesForAPointOrAlmostNoLength) {
    const struct {
        const char* what;
        std::vector<Vec3> corners;
        std::vector<Vec3> expected;
    } cases[] = {
        {"no corners", {}, {}},
        {"one corner", {{1, 2, 3}}, std::vector<Vec3>(32, {1, 2, 3})},
        {"shorter than a millimetre", {{1, 2, 3}, {1, 2, 3.0005f}, {1, 2, 3}}, std::vector<Vec3>(32, {1, 2, 3})},
    };
    std::vector<Vec3> output{{9, 9, 9}};
    for (const auto& [what, corners, expected] : cases) {
        effect->SampleFixedCountPath(corners, 32, output);
        EXPECT_EQ(output, expected) << what;
    }

    // An L of 3 and 3 metres, in 7 points half a metre apart along it, ends on both its ends.
    effect->SampleFixedCountPath(std::vector<Vec3>{{0, 0, 0}, {3, 0, 0}, {3, 0, 3}}, 7, output);
    ASSERT_EQ(output.size(), 7u);
    EXPECT_THAT(output[0], IsNear(Vec3(0, 0, 0)));
    EXPECT_THAT(output[2], IsNear(Vec3(2, 0, 0)));
    EXPECT_THAT(output[3], IsNear(Vec3(3, 0, 0)));
    EXPECT_THAT(output[4], IsNear(Vec3(3, 0, 1)));
    EXPECT_THAT(output[6], IsNear(Vec3(3, 0, 3)));
}

TEST_F(BloodTrail, TheRibbonTakesUpToSixtyFourPointsFadesAtItsEndsAndClearsBelowTwo) {
    std::vector<Vec3> points;
    for (int i = 0; i < 100; ++i) {
        points.emplace_back(0, 0, static_cast<float>(i));
    }
    mesh->SetPathAndRebuildMesh(points);
    EXPECT_EQ(mesh->CurrentPointCount(), 64);
    const auto vertices = mesh->Mesh().Vertices();
    ASSERT_EQ(vertices.size(), 128u);
    EXPECT_EQ(mesh->Mesh().Triangles().size(), 378u);
    // Across the way, as wide as the ribbon, with its texture running along the world's length.
    EXPECT_THAT(vertices[20].position, IsNear(Vec3(-0.75f, 0, 10)));
    EXPECT_THAT(vertices[21].position, IsNear(Vec3(0.75f, 0, 10)));
    EXPECT_THAT(vertices[21].uv, IsNear(Vec2(1, 10)));
    for (const std::size_t end : {0u, 1u, 126u, 127u}) {
        EXPECT_EQ(vertices[end].color.a, 0) << end;
    }
    EXPECT_GT(vertices[64].color.a, 0.99f);

    mesh->SetPathAndRebuildMesh(std::vector<Vec3>{{1, 0, 1}});
    EXPECT_EQ(mesh->CurrentPointCount(), 0);
    EXPECT_THAT(mesh->Mesh().Vertices(), IsEmpty());
}

} // namespace
} // namespace Testing
