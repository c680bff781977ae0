/*
 * Tests enemy deaths and returns at two levels. The first tests drive the spawner registry
 * directly: it counts waits down once a second, stores its states, and catches up at a launch from
 * the wall clock. The Spawners tests then load a scene with spawners that show, hide and revive
 * their enemies as that registry and the day clock tell them. Tables and scenes have to be
 * authored before the launch that uses them, and kills are checked in the registry, the hero's
 * stats and the scene objects alike.
 */
#include "Engine/CameraRig/CameraNoise.h"
#include "Engine/Core/Format.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Core/Combat/EnemySpawnerBase.h"
#include "Scripts/Core/Combat/EnemySpawnerTimerPresenter.h"
#include "Scripts/Core/Combat/PassiveMapEntity.h"
#include "Scripts/Core/Combat/Systems/EnemiesStateManagerService.h"
#include "Scripts/Core/Combat/TimeBasedEnemySpawner.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Scripts/Meta/ChestOpenedPopup.h"
#include "Scripts/Meta/WeaponUnlockedPopup.h"
#include "Support/GameTest.h"

#include <climits>

namespace Testing {
namespace {

using namespace Duskar::Core::Combat;
using namespace std::chrono_literals;

/// The real game with a spawner registry of the test's own.
class Enemies : public GameTest {
protected:
    // Done in the constructor, which runs before any SetUp, so it is in force before the first
    // launch.
    Enemies() { WithoutEnemies(); }

    /// Templates in the registry's authored form, separated by commas.
    void AuthorSpawners(std::string_view templates) {
        // Doubled braces are Format's escape for single ones. The templates are put in as they
        // are, and an empty text gives an empty list.
        Author("Tables/EnemySpawners.json",
               Engine::Format(R"({{"$type": "EnemySpawnersDataModel", "spawnerReferences": [{}]}})", templates));
    }

    static EnemiesStateManagerService& Registry() { return ServiceLocator::Find<EnemiesStateManagerService>(); }
    // Empty until the registry first saves, which neither a launch with fresh templates nor a
    // death does by itself.
    std::string Record() { return Save().Read("EnemiesStateManagerService_v1"); }

    /// Notes every spawned event of this launch.
    void ListenForSpawns() {
        spawned.clear();
        Registry().EnemySpawnedEvt.Subscribe([this](int id) { spawned.push_back(id); });
    }

    void GoToNight() {
        // Leaves one second of the day, so the night is soon reached. Call it by day; tests that
        // are in a night step to the morning first.
        Clock().SkipTimer(-1);
        StepUntil([] { return !Clock().IsDay().Value(); });
    }

