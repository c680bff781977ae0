#include "Engine/Core/Format.h"
#include "Scripts/Core/Combat/Systems/EnemiesStateManagerService.h"
#include "Support/GameTest.h"

#include <climits>

namespace Testing {
namespace {

using namespace Duskar::Core::Combat;
using namespace std::chrono_literals;

/// The real game with a spawner registry of the test's own.
class Enemies : public GameTest {
protected:
    /// Templates in the registry's authored form, separated by commas.
    void AuthorSpawners(std::string_view templates) {
        Author("Tables/EnemySpawners.json",
               Engine::Format(R"({{"$type": "EnemySpawnersDataModel", "spawnerReferences": [{}]}})", templates));
    }

    static EnemiesStateManagerService& Registry() { return ServiceLocator::Find<EnemiesStateManagerService>(); }
    std::string Record() { return Save().Read("EnemiesStateManagerService_v1"); }

    /// Notes every spawned event of this launch.
    void ListenForSpawns() {
        spawned.clear();
        Registry().EnemySpawnedEvt.Subscribe([this](int id) { spawned.push_back(id); });
    }

    void GoToNight() {
        Clock().SkipTimer(-1);
        StepUntil([] { return !Clock().IsDay().Value(); });
    }

    std::vector<int> spawned;
};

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

    const std::int64_t due = EnemiesStateManagerService::ToFileTime(WallClock().now + 3s);
    StepSeconds(1);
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
    EXPECT_EQ(Registry().GetRemainingTimeToSpawn(2), -1);

    // The wall clock goes on with the frames: 9.3 s after the deaths enemy 1 is due in 90.7 s, and enemy 3 was due
    // long ago.
    WallClock().now += 8300ms;
    LaunchWith();
    EXPECT_EQ(Registry().GetRemainingTimeToSpawn(1), 90);
    EXPECT_TRUE(Registry().IsAlive(3));
    EXPECT_EQ(Registry().GetRemainingTimeToSpawn(3), 0);
    EXPECT_TRUE(Registry().IsAlive(2)) << "a night-only death lasts until the next launch";

    ListenForSpawns();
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
    Registry().TimeBasedEnemyDied(6, 1000);
    // Off to the next night: the timed death's tick saves on the way.
    Clock().SkipTimer(-1);
    StepUntil([] { return Clock().IsDay().Value(); });
    EXPECT_THAT(Record(), HasSubstr(R"("5":{"i":5,"a":false,"t":-1,)"));

    ListenForSpawns();
    std::vector<std::string> storedAtEachEvent;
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
    AuthorSpawners("");
    Save().Write("EnemiesStateManagerService_v1", Engine::Format(R"({{"EnemyStates":{{
        "1":{{"i":1,"a":false,"t":5,"r":{0}}},
        "2":{{"i":2,"a":false,"t":-7,"r":{1}}},
        "3":{{"i":3,"a":true,"t":{2},"r":0}},
        "4":{{"i":9,"a":false,"t":{3},"r":{0}}}}}}})",
                                                                 INT64_MAX, INT64_MIN, INT_MAX, INT_MIN));
    LaunchWith();
    EXPECT_EQ(Registry().GetRemainingTimeToSpawn(1), INT_MAX);
    EXPECT_TRUE(Registry().IsAlive(2));
    EXPECT_TRUE(Registry().IsAlive(3));
    // The key is the id.
    EXPECT_EQ(Registry().EnemyStates().at(4).spawnerId, 4);

    ListenForSpawns();
    StepSeconds(2);
    EXPECT_EQ(Registry().GetRemainingTimeToSpawn(1), INT_MAX - 2);
    Registry().TimeBasedEnemyDied(3, INT_MAX);
    Registry().TimeBasedEnemyDied(2, -5);
    StepSeconds(1);
    EXPECT_TRUE(Registry().IsAlive(2)) << "a wait below 0 is due at the next tick";
    EXPECT_EQ(Registry().GetRemainingTimeToSpawn(3), INT_MAX - 1);
    EXPECT_THAT(spawned, ElementsAre(2));
}

} // namespace
} // namespace Testing
