/*
 * Runs the real game and checks the mini-map's unlocked areas and their fog, the icons of the
 * enemy spawners, and how the map follows the hero or is magnified. The fixture launches, collects
 * the unlock events and steps until the map has been initialized. Tests then call the map
 * presenter or the enemy registry directly and read the result from the object tree, the event
 * list and the saved record. Starting a second time within a test shows what survives a relaunch.
 */
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Image.h"
#include "Scripts/Base/GeneralEventBus.h"
#include "Scripts/Core/Combat/Systems/EnemiesStateManagerService.h"
#include "Scripts/Core/Map/SceneStreamingManagerService.h"
#include "Scripts/Core/PlayerCharacter/CharacterMovementController.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Scripts/Models/ColorPalletUtils.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/StatsIconsContainer.h"
#include "Scripts/Models/WeaponsConfigsMaster.h"
#include "Scripts/UI/MiniMapPresenter.h"
#include "Support/GameTest.h"

#include <fstream>
#include <sstream>

namespace Testing {
namespace {

using namespace Engine;
using Duskar::Core::Combat::EnemiesStateManagerService;
using Duskar::UI::MiniMapPresenter;
using Project::Base::SceneName;
using Telvo::Project::Base::GeneralEventBus;

// Returns the whole file as one string. A file that can't be opened gives an empty string, not an
// error.
std::string ReadInstalled(const std::string& file) {
    std::ifstream in(Desktop::InstalledContent({}).folder / file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The real game, with every area that the mini-map unlocks counted.
class MiniMap : public GameTest {
protected:
    void SetUp() override {
        // Comes before the launch so that a derived fixture can change the content the game is
        // about to load.
        BeforeLaunch();
        Start();
    }
    virtual void BeforeLaunch() {}

    // Also serves as a relaunch in the middle of a test, so the list is emptied and the listener
    // registered again each time.
    void Start() {
        LaunchWith();
        unlocked.clear();
        // Registered before the stepping below, so the unlocks made while the map sets itself up
        // are caught. The payload must hold a SceneName, otherwise any_cast throws.
        GeneralEventBus::RegisterListener(GeneralEventBus::EventId::AreaUnlocked, [this](const std::any& area) {
            unlocked.push_back(std::any_cast<SceneName>(area));
        });
        // The order of the two conditions matters: Map() throws while there is no presenter, and
        // the short circuit keeps it from being called as long as the initializer scene is loaded.
        StepUntil([] { return !Scenes::IsLoaded("Initializer") && Map().IsInitialized(); });
        StepSeconds(1);
    }

    // Looks among inactive objects too, and throws if there is none, so a missing map fails the
    // test with a message and not through an empty handle.
    static MiniMapPresenter& Map() {
        const auto map = FindComponent<MiniMapPresenter>(Inactive::Include);
        if (!map) {
            throw std::runtime_error("no mini-map");
        }
        return *map;
    }
    static EnemiesStateManagerService& Registry() { return ServiceLocator::Find<EnemiesStateManagerService>(); }
    // The path must exist, as the child is dereferenced without a check.
    static SceneObject& Part(std::string_view path) { return *Map().GetObject().FindChild(path); }
    // Alpha 1 means the area is still covered and 0 that its fog has lifted. "Mirefen" reads the
    // image at "Panel/View port/Map/Mirefen fog".
    static float FogAlpha(std::string_view area) {
        return Part(std::string("Panel/View port/Map/") + std::string(area) + " fog").GetComponent<Image>()->color.a;
    }
    std::string Record() { return Save().Read(std::string(MiniMapPresenter::PKey) + "_v1"); }
    // The spawner must have an icon; for one that may lack it, test IconOf first.
    static bool Shown(int spawnerId) { return Map().IconOf(spawnerId)->GetObject().IsActiveSelf(); }

    std::vector<SceneName> unlocked;
};

TEST_F(MiniMap, AFreshInstallRecordsTheFirstAreaAloneAndClearsOnlyItsFog) {
    // Scenes are saved as numbers, 3 for Scene_1 and 4 for Scene_2, so renumbering the enum would
    // change the meaning of existing records.
    EXPECT_EQ(Record(), R"({"mapData":[{"sceneName":3,"isLocked":false}]})");
    EXPECT_THAT(unlocked, ElementsAre(SceneName::Scene_1, SceneName::Scene_1))
        << "once by the set-up, and once more when streaming reports the area it starts in";
    EXPECT_FLOAT_EQ(FogAlpha("Whisperwood"), 0);
    EXPECT_FLOAT_EQ(FogAlpha("Mirefen"), 1);
    EXPECT_FLOAT_EQ(FogAlpha("Emberwild"), 1);
}

TEST_F(MiniMap, EnteringAgainFiresAndSavesWithoutANewEntryAndASecondSetupChangesNothing) {
    unlocked.clear();
    Map().UnlockMapSection(SceneName::Scene_2);
    // The repeated call raises the event again but must not add a second entry for scene 4.
    Map().UnlockMapSection(SceneName::Scene_2);
    EXPECT_THAT(unlocked, ElementsAre(SceneName::Scene_2, SceneName::Scene_2));
    EXPECT_EQ(Record(), R"({"mapData":[{"sceneName":3,"isLocked":false},{"sceneName":4,"isLocked":false}]})");
    // The fog fades over time, so its alpha is read after the fade has had 0.6 seconds.
    StepSeconds(0.6F);
    EXPECT_FLOAT_EQ(FogAlpha("Mirefen"), 0);

    // Counted before the second Setup, because icons built twice would show up as a larger number
    // of children.
    const std::size_t icons = Part("Panel/View port/Map/Icons").Children().size();
    unlocked.clear();
    Map().Setup();
    EXPECT_THAT(unlocked, IsEmpty());
    EXPECT_EQ(Part("Panel/View port/Map/Icons").Children().size(), icons);

    // An area that the map has no section for is recorded, and nothing else happens.
    Map().UnlockMapSection(SceneName::Initializer);
    EXPECT_THAT(Record(), HasSubstr(R"({"sceneName":1,"isLocked":false})"));

    // The record is read back on the next launch: the fog of an area entered before lifts at once.
    Start();
    EXPECT_FLOAT_EQ(FogAlpha("Mirefen"), 0);
    EXPECT_FLOAT_EQ(FogAlpha("Emberwild"), 1);
}

TEST_F(MiniMap, EachSpawnerHasTheIconOfItsKindAtItsPlace) {
    const auto& configs = ServiceLocator::Find<Telvo::Models::ConfigurationsMaster>();
    const auto& states = Registry().EnemyStates();
    for (const auto& [id, state] : states) {
        const auto icon = Map().IconOf(id);
        ASSERT_TRUE(icon) << id;
        EXPECT_THAT(Vec2(icon->LocalPosition()), IsNear(Map().WorldToMapPosition(state.pos))) << id;
        EXPECT_EQ(icon->GetObject().IsActiveSelf(), state.isAlive) << id;
        const Image& image = *icon->GetObject().GetComponent<Image>();
        // Being a boss outranks holding a weapon, and a weapon id of zero or less means no weapon.
        // A boss with weapon 5 is thus "Boss", another enemy with weapon 5 is "Weapon enemy", and
        // one with weapon 0 is "Enemy".
        const std::string kind = state.isBoss ? "Boss" : state.weaponId <= 0 ? "Enemy" : "Weapon enemy";
        // The templates are children of the same object as the icons, named after the kinds, so
        // the expected picture is taken from them.
        EXPECT_EQ(image.sprite, Part("Panel/View port/Map/Icons/" + kind).GetComponent<Image>()->sprite) << id;
        if (kind == "Weapon enemy") {
            const auto weapon = configs.weaponsConfigs->TryGetConfig(state.weaponId);
            // A weapon holder's icon is tinted by the weapon's rarity, and its first child shows
            // the symbol of the damage type.
            EXPECT_EQ(image.color, Telvo::Configs::ColorPalletUtils::GetColor(weapon->rarity)) << id;
            const auto symbol = icon->GetObject().Children().front()->GetComponent<Image>()->sprite;
            EXPECT_EQ(symbol, configs.statsIconsContainer->GetDamageTypeIcon(weapon->damageType)) << id;
        }
    }
    EXPECT_FALSE(Part("Panel/View port/Map/Icons/Enemy").IsActiveSelf()) << "the templates hide";
    EXPECT_FALSE(Part("Panel/View port/Map/Icons/Boss").IsActiveSelf());
}

TEST_F(MiniMap, AnIconHidesAtItsEnemysDeathAndShowsAtItsReturnAndStartsHiddenWhenDeadAtLaunch) {
    ASSERT_TRUE(Shown(103));
    // With a time of 2 the enemy is back within the 4 seconds stepped below. Enemy 104 gets 600,
    // so it is still dead after the relaunch.
    Registry().TimeBasedEnemyDied(103, 2);
    EXPECT_FALSE(Shown(103)) << "at once";
    StepSeconds(4);
    EXPECT_TRUE(Shown(103));

    Registry().TimeBasedEnemyDied(104, 600);
    StepSeconds(2);
    Start();
    EXPECT_FALSE(Shown(104));
    EXPECT_TRUE(Shown(103));
}

/// One weapon holder's weapon has no configuration.
class MiniMapWithAMissingWeapon : public MiniMap {
    // Replaces the weapon id of spawner 107 in the table's text. The search starts at that
    // spawner's entry and replaces up to the next comma, so "weaponId": 5, would become
    // "weaponId": 999, with the comma kept. The comma in the searched entry keeps 107 from
    // matching a longer id such as 1070. If nothing is found, replace throws, so the tests can't
    // run on unchanged content unnoticed.
    void BeforeLaunch() override {
        std::string spawners = ReadInstalled("Tables/EnemySpawners.json");
        const std::string entry = R"("spawnerId": 107,)";
        const std::size_t at = spawners.find("\"weaponId\": ", spawners.find(entry));
        spawners.replace(at, spawners.find(',', at) - at, "\"weaponId\": 999");
        Author("Tables/EnemySpawners.json", spawners);
    }
};

TEST_F(MiniMapWithAMissingWeapon, ItsSpawnerIsPassedOverAndItsEventsChangeNothing) {
    const auto errors = Log().TakeErrors();
    EXPECT_THAT(errors, testing::Contains(HasSubstr("999")));
    EXPECT_FALSE(Map().IconOf(107));
    EXPECT_TRUE(Map().IconOf(108)) << "the others still have theirs";
    // The events are raised by hand for the spawner without an icon, so the map's handlers have to
    // cope with an id they don't know.
    Registry().EnemyDiedEvt.Raise(107);
    Registry().EnemySpawnedEvt.Raise(107);
    EXPECT_TRUE(Shown(108));
}

TEST_F(MiniMap, MinifyingIsIgnoredJustAfterMagnifyingAndTheMapAndMarkerFollowTheHeroOnlyWhileMinified) {
    Map().OnMinifyButtonClicked();
    EXPECT_FALSE(Map().IsMagnified()) << "ignored before the first magnifying";

    Map().OnMagnifyButtonClicked();
    EXPECT_TRUE(Part("Panel/View port").GetComponent<ScrollView>()->IsEnabled());
    EXPECT_FALSE(Part("Panel/View port/Magnify").IsActiveSelf());
    // Half a second lies inside the 600 ms in which minifying is ignored, and is long enough for
    // the view to reach its scale of 1.5.
    StepSeconds(0.5F);
    Map().OnMinifyButtonClicked();
    EXPECT_TRUE(Map().IsMagnified()) << "within 600 ms";
    EXPECT_FLOAT_EQ(Part("Panel/View port").GetTransform().LocalScale().x, 1.5F);

    // While magnified the player drags the map; the hero's moves and turns don't move it or the marker.
    auto& hero = *FindComponent<Telvo::Gameplay::PlayerCharacterPresenter>();
    const Vec3 mapAt = Part("Panel/View port/Map").GetTransform().LocalPosition();
    const Transform& marker = Part("Panel/View port/Player").GetTransform();
    const Vec3 markerAt = marker.LocalPosition();
    // Compares the direction the marker points in, since two different quaternions can stand for
    // the same rotation.
    const Vec3 markerUp = marker.Rotation() * Vec3{0, 1, 0};
    const auto& body = FindComponent<Telvo::Gameplay::CharacterMovementController>()->ActiveAvatar();
    // Moves the hero and turns the body, so a map or marker that still followed would visibly
    // differ from the values kept above.
    hero.GetTransform().SetPosition(hero.GetTransform().Position() + Vec3{0, 0, 6});
    body->SetRotation(body->Rotation() * FromEuler({0, 90, 0}));
    Step(2);
    EXPECT_THAT(Part("Panel/View port/Map").GetTransform().LocalPosition(), IsNear(mapAt));
    EXPECT_THAT(marker.LocalPosition(), IsNear(markerAt));
    EXPECT_THAT((marker.Rotation() * Vec3{0, 1, 0}), IsNear(markerUp));

    // Together with the half second before, at least 0.7 seconds have passed since magnifying, so
    // the same click now counts.
    StepSeconds(0.2F);
    Map().OnMinifyButtonClicked();
    EXPECT_FALSE(Map().IsMagnified());
    EXPECT_TRUE(Part("Panel/View port/Magnify").IsActiveSelf());
    EXPECT_FALSE(Part("Panel/View port/Minify").IsActiveSelf());
    StepSeconds(0.6F);
    EXPECT_FLOAT_EQ(Part("Panel/View port").GetTransform().LocalScale().x, 1);
    const Vec2 point = Map().WorldToMapPosition(body->Position());
    // The map is shifted by the negative of the hero's map position, which brings the hero to the
    // origin of the view: a map position of (10, 4) puts the map at (-10, -4).
    EXPECT_THAT(Part("Panel/View port/Map").GetTransform().LocalPosition(), IsNear(Vec3(-point, 0)));
}

TEST_F(MiniMap, TheMarkerTurnsAgainstTheHerosHeading) {
    const auto& body = FindComponent<Telvo::Gameplay::CharacterMovementController>()->ActiveAvatar();
    for (const float heading : {0.0F, 90.0F, -135.0F}) {
        body->SetRotation(FromEuler({0, heading, 0}));
        Step();
        const Vec3 up = Part("Panel/View port/Player").GetTransform().Rotation() * Vec3{0, 1, 0};
        // A heading about the vertical axis becomes the opposite turn about the screen's axis: 90
        // degrees gives -90, and -135 gives 135.
        const Vec3 expected = FromEuler({0, 0, -heading}) * Vec3{0, 1, 0};
        EXPECT_THAT(up, IsNear(expected)) << heading;
    }
    const Vec2 onTheGround = Map().WorldToMapPosition({3, 0, 4});
    EXPECT_THAT(Map().WorldToMapPosition({3, 7, 4}), IsNear(onTheGround)) << "the height plays no part";
}

} // namespace
} // namespace Testing