    std::vector<int> spawned;
};

// One timed enemy, one night-only and one boss. Fields left out take defaults, visible in the
// stored record: a position of zeros and a weapon of -1. Weapon id 0 on enemy 2 doesn't make it a
// weapon holder, which is why the launch counts only one.
constexpr std::string_view TimedAndNightTemplates =
    R"({"spawnerId": 1, "isAlive": true, "pos": [1, 2, 3]},
       {"spawnerId": 2, "isAlive": true, "nightOnlyEnemy": true, "weaponId": 0},
       {"spawnerId": 3, "isAlive": true, "isBoss": true, "weaponId": 5, "spawnerName": "Boss", "spawnerScene": "Scene_1"})";

TEST_F(Enemies, TheRegistryTakesItsTemplatesCountsADeathDownAndStoresShortKeys) {
    AuthorSpawners(TimedAndNightTemplates);
    LaunchWith();
    EXPECT_THAT(Log().TakeLines(),
                testing::Contains("[EnemiesStateManagerService]: total enemies: 3 | number of bosses: 1 | number of "
                                  "weapons holders: 1"));
    EXPECT_TRUE(Registry().IsAlive(1));
    // By day a night-only newcomer waits for the night.
    EXPECT_FALSE(Registry().IsAlive(2));
    EXPECT_FALSE(Registry().IsSpawnerRegistered(4));
    EXPECT_EQ(Record(), "");

    ListenForSpawns();
    std::vector<int> died;
    Registry().EnemyDiedEvt.Subscribe([&](int id) { died.push_back(id); });
    Registry().TimeBasedEnemyDied(1, 3);
    EXPECT_THAT(died, ElementsAre(1));
    EXPECT_EQ(Registry().GetRemainingTimeToSpawn(1), 3);
    EXPECT_EQ(Record(), "") << "a death alone is not saved";

    // Worked out before stepping, because the wall clock moves on with the frames and the due
    // moment is fixed at the death.
    const std::int64_t due = EnemiesStateManagerService::ToFileTime(WallClock().now + 3s);
    StepSeconds(1);
    // The first tick saves. For enemy 1, t has gone from 3 to 2, while r holds the moment it is
    // due and doesn't move with the ticks. Enemies without a countdown keep 0 in both.
    EXPECT_EQ(Record(),
              Engine::Format(
                  R"({{"EnemyStates":{{)"
                  R"("1":{{"i":1,"a":false,"t":2,"p":{{"x":1.0,"y":2.0,"z":3.0}},"r":{},"n":false,"b":false,"w":-1}},)"
                  R"("2":{{"i":2,"a":false,"t":0,"p":{{"x":0.0,"y":0.0,"z":0.0}},"r":0,"n":true,"b":false,"w":0}},)"
                  R"("3":{{"i":3,"a":true,"t":0,"p":{{"x":0.0,"y":0.0,"z":0.0}},"r":0,"n":false,"b":true,"w":5}}}}}})",
                  due));
    // A wait of n seconds takes n ticks to reach 0, and the next one revives.
    StepSeconds(2);
    EXPECT_EQ(Registry().GetRemainingTimeToSpawn(1), 0);
    EXPECT_FALSE(Registry().IsAlive(1));
    EXPECT_THAT(spawned, IsEmpty());
    StepSeconds(1);
    EXPECT_TRUE(Registry().IsAlive(1));
    EXPECT_THAT(spawned, ElementsAre(1));
    // The revival is saved as well, with the wait back at 0.
    EXPECT_THAT(Record(), HasSubstr(R"("1":{"i":1,"a":true,"t":0,)"));
}

TEST_F(Enemies, ALaunchTakesTheTimeSpentClosedOffEveryWait) {
    AuthorSpawners(TimedAndNightTemplates);
    LaunchWith();
    GoToNight();
    Registry().TimeBasedEnemyDied(1, 100);
    Registry().TimeBasedEnemyDied(3, 5);
    Registry().NightCrawlerEnemyDied(2);
    StepSeconds(1);
    // A night-only death has no countdown, and -1 marks that.
    EXPECT_EQ(Registry().GetRemainingTimeToSpawn(2), -1);

    // The wall clock goes on with the frames: 9.3 s after the deaths enemy 1 is due in 90.7 s, and enemy 3 was due
    // long ago.
    WallClock().now += 8300ms;
    LaunchWith();
    // The fraction of the 90.7 s is dropped.
    EXPECT_EQ(Registry().GetRemainingTimeToSpawn(1), 90);
    // Its wait of 5 s ran out during the 9.3 s, so the launch itself revives it and clears the
    // wait.
    EXPECT_TRUE(Registry().IsAlive(3));
    EXPECT_EQ(Registry().GetRemainingTimeToSpawn(3), 0);
    EXPECT_TRUE(Registry().IsAlive(2)) << "a night-only death lasts until the next launch";

    ListenForSpawns();
    // 90 ticks bring the wait to 0 and the 91st revives, so the enemy must still be dead here.
    StepSeconds(90);
    EXPECT_FALSE(Registry().IsAlive(1));
    StepSeconds(1);
    EXPECT_TRUE(Registry().IsAlive(1));
    EXPECT_THAT(spawned, ElementsAre(1)) << "revivals at the launch raise nothing";
}

TEST_F(Enemies, NightfallRevivesEveryNightOnlyEnemyAndSavesOnceForEach) {
    AuthorSpawners(R"({"spawnerId": 4, "nightOnlyEnemy": true}, {"spawnerId": 5, "nightOnlyEnemy": true},
                      {"spawnerId": 6})");
    LaunchWith();
    GoToNight();
    Registry().NightCrawlerEnemyDied(5);
    // A wait this long keeps the ticks saving and can't end within the test, so enemy 6 also shows
    // that nightfall leaves timed deaths alone.
    Registry().TimeBasedEnemyDied(6, 1000);
    // Off to the next night: the timed death's tick saves on the way.
    Clock().SkipTimer(-1);
    StepUntil([] { return Clock().IsDay().Value(); });
    EXPECT_THAT(Record(), HasSubstr(R"("5":{"i":5,"a":false,"t":-1,)"));

    ListenForSpawns();
    std::vector<std::string> storedAtEachEvent;
    // Reads the record from inside each event, which shows the order of events and saves and not
    // just the final state.
    Registry().EnemySpawnedEvt.Subscribe([&](int) { storedAtEachEvent.push_back(Record()); });
    GoToNight();
    EXPECT_THAT(spawned, ElementsAre(4, 5)) << "also the one that was alive";
    EXPECT_TRUE(Registry().IsAlive(5));
    EXPECT_FALSE(Registry().IsAlive(6));
    // The save for entry 4 lies between the two events; the one for entry 5 follows the second.
    ASSERT_EQ(storedAtEachEvent.size(), 2u);
    EXPECT_THAT(storedAtEachEvent[1], HasSubstr(R"("4":{"i":4,"a":true,)"));
    EXPECT_THAT(storedAtEachEvent[1], HasSubstr(R"("5":{"i":5,"a":false,)"));
    EXPECT_THAT(Record(), HasSubstr(R"("5":{"i":5,"a":true,)"));
}

TEST_F(Enemies, AbsurdStoredStatesStayInRange) {
    // With no templates, the states come from the record alone.
    AuthorSpawners("");
    // Format fills these by index: {0} is the largest and {1} the smallest 64-bit due time, {2}
    // and {3} the largest and smallest int for the wait. Entry 4 also carries an id of 9 that
    // disagrees with its key.
    Save().Write("EnemiesStateManagerService_v1", Engine::Format(R"({{"EnemyStates":{{
        "1":{{"i":1,"a":false,"t":5,"r":{0}}},
        "2":{{"i":2,"a":false,"t":-7,"r":{1}}},
        "3":{{"i":3,"a":true,"t":{2},"r":0}},
        "4":{{"i":9,"a":false,"t":{3},"r":{0}}}}}}})",
                                                                 INT64_MAX, INT64_MIN, INT_MAX, INT_MIN));
    LaunchWith();
    // The due time decides, not the stored 5: a wait too long for an int stops at INT_MAX. Entry
    // 2, due at the smallest time, is long overdue and so alive.
    EXPECT_EQ(Registry().GetRemainingTimeToSpawn(1), INT_MAX);
    EXPECT_TRUE(Registry().IsAlive(2));
    EXPECT_TRUE(Registry().IsAlive(3));
    // The key is the id.
    EXPECT_EQ(Registry().EnemyStates().at(4).spawnerId, 4);

    ListenForSpawns();
    StepSeconds(2);
    // Counting down works from the limit too: two ticks take off 2.
    EXPECT_EQ(Registry().GetRemainingTimeToSpawn(1), INT_MAX - 2);
    Registry().TimeBasedEnemyDied(3, INT_MAX);
    Registry().TimeBasedEnemyDied(2, -5);
    StepSeconds(1);
    EXPECT_TRUE(Registry().IsAlive(2)) << "a wait below 0 is due at the next tick";
    EXPECT_EQ(Registry().GetRemainingTimeToSpawn(3), INT_MAX - 1);
    // Only the revival at a tick raises the event. Enemy 2 had also been revived by the launch,
    // before anyone listened.
    EXPECT_THAT(spawned, ElementsAre(2));
}

