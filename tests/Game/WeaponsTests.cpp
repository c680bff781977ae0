/*
 * Drives the real hero frame by frame against motionless dummies and checks when its weapons
 * strike, what they hit and what shows on screen. The fixture launches the game, puts the hero on
 * a fixed spot and collects each damage event in one list. Tests place a dummy relative to the
 * hero's facing, step until that list or some visible state changes, then compare. Because the
 * list keeps growing, a test with several phases clears it before a phase that must be judged
 * alone. The claw's lock time is also checked as plain arithmetic, without launching anything.
 */
#include "Engine/CameraRig/CameraNoise.h"
#include "Engine/Core/Format.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Base/GeneralEventBus.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Core/Combat/CoreGameParticlesService.h"
#include "Scripts/Core/Combat/PassiveMapEntity.h"
#include "Scripts/Core/Combat/Systems/CombatService.h"
#include "Scripts/Core/Combat/Weapons/ClawWeaponSlot.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/WeaponsConfigsMaster.h"
#include "Support/GameTest.h"

#include <any>

namespace Testing {
namespace {

using namespace Engine;
using namespace Duskar::Core::Combat;
using Telvo::Gameplay::PlayerCharacterPresenter;
using Telvo::Project::Base::GeneralEventBus;
using Telvo::Project::Base::WeaponLoadoutService;

/// The real hero with its real weapons in the first area, and dummies that only take hits.
class Weapons : public GameTest {
protected:
    // Construction comes before SetUp, so this setting is already made when LaunchWith starts the
    // game.
    Weapons() { WithoutEnemies(); }

    void SetUp() override {
        // The dummy's capsule is 1.2 high about a centre at 0.6, so its foot is at the object's
        // origin and it can be placed by a point on the ground.
        Author("Templates/Test/Dummy.json", R"({"$type": "Template", "name": "Dummy", "layer": "Enemy",
            "components": {"CharacterController": {"center": [0, 0.6, 0], "radius": 0.4, "height": 1.2},
                           "PassiveMapEntity": {}}})");
        LaunchWith();
        // The order of the two conditions matters: Hero() dereferences what it finds, so it is
        // asked only once the Initializer scene is gone.
        StepUntil([] { return !Scenes::IsLoaded("Initializer") && Hero().GetObject().IsActiveInHierarchy(); });
        StepSeconds(1.5F);
        Hero().Spawn(Spot);
        StepSeconds(0.1F);
        // The any_cast throws if the event carries another type, so a changed payload fails the
        // tests instead of leaving the list empty.
        GeneralEventBus::RegisterListener(GeneralEventBus::EventId::PlayerDamageDone, [this](const std::any& data) {
            hits.push_back(std::any_cast<PlayerDamageDoneData>(data));
        });
    }

    static constexpr Vec3 Spot{1, 0, 28};

    // Inactive objects are included because SetUp asks for the hero while still waiting for it to
    // become active.
    static PlayerCharacterPresenter& Hero() { return *FindComponent<PlayerCharacterPresenter>(Inactive::Include); }
    static WeaponLoadoutService& Loadout() { return ServiceLocator::Find<WeaponLoadoutService>(); }
    // Goes from slot to weapon id to that weapon's live data, so a test can write a cooldown
    // through the reference. The slot must be filled, as both lookups are dereferenced directly.
    static WeaponDataController& Equipped(PlayerWeaponSlot slot) {
        return *Loadout().GetWeaponData(*Loadout().EquippedWeapons().Find(slot));
    }
    /// Straight ahead of the hero, whichever way it looks.
    static Vec3 Ahead(float metres) {
        // The direction comes from the movement controller's transform, not from the hero's own. A
        // negative distance gives a point behind the hero.
        return Hero().GetTransform().Position() + Hero().movementController->GetTransform().Forward() * metres;
    }