/// An enemy that counts its set-ups.
struct CountingEnemy : PassiveMapEntity {
    PassiveEnemyPresenterBase& Setup(StatsList newStats, StatModifierData newRewardStat,
                                     Duskar::Configs::EnemyType enemyType, Project::Base::SceneName biome) override {
        // Counts the call and then hands it on unchanged, so the enemy behaves as the base does
        // and a second set-up in one go can be noticed.
        ++setups;
        return PassiveMapEntity::Setup(std::move(newStats), newRewardStat, enemyType, biome);
    }
    int setups = 0;
};

/// A spawner with its enemy, the enemy's bar and a countdown, far from the hero's weapons.
std::string SpawnerObject(std::string_view name, std::string_view kind, float x, std::string_view fields,
                          std::string_view extraChildren = "") {
    // The fields text lands inside the spawner's component, and the closing braces come from here.
    // It may therefore close that component itself and open another, leaving the last brace off,
    // as the chest does to add its BoxCollider. References such as "@Wolf" go by object name, so
    // each spawner needs a name of its own. Extra children must begin with a comma.
    return Engine::Format(R"({{"name": "{0} spawner", "position": [{2}, 0, -300],
        "components": {{"{1}": {{"entityToSpawn": "@{0}", {3}}}}},
        "children": [
          {{"name": "{0}", "position": [0, 0, 2], "components": {{"CountingEnemy": {{"hpBarPresenter": "@{0} bar"}}}},
           "children": [{{"template": "Templates/Combat/HpBar", "name": "{0} bar", "position": [0, 2, 0]}}]}},
          {{"template": "Templates/Combat/SpawnerTimer", "name": "{0} timer", "active": false}}{4}]}})",
                          name, kind, x, fields, extraChildren);
}