    // The default health is large enough for a dummy to outlast a test's hits; pass a small value
    // for one that should die.
    PassiveMapEntity& Dummy(const Vec3& where, float hp = 10000) {
        auto& original = dynamic_cast<SceneObject&>(App().Content().Load("Templates/Test/Dummy"));
        auto& enemy = *Instantiate(original, nullptr, Placement{where}).GetComponent<PassiveMapEntity>();
        enemy.Setup({{StatType::Hp, hp}}, StatModifierData::Null, Duskar::Configs::EnemyType::Small,
                    ::Project::Base::SceneName::Scene_1);
        return enemy;
    }

    // Damage events in the order they arrived, so front() is the earliest since the last clear.
    std::vector<PlayerDamageDoneData> hits;
};

TEST_F(Weapons, TheClawStrikesAsSoonAsAnEnemyIsInRangeWhileStonesFirstFinishTheirCooldown) {
    Loadout().CollectNewWeapon(9, 1);
    StepSeconds(0.1F);
    WeaponDataController& stone = Equipped(PlayerWeaponSlot::Right);
    // Set by hand so that the stone still has a wait ahead of it when the enemy appears.
    stone.CooldownTimer = 1.5F;
    StepSeconds(1);
    EXPECT_EQ(stone.CooldownTimer, 1.5F) << "nothing counts down without a target";
    EXPECT_EQ(Equipped(PlayerWeaponSlot::Claw).CooldownTimer, 0);

    PassiveMapEntity& enemy = Dummy(Ahead(1.6F));
    const int frames = StepUntil([&] { return !hits.empty(); }, 2);
    EXPECT_LT(frames, 30) << "the claw lands at its clip's hit moment, a third of a second in";
    EXPECT_EQ(hits.front().slot, PlayerWeaponSlot::Claw);
    EXPECT_LT(enemy.Hp(), 10000);

    StepUntil([&] { return std::ranges::any_of(hits, [](auto& hit) { return hit.slot == PlayerWeaponSlot::Right; }); },
              4);
    // The list was not cleared, so this count includes the strike seen above; at least one more
    // must have landed before the stone did.
    const int clawHits =
        static_cast<int>(std::ranges::count(hits, PlayerWeaponSlot::Claw, &PlayerDamageDoneData::slot));
    EXPECT_GE(clawHits, 2) << "the claw goes on striking while the stone waits out its cooldown and flies";
}

TEST_F(Weapons, ATargetInFrontIsPreferredAndOneThatGotAwayIsDropped) {
    // Both enter in the same step, the one behind first.
    PassiveMapEntity& behind = Dummy(Ahead(-1.6F));
    // The front dummy is farther away, 1.8 against 1.6, and enters second. Choosing by distance or
    // by order of entry would strike the other one, so only facing explains the expected result.
    PassiveMapEntity& front = Dummy(Ahead(1.8F));
    StepUntil([&] { return !hits.empty(); }, 2);
    EXPECT_LT(front.Hp(), 10000);
    EXPECT_EQ(behind.Hp(), 10000) << "the one in front is struck first";

    // Both step away during the next swing, farther than the range and a half: the hit is lost.
    StepUntil([&] { return !Hero().AnimationStatesController().isAttacking; }, 3);
    // Waiting for the end of one swing and then for the start of the next makes the dummies leave
    // early in a swing, before its hit is due.
    StepUntil([&] { return Hero().AnimationStatesController().isAttacking; }, 3);
    hits.clear();
    behind.GetTransform().SetPosition(Spot + Vec3{9, 0, 0});
    front.GetTransform().SetPosition(Spot + Vec3{-9, 0, 0});
    StepSeconds(1);
    EXPECT_THAT(hits, IsEmpty());
}

TEST_F(Weapons, EachHitJoltsTheCameraAndAKillingHitShakesItAsADeath) {
    const CameraNoise& noise = *FindComponent<CameraNoise>();
    const PassiveMapEntity& tough = Dummy(Ahead(1.6F));
    StepUntil([&] { return !hits.empty(); }, 2);
    EXPECT_GT(noise.amplitudeGain, 0) << "a hit that kills nothing jolts the camera";
    // The first dummy has to go and its jolt has to fade to zero, or the amplitude read below
    // could not be put down to the death alone.
    tough.GetObject().Destroy();
    StepSeconds(1);
    ASSERT_EQ(noise.amplitudeGain, 0);

    hits.clear();
    const PassiveMapEntity& frail = Dummy(Ahead(1.6F), 1);
    StepUntil([&] { return !hits.empty(); }, 2);
    EXPECT_FALSE(frail.IsAlive());
    EXPECT_EQ(noise.amplitudeGain, 1) << "the death's shake began inside the hit, and the hit's jolt is weaker";
    StepSeconds(0.3F);
    // A straight fade from 1 over 0.5 s has 1 - 0.3 / 0.5 = 0.4 left after 0.3 s.
    EXPECT_NEAR(noise.amplitudeGain, 0.4F, 0.05F) << "half a second's fade, not the jolt's";
}

TEST_F(Weapons, NoAttackWhileWeaponsAreOffOrTheEnemyIsHiddenAndNightMultipliesTheSnapshot) {
    PassiveMapEntity& enemy = Dummy(Ahead(1.6F));
    // Hidden before the first step, so the hero never gets a frame in which it could be seen.
    enemy.GetObject().SetActive(false);
    StepSeconds(1);
    EXPECT_THAT(hits, IsEmpty()) << "a hidden enemy is no target";

    // Attacks are switched off before the enemy is shown, so that no swing can begin in between.
    Hero().weaponsController->CanAttack = false;
    enemy.GetObject().SetActive(true);
    StepSeconds(1);
    EXPECT_THAT(hits, IsEmpty());

    Hero().weaponsController->CanAttack = true;
    StepSeconds(4);
    ASSERT_GE(hits.size(), 2U);
    // Comparing the lowest values keeps larger hits from affecting the result. The list must not
    // be empty, which the assertions on its size ensure.
    const auto weakest = [](const std::vector<PlayerDamageDoneData>& seen) {
        return std::ranges::min(seen, {}, &PlayerDamageDoneData::value).value;
    };
    const float byDay = weakest(hits);

    Clock().SkipTimer(-1);
    StepUntil([] { return !Clock().IsDay().Value(); });
    // A daytime hit left in the list would be the minimum again and hide the multiplier. If the
    // weakest hit by day is 10, the weakest by night must be 25.
    hits.clear();
    StepSeconds(4);
    ASSERT_GE(hits.size(), 2U);
    EXPECT_FLOAT_EQ(weakest(hits), byDay * 2.5F);
}

TEST_F(Weapons, AStoneTakenOutOfItsSlotInFlightHitsNothingAndAnUnloadInFlightLeavesNothingBehind) {
    Loadout().CollectNewWeapon(9, 1);
    StepSeconds(0.1F);
    // This outlasts all the time the test steps through, so the claw cannot add hits of its own.
    Equipped(PlayerWeaponSlot::Claw).CooldownTimer = 100;
    Loadout().UnEquipWeapon(1);
    PassiveMapEntity& enemy = Dummy(Ahead(1.6F));
    // While its copy flies, the slot shows no stone.
    const auto thrown = [] { return !Hero().GetObject().FindChild("Stone Right/MossPebble")->IsActiveSelf(); };
    StepUntil(thrown, 5);
    // No frame passes between seeing the throw and emptying the slot, so the stone is still on its
    // way.
    Loadout().UnEquipWeapon(9);
    StepSeconds(1.5F);
    EXPECT_THAT(hits, IsEmpty());
    EXPECT_EQ(enemy.Hp(), 10000);

    Loadout().EquipWeapon(9);
    StepUntil(thrown, 5);
    Author("Scenes/Elsewhere.json", R"({"$type": "Scene", "objects": [{"name": "Nothing"}]})");
    // The scene changes while the second throw is in the air, taking the target away in
    // mid-flight.
    LoadScene("Elsewhere");
    StepSeconds(2);
    EXPECT_THAT(hits, IsEmpty()) << "the target went with its scene";
}

TEST_F(Weapons, EveryClawOnBothBodiesStaysLockedPastItsHitMoment) {
    // A lock shorter than the time to the hit lets a running hero cut the swing off before it lands.
    auto& table = *ServiceLocator::Find<Telvo::Models::ConfigurationsMaster>().weaponsConfigs;
    for (const auto& config : table.weaponConfigs) {
        if (config->category != Duskar::Configs::MainCharacterWeaponCategory::Claw) {
            continue;
        }
        const float cooldown = table.GetStatForLevel(*config, 1).cooldown;
        // Each pair is a clip's length and its hit moment in seconds. For the first, the lock must
        // exceed 280 + 50 = 330 ms.
        for (const auto& [clip, hitMoment] : {std::pair{0.7F, 0.28F}, std::pair{0.65F, 0.27F}}) {
            EXPECT_GT(ClawWeaponSlot::LockMilliseconds(clip, 1, cooldown), hitMoment * 1000 + 50) << config->weaponName;
        }
    }
}

TEST_F(Weapons, TheStonesSpreadEvenlyRoundTheRingOfTheActiveBodyAndTheRingShowsOnlyWithAStone) {
    auto& ring = *Hero().GetObject().FindChild("Orbit ring")->GetComponent<LineRenderer>();
    const SceneObject& sparkles = *Hero().GetObject().FindChild("Orbit ring/Sparkles");
    // The hero already carries a claw here, so a claw alone must not bring up the ring.
    EXPECT_FALSE(ring.IsEnabled());
    EXPECT_FALSE(sparkles.IsActiveSelf());

    // Each equipped stone's place on the active body's ring, in degrees, in the order of the equipped map.
    const auto places = [](std::string_view body) {
        const std::map<PlayerWeaponSlot, std::string_view> names = {{PlayerWeaponSlot::Right, "R"},
                                                                    {PlayerWeaponSlot::Left, "L"},
                                                                    {PlayerWeaponSlot::MiddleRight, "MR"},
                                                                    {PlayerWeaponSlot::MiddleLeft, "ML"}};
        const Vec3 centre = Hero().GetObject().FindChild(Format("{}/Orbit centre", body))->GetTransform().Position();
        std::vector<float> degrees;
        for (const auto& [slot, weaponId] : Loadout().EquippedWeapons()) {
            // The claw has no entry in names, and at() would throw for it.
            if (slot != PlayerWeaponSlot::Claw) {
                const Vec3 place = Hero()
                                       .GetObject()
                                       .FindChild(Format("{}/Stone place {}", body, names.at(slot)))
                                       ->GetTransform()
                                       .Position();
                // Measured in the ground plane, with 0 along x and 90 along z, between -180 and
                // 180.
                degrees.push_back(Degrees(std::atan2(place.z - centre.z, place.x - centre.x)));
            }
        }
        return degrees;
    };
    // Apart from the first, so that the ring's turning since the lay-out drops out.
    const auto spacing = [&](std::string_view body) {
        std::vector<float> apart;
        const std::vector<float> degrees = places(body);
        for (const float angle : degrees) {
            // Adding 720 keeps the dividend positive, since fmod keeps its sign. With the first
            // stone at 170 and another at -70, -240 + 720 = 480 leaves 120. Rounding allows the
            // exact comparison below.
            apart.push_back(std::round(std::fmod(angle - degrees.front() + 720, 360.0F)));
        }
        return apart;
    };

    Loadout().CollectNewWeapon(9, 1);
    // Exactly one frame, because the angle expected below is one frame's turn.
    Step();
    EXPECT_TRUE(ring.IsEnabled());
    EXPECT_TRUE(sparkles.IsActiveSelf());
    ASSERT_THAT(places("Day body"), testing::SizeIs(1));
    EXPECT_NEAR(places("Day body").front(), 45 * std::chrono::duration<float>(FrameTime).count(), 0.01F)
        << "a lone stone starts at 0 and turns at 45 degrees a second";

    Loadout().CollectNewWeapon(5, 1);
    StepSeconds(0.5F);
    EXPECT_THAT(spacing("Day body"), ElementsAre(0, 180));
    Loadout().CollectNewWeapon(10, 1);
    StepSeconds(0.5F);
    EXPECT_THAT(spacing("Day body"), ElementsAre(0, 120, 240));

    // Nightfall lays out the night body's places, which stood still by day.
    Clock().SkipTimer(-1);
    StepUntil([] { return !Clock().IsDay().Value(); });
    StepSeconds(0.5F);
    EXPECT_THAT(spacing("Night body"), ElementsAre(0, 120, 240));

    // The two stones that remain must close the gap and move from 120 to 180 degrees apart.
    Loadout().UnEquipWeapon(5);
    StepSeconds(0.5F);
    EXPECT_THAT(spacing("Night body"), ElementsAre(0, 180));
    Loadout().UnEquipWeapon(9);
    Loadout().UnEquipWeapon(10);
    Step();
    EXPECT_FALSE(ring.IsEnabled());
    EXPECT_FALSE(sparkles.IsActiveSelf());
}

TEST_F(Weapons, ASlashPlaysAtOnceAndGoesBackToItsPoolSoonAfterItEnds) {
    auto& pool = ServiceLocator::Find<Telvo::Gameplay::CoreGameParticlesService>().ClawSlashPool();
    const Handle<ParticleSystem> first = pool.Get();
    const Handle<ParticleSystem> second = pool.Get();
    EXPECT_NE(first, second) << "a slash still playing is never handed out again";
    EXPECT_TRUE(first->GetObject().IsActiveSelf());
    EXPECT_TRUE(first->IsPlaying());

    StepUntil([&] { return !first->IsPlaying(); }, 5);
    // Counting starts only when the slash has stopped playing, so this measures the delay of its
    // return and not the effect's length. At 60 frames a second, 100 ms is six frames, with one to
    // spare.
    const int frames = StepUntil([&] { return !first->GetObject().IsActiveSelf(); }, 1);
    EXPECT_LE(frames, 7) << "its watch looks every 100 ms";
    // Both must be back before the next Get, or the pool could rightly hand out something else.
    StepUntil([&] { return !second->GetObject().IsActiveSelf(); }, 1);
    const Handle<ParticleSystem> again = pool.Get();
    EXPECT_TRUE(again == first || again == second) << "a returned slash is taken again";
    EXPECT_TRUE(again->IsPlaying());
}

TEST(ClawLock, IsTheDistanceBetweenClipAndCooldown) {
    // The distance has no sign: 1 - 0.8 gives 200 ms, and a cooldown longer than the clip, 1.5 -
    // 1, gives 500.
    EXPECT_EQ(ClawWeaponSlot::LockMilliseconds(1, 1, 0.8F), 200);
    EXPECT_EQ(ClawWeaponSlot::LockMilliseconds(1, 1, 1.5F), 500);
    // The speed multiplies the length: 0.7 * 2 = 1.4, which is 0.4 s from the cooldown of 1.
    EXPECT_EQ(ClawWeaponSlot::LockMilliseconds(0.7F, 2, 1), 400) << "the clip's speed scales its length";
    // Halves go to the even neighbour.
    EXPECT_EQ(ClawWeaponSlot::LockMilliseconds(0.0025F, 1, 0), 2);
    EXPECT_EQ(ClawWeaponSlot::LockMilliseconds(0.0035F, 1, 0), 4);
}

} // namespace
} // namespace Testing