// The comma goes in front of each object but the first, since JSON allows none after the last.
std::string Joined(const std::vector<std::string>& objects) {
    std::string text;
    for (const std::string& object : objects) {
        text += (text.empty() ? "" : ",\n") + object;
    }
    return text;
}

/// A scene of its own, named after an area so that its enemies have a biome, with one spawner of each kind.
class Spawners : public Enemies {
protected:
    // Authors the registry's templates, the scene and an empty world graph, then launches and
    // loads the scene. The enemies stand 20 apart, and ids 11 to 15 are in the table. The Stray's
    // 99 is left out on purpose, to draw the error that LoadArea expects.
    void SetUp() override {
        AuthorSpawners(R"({"spawnerId": 11}, {"spawnerId": 12}, {"spawnerId": 13, "nightOnlyEnemy": true},
                          {"spawnerId": 14}, {"spawnerId": 15})");
        const std::string objects = Joined(
            {SpawnerObject(
                 "Wolf", "TimeBasedEnemySpawner", 0,
                 R"("id": 11, "enemyType": "Small", "rewards": [{"rewardStat": "Hp"}], "timer": "@Wolf timer")"),
             SpawnerObject(
                 "Owl", "NightTimeNormalEnemySpawner", 20,
                 R"("id": 12, "enemyType": "Elite", "rewards": [{"rewardStat": "Damage", "rewardDamageType": "Wild"}])"),
             SpawnerObject("Chest", "NightTimeChestEnemySpawner", 40,
                           R"("id": 13, "enemyType": "Chest", "dayEnemyModel": "@Closed chest",
                              "comeBackAtNightMessage": "@Message",
                              "rewards": [{"rewardStat": "Armor", "rewardDamageType": "Astral"}, {"rewardStat": "Hp"},
                                          {"rewardWeaponId": 2, "weaponLevel": 2}]},
                              "BoxCollider": {"size": [3, 3, 3], "isTrigger": true)",
                           R"(, {"name": "Closed chest"}, {"name": "Message", "active": false})"),
             SpawnerObject("Moth", "TimeBasedEnemySpawner", 60, R"("id": 14, "timer": "@Moth timer")"),
             SpawnerObject("Relic keeper", "TimeBasedEnemySpawner", 80,
                           R"("id": 15, "timer": "@Relic keeper timer", "rewards": [{"rewardWeaponId": 3}])"),
             SpawnerObject("Stray", "NightTimeNormalEnemySpawner", 100, R"("id": 99)")});
        Author("Scenes/Scene_3.json", Engine::Format(R"({{"$type": "Scene", "objects": [{}]}})", objects));
        // A world without areas, so that streaming leaves this scene, loaded by hand, where it is.
        Author("Tables/WorldGraph.json", R"({"$type": "WorldGraph", "scenes": []})");
        // Launched with CountingEnemy so that the scene above can name it as a component.
        LaunchWith<CountingEnemy>();
        StepSeconds(2);
        LoadArea();
    }

    // Expects exactly the Stray's complaint at each load and takes it from the log, so a later
    // check for no errors covers only what happened since.
    void LoadArea() {
        LoadScene("Scene_3", true);
        EXPECT_THAT(Log().TakeErrors(), ElementsAre(HasSubstr("I am not registered in the EnemiesStateManager!! My id: "
                                                              "99 | My name: Stray spawner")));
    }

    void UnloadArea() {
        Engine::Scenes::Unload("Scene_3");
        Step();
    }

    // Searches inactive objects too. What it returns belongs to the loaded area, so after
    // UnloadArea and LoadArea the spawner, its enemy and its parts have to be looked up again.
    static EnemySpawnerBase& Spawner(int id) {
        for (const auto& spawner : Engine::FindComponents<EnemySpawnerBase>(Engine::Inactive::Include)) {
            if (spawner->SpawnerId() == id) {
                return *spawner;
            }
        }
        throw std::runtime_error("no such spawner");
    }
    // The cast is to a reference, so an enemy of another type throws instead of giving a null.
    static CountingEnemy& EnemyOf(int id) { return dynamic_cast<CountingEnemy&>(*Spawner(id).Enemy()); }
    static bool Shown(int id) { return EnemyOf(id).GetObject().IsActiveInHierarchy(); }
    static Engine::SceneObject& Part(int id, std::string_view path) { return *Spawner(id).GetObject().FindChild(path); }
    // Far above the 55 and 200 hit points checked in these tests, so one hit is enough.
    static void Kill(int id) { EnemyOf(id).TakeDamage(100'000); }

    static Telvo::Gameplay::PlayerStatsService& Hero() {
        return ServiceLocator::Find<Telvo::Gameplay::PlayerStatsService>();
    }
    static float HeroStat(StatType type,
                          Duskar::Configs::DamageType damageType = Duskar::Configs::DamageType::Undefined) {
        return Hero().GetStatValue(type, damageType);
    }
    static Telvo::Base::PopupManager& Popups() { return ServiceLocator::Find<Telvo::Base::PopupManager>(); }

    /// The badge over an enemy: empty when it is hidden.
    static std::string Badge(int id, std::string_view name) {
        // The object name appears twice in the path, as in "Wolf/Wolf bar/Reward", so the name
        // passed has to be the one that belongs to the id.
        const auto& badge = Part(id, Engine::Format("{0}/{0} bar/Reward", name));
        return badge.IsActiveSelf() ? badge.FindChild("Value")->RequireComponent<Engine::Label>().text : "";
    }
};

TEST_F(Spawners, ATimedEnemyPaysOutInsideTheKillingHitAndComesBackAfterItsCountdown) {
    auto& wolf = EnemyOf(11);
    ASSERT_TRUE(Shown(11));
    // Hit points 20 × 2.75 of a small enemy in biome 1; the area gives the biome's name.
    EXPECT_EQ(wolf.Hp(), 55);
    EXPECT_EQ(wolf.MaxHp(), 55);
    EXPECT_EQ(wolf.EnemyType(), Duskar::Configs::EnemyType::Small);
    EXPECT_EQ(wolf.Biome(), Project::Base::SceneName::Scene_3);
    EXPECT_EQ(Badge(11, "Wolf"), "+5");
    EXPECT_EQ(Badge(15, "Relic keeper"), "Relic");
    EXPECT_EQ(EnemyOf(15).RewardStat(), StatModifierData::Null) << "a weapon-only reward has no stat";
    EXPECT_EQ(Badge(14, "Moth"), "") << "no reward, no badge";

    // The cooldown may be anything from 30 to 36 s, so the steps below are measured from the value
    // this spawner reports.
    const auto cooldown = dynamic_cast<Duskar::Core::Combat::TimeBasedEnemySpawner&>(Spawner(11)).CooldownAfterKill();
    EXPECT_GE(cooldown, 30);
    EXPECT_LE(cooldown, 36);

    const float hpBefore = HeroStat(StatType::Hp);
    auto& noise = *Engine::FindComponent<Engine::CameraNoise>();
    std::vector<std::string> seenAtDeath;
    // Runs inside the TakeDamage call that kills. By then the registry has the death and the hero
    // has the reward, while the enemy is still active and the camera doesn't shake yet; the shake
    // is on once the call returns.
    wolf.OnDied().Subscribe([&] {
        seenAtDeath.push_back(Engine::Format("active {} registry {} hp +{} shaking {}", wolf.GetObject().IsActiveSelf(),
                                             Registry().IsAlive(11), HeroStat(StatType::Hp) - hpBefore,
                                             noise.amplitudeGain > 0));
    });
    wolf.TakeDamage(30);
    EXPECT_EQ(wolf.Hp(), 25);
    wolf.TakeDamage(40);
    // Hit points may fall below zero: 25 - 40 = -15. Only the number on the bar stops at 0.
    EXPECT_EQ(wolf.Hp(), -15);
    EXPECT_FALSE(wolf.IsAlive());
    EXPECT_THAT(seenAtDeath, ElementsAre("active true registry false hp +5 shaking false"));
    EXPECT_GT(noise.amplitudeGain, 0);
    EXPECT_EQ(Part(11, "Wolf/Wolf bar/Number").RequireComponent<Engine::Label>().text, "0");

    // A hit on the dead does nothing.
    wolf.TakeDamage(10);
    EXPECT_EQ(wolf.Hp(), -15);
    EXPECT_EQ(seenAtDeath.size(), 1u);

    StepSeconds(0.6f);
    EXPECT_FALSE(Shown(11));
    auto& timer = Part(11, "Wolf timer");
    ASSERT_TRUE(timer.IsActiveSelf());
    EXPECT_EQ(timer.FindChild("Seconds")->RequireComponent<Engine::Label>().text, std::to_string(cooldown));
    // Brings the time since the kill to the whole cooldown. With 30 s that is 0.6 + 29.4, and the
    // enemy is still away; it takes one second more to return.
    StepSeconds(static_cast<float>(cooldown) - 0.6f);
    EXPECT_FALSE(Shown(11));
    EXPECT_EQ(timer.FindChild("Seconds")->RequireComponent<Engine::Label>().text, "1");
    StepSeconds(1);
    EXPECT_TRUE(Shown(11));
    EXPECT_FALSE(timer.IsActiveSelf());
    EXPECT_EQ(wolf.Hp(), 55);
    // The returned enemy must be at full size again, whatever its death did to the scale.
    EXPECT_EQ(wolf.GetTransform().LocalScale(), Engine::Vec3(1));
    // Still 5 in total: coming back neither pays again nor takes the reward away.
    EXPECT_EQ(HeroStat(StatType::Hp) - hpBefore, 5);
}

TEST_F(Spawners, ANightEnemyHidesByDayAndAfterAKillStaysDeadUntilTheNextNightfall) {
    auto& owl = EnemyOf(12);
    EXPECT_FALSE(Shown(12));
    // Being hidden by day is not a death; the registry still has it alive.
    EXPECT_TRUE(Registry().IsAlive(12));

    GoToNight();
    EXPECT_TRUE(Shown(12));
    EXPECT_EQ(owl.setups, 2) << "set up and hidden at the start by day, set up again at nightfall";
    const float damageBefore = HeroStat(StatType::Damage, Duskar::Configs::DamageType::Wild);
    Kill(12);
    EXPECT_FALSE(Registry().IsAlive(12));
    EXPECT_EQ(HeroStat(StatType::Damage, Duskar::Configs::DamageType::Wild) - damageBefore, 3);

    // Loaded again the same night, it stays dead and pays nothing.
    StepSeconds(1);
    UnloadArea();
    LoadArea();
    EXPECT_FALSE(Shown(12));
    // LoadArea has already taken the Stray's error, so anything found here would come from the
    // dead enemy's spawner.
    EXPECT_THAT(Log().TakeErrors(), IsEmpty());

    Clock().SkipTimer(-1);
    StepUntil([] { return Clock().IsDay().Value(); });
    EXPECT_FALSE(Shown(12));
    GoToNight();
    EXPECT_TRUE(Shown(12));
    // The reload made a new enemy whose counter began at 0, and it wasn't set up while dead, so
    // this one is nightfall's.
    EXPECT_EQ(EnemyOf(12).setups, 1) << "one set-up at nightfall, though the registry raised its event";
    EXPECT_EQ(EnemyOf(12).Hp(), 200);
}

TEST_F(Spawners, AChestAsksTheHeroToComeBackByDayAndOpensThePopupWhenKilledAtNight) {
    auto& closed = Part(13, "Closed chest");
    auto& message = Part(13, "Message");
    EXPECT_TRUE(closed.IsActiveSelf());
    EXPECT_FALSE(Shown(13));

    auto& hero = Engine::FindComponent<Telvo::Gameplay::PlayerCharacterPresenter>()->GetObject();
    // The hero steps into the chest's trigger and back out of the weapons' reach.
    const auto touch = [&] {
        // The position is kept so the hero returns exactly there. The short steps after each move
        // give the trigger time to notice him coming and going.
        const Engine::Vec3 home = hero.GetTransform().Position();
        hero.GetTransform().SetPosition(Spawner(13).GetTransform().Position());
        StepSeconds(0.1f);
        hero.GetTransform().SetPosition(home);
        StepSeconds(0.1f);
    };
    touch();
    EXPECT_TRUE(message.IsActiveSelf());
    // The message goes away by itself within these 5 s, with the hero already back home.
    StepSeconds(5);
    EXPECT_FALSE(message.IsActiveSelf());

    GoToNight();
    EXPECT_FALSE(closed.IsActiveSelf());
    EXPECT_TRUE(Shown(13));
    touch();
    EXPECT_FALSE(message.IsActiveSelf()) << "by night the chest says nothing";

    const float hpBefore = HeroStat(StatType::Hp);
    Kill(13);
    // The popup is dereferenced further down, so the test stops here if it didn't open.
    ASSERT_TRUE(Popups().IsOpen<Telvo::Meta::ChestOpenedPopup>());
    EXPECT_TRUE(Popups().IsOpen<Telvo::Meta::WeaponUnlockedPopup>());
    EXPECT_NE(ServiceLocator::Find<Telvo::Project::Base::WeaponLoadoutService>().GetWeaponData(2), nullptr);
    // Hp 5 and Armor 1, each × 5 for a chest.
    EXPECT_EQ(HeroStat(StatType::Hp) - hpBefore, 25);

    std::vector<std::string> shown;
    auto& popup = *Engine::FindComponent<Telvo::Meta::ChestOpenedPopup>();
    for (const auto& icon : popup.GetObject().FindChild("Content/Rewards")->Children()) {
        shown.push_back(icon->FindChild("Value")->RequireComponent<Engine::Label>().text);
    }
    // The weapon's level comes first although it is authored last; the stats keep their authored
    // order, Armor 1 × 5 = 5 and then Hp 5 × 5 = 25.
    EXPECT_THAT(shown, ElementsAre("Lvl. 2", "5", "25"));
}

TEST_F(Spawners, UnloadingMidDeathOrCountdownLeavesNothingBehind) {
    // The kills are 3 s apart and the area goes right after the second, so one spawner is unloaded
    // in its countdown and the other while its enemy is still dying.
    Kill(11);
    StepSeconds(3);
    Kill(15);
    UnloadArea();
    StepSeconds(1);

    // Back before the enemies are: the countdown goes on from what the registry says.
    LoadArea();
    EXPECT_FALSE(Shown(11));
    EXPECT_FALSE(Shown(15));
    auto& timer = Part(15, "Relic keeper timer");
    ASSERT_TRUE(timer.IsActiveSelf());
    EXPECT_EQ(timer.FindChild("Seconds")->RequireComponent<Engine::Label>().text,
              std::to_string(Registry().GetRemainingTimeToSpawn(15)));

    UnloadArea();
    // Longer than the wolf's longest cooldown of 36 s and the tick that revives, with no spawner
    // loaded to do any counting.
    StepSeconds(40);
    EXPECT_TRUE(Registry().IsAlive(11) && Registry().IsAlive(15)) << "the registry counts on while the area is away";
    LoadArea();
    EXPECT_TRUE(Shown(11) && Shown(15));
    EXPECT_FALSE(Part(15, "Relic keeper timer").IsActiveSelf());
}

TEST_F(Spawners, TheEnemyBaseFlashesOnceAPunchAndKnowsNoHitPointsAsDead) {
    auto& moth = EnemyOf(14);
    const auto scale = [&] { return moth.GetTransform().LocalScale(); };
    // An evaded hit punches and takes nothing.
    moth.TakeDamage(0);
    EXPECT_EQ(moth.Hp(), 55);
    // 0.05 s is inside the punch, so the scale must be off 1.
    StepSeconds(0.05f);
    EXPECT_GT(Engine::Distance(scale(), Engine::Vec3(1)), 0.001f);
    // A second hit within the punch takes hit points and starts no punch of its own.
    moth.TakeDamage(5);
    EXPECT_EQ(moth.Hp(), 50);
    // By now 0.25 s have passed since the first hit. A punch begun again by the second hit would
    // be at risk of still showing in the scale.
    StepSeconds(0.2f);
    EXPECT_THAT(scale(), IsNear(Engine::Vec3(1)));
    // With the first punch over, a hit starts a new one.
    moth.TakeDamage(5);
    StepSeconds(0.05f);
    EXPECT_GT(Engine::Distance(scale(), Engine::Vec3(1)), 0.001f);

    // Stats without hit points: dead from the start, its bar empty rather than not a number.
    moth.Setup({}, StatModifierData::Null, Duskar::Configs::EnemyType::Small, Project::Base::SceneName::Undefined);
    EXPECT_FALSE(moth.IsAlive());
    moth.TakeDamage(5);
    // Neither damage nor healing moves the 0: an enemy without hit points can't be healed back to
    // life.
    moth.HealUp(5);
    EXPECT_EQ(moth.Hp(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(Part(14, "Moth/Moth bar/Fill").RequireComponent<Engine::Image>().fillAmount, 0);
    EXPECT_EQ(Part(14, "Moth/Moth bar/Number").RequireComponent<Engine::Label>().text, "0");
}

} // namespace
} // namespace Testing
