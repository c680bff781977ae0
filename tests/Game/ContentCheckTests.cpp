/*
 * Checks the authored content in two ways: by reading scenes, tables and templates as JSON text,
 * and by loading the scenes in a headless launch to query components and the navigation mesh. The
 * tests follow references from one file to another, such as spawner to registry, gate to guardian,
 * world graph to scene and area to mini-map fog, and fail where one leads nowhere. In the JSON
 * helpers a negative index means that a member is absent, so it has to be tested before At is
 * called with it. An ASSERT ends the whole test, leaving later scenes or popups unchecked, while
 * an EXPECT lets the loop go on; ASSERT stands where the following lines need the value.
 */
#include "Desktop/DesktopApp.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Base/SceneManagement/SceneContextBase.h"
#include "Scripts/Core/Combat/EnemySpawnerBase.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Models/BiomesConfigs.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/EnemiesConfig.h"
#include "Tools/Authoring/HeadlessLaunch.h"
#include "Tools/Authoring/SpawnerRegistryAuthoring.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

// The authored world as a whole: what the game counts on in its content and checks nowhere while it runs.

namespace {

using Duskar::Core::Combat::EnemySpawnerBase;
using Duskar::Tools::HeadlessLaunch;
using Duskar::Tools::SceneSources;
using Duskar::Tools::SpawnerRegistryAuthoring;
using Project::Base::SceneName;
using testing::IsEmpty;

std::filesystem::path Content() {
    return Desktop::InstalledContent(Duskar::GameTypes()).folder;
}

// Binary mode keeps the line endings as they are, which the exact comparison with the registry's
// text needs. A file that cannot be opened gives an empty string, not an error.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// The authored fields of a spawner that only its own classes read.
struct SpawnerPeek : EnemySpawnerBase {
    // C++ lets a derived class name a protected member of its base, but not read it through a
    // plain base reference. Naming it as &SpawnerPeek::biomeId gives a pointer to a member of
    // EnemySpawnerBase, which applies to any spawner. No SpawnerPeek object is needed, and the
    // fields must stay at least protected for this to compile.
    static int BiomeOf(const EnemySpawnerBase& spawner) { return spawner.*(&SpawnerPeek::biomeId); }
    static int CategoryOf(const EnemySpawnerBase& spawner) { return spawner.*(&SpawnerPeek::category); }
    static Duskar::Configs::EnemyType TypeOf(const EnemySpawnerBase& spawner) {
        return spawner.*(&SpawnerPeek::enemyType);
    }
    static Duskar::Configs::DamageType DamageOf(const EnemySpawnerBase& spawner) {
        return spawner.*(&SpawnerPeek::damageType);
    }
    static const std::vector<EnemyReward>& RewardsOf(const EnemySpawnerBase& spawner) {
        return spawner.*(&SpawnerPeek::rewards);
    }
};

/// The object that a scene's context names as the hero's spawn point, read from the scene's text, since the game reads
/// it only when it places the hero.
const Engine::SceneObject* SpawnPoint(Engine::Scene& scene) {
    const std::string file = "Scenes/" + scene.Name() + ".json";
    const auto json = Duskar::Tools::JsonText::Parse(ReadText(Content() / file), file);
    std::string name;
    // Looks at the scene's top-level objects and not at their children, so a context placed deeper
    // leaves the name empty and the result null. Were there several contexts, the last one with a
    // spawn point would count; the caller makes sure beforehand that there is one.
    for (const int object : json.At(json.Member(json.Root(), "objects")).children) {
        const int components = json.Member(object, "components");
        const int context = components >= 0 ? json.Member(components, "SceneContextBase") : -1;
        const int point = context >= 0 ? json.Member(context, "spawnPoint") : -1;
        if (point >= 0) {
            // Keeps the last part of a reference: "@World/Start" becomes "Start". Without a slash
            // rfind returns npos, and npos + 1 wraps round to 0, so "@Start" stays whole here and
            // loses its @ on the next line.
            name = json.At(point).scalar.substr(json.At(point).scalar.rfind('/') + 1);
            name = name.starts_with('@') ? name.substr(1) : name;
        }
    }
    const Engine::SceneObject* found = nullptr;
    scene.Root().VisitTree([&](Engine::SceneObject& object) {
        // The visit does not stop early, so the test for null keeps the first match. Objects are
        // matched by name alone, not by path, so of two with the same name the first one visited
        // is taken.
        found = found == nullptr && !name.empty() && object.Name() == name ? &object : found;
    });
    return found;
}

} // namespace

TEST(Content, SpawnerIdsAreUniqueAndRegisteredAndTheRegistryIsWhatTheToolCollects) {
    SceneSources spawners = SpawnerRegistryAuthoring::ReadSpawners(Content());
    const auto registered = SpawnerRegistryAuthoring::ReadRegistry(Content());
    std::set<int> registeredIds;
    for (const auto& state : registered) {
        EXPECT_TRUE(registeredIds.insert(state.spawnerId).second) << "a second template for " << state.spawnerId;
    }
    std::set<int> ids;
    for (const SceneSources::Numbered& spawner : spawners.Components()) {
        SCOPED_TRACE(spawner.scene + ": " + spawner.objectName);
        EXPECT_GT(spawner.id, 0);
        EXPECT_TRUE(ids.insert(spawner.id).second) << "the id " << spawner.id << " is taken already";
        // This finds spawners that the registry lacks. The opposite case, a registry entry whose
        // spawner is gone, shows in the comparison of the texts at the end.
        EXPECT_TRUE(registeredIds.contains(spawner.id)) << "the registry lacks it";
    }
    // The loop above passes on an empty list, so a lower bound is needed to notice that the
    // spawners were not read.
    EXPECT_GE(spawners.Components().size(), 15u);

    // Numbering would change nothing, and collecting would write the registry as it stands.
    std::vector<std::string> assigned;
    // An assigned id would be reported between the two marker lines, so the bare pair means that
    // no spawner needed a new one. This runs before Collect, which works on the same spawners.
    SpawnerRegistryAuthoring::SetUniqueIds(spawners, "begins", "ends",
                                           [&](const std::string& line) { assigned.push_back(line); });
    EXPECT_THAT(assigned, testing::ElementsAre("begins", "ends"));
    // Compared character by character, so entries in another order or other formatting fail as
    // well as wrong values.
    EXPECT_EQ(ReadText(SpawnerRegistryAuthoring::RegistryPath(Content())),
              SpawnerRegistryAuthoring::RegistryText(SpawnerRegistryAuthoring::Collect(Content(), spawners)))
        << "run duskar-author collect-spawners";
}

TEST(Content, EachSceneHasItsContextBiomeAndTableRowsAndAWayFromItsSpawnPointToEachOfItsSpawners) {
    // Declared before the references and pointers into its content and scenes, so it is destroyed
    // after they go out of scope.
    HeadlessLaunch launch(Content());
    // A cast to a reference throws std::bad_cast if the asset is of another type, so no null check
    // follows.
    const auto& master = dynamic_cast<Telvo::Models::ConfigurationsMaster&>(
        Engine::Runtime::Current().Content().Load("Tables/ConfigurationsMaster"));
    ASSERT_TRUE(master.biomesConfigs && master.enemiesConfig);

    std::vector<std::string> scenes;
    for (const auto& entry : std::filesystem::directory_iterator(Content() / "Scenes")) {
        // The Initializer scene is left out, so it is not held to the rules below on contexts,
        // spawn points and biomes.
        if (entry.path().extension() == ".json" && entry.path().stem() != "Initializer") {
            scenes.push_back(entry.path().stem().string());
        }
    }
    ASSERT_THAT(scenes, testing::Not(IsEmpty()));
    // A directory iterator gives its entries in no particular order. Sorting fixes which scene is
    // loaded first, and with it the load mode of each.
    std::ranges::sort(scenes);
    // The whole world at once, as the hero walks it: a spawn point may lie in the area before the scene's gate.
    std::vector<Engine::Scene*> loaded;
    for (const std::string& name : scenes) {
        loaded.push_back(&launch.Load(name, loaded.empty() ? Engine::LoadMode::Single : Engine::LoadMode::Additive));
    }
    for (Engine::Scene* loadedScene : loaded) {
        Engine::Scene& scene = *loadedScene;
        const std::string& name = scene.Name();
        SCOPED_TRACE(name);

        // One context, for this scene, with a spawn point on the navigation mesh.
        std::vector<const Duskar::Base::SceneManagement::SceneContextBase*> contexts;
        std::vector<const EnemySpawnerBase*> spawnersHere;
        scene.Root().VisitTree([&](Engine::SceneObject& object) {
            if (const auto* context = object.GetComponent<Duskar::Base::SceneManagement::SceneContextBase>()) {
                contexts.push_back(context);
            }
            if (const auto* spawner = object.GetComponent<EnemySpawnerBase>()) {
                spawnersHere.push_back(spawner);
            }
        });
        // Has to end the test on a mismatch, because front() is read next and SpawnPoint counts on
        // a single context.
        ASSERT_EQ(contexts.size(), 1u) << "a scene needs one context to set it up";
        EXPECT_EQ(Engine::NameOf(contexts.front()->sceneName), name);
        const Engine::SceneObject* spawnPoint = SpawnPoint(scene);
        ASSERT_NE(spawnPoint, nullptr) << "the context names no spawn point";
        const Engine::Vec3 start = spawnPoint->GetTransform().Position();

        // A streamed area has a biome of its own, and its spawners belong to it.
        const bool streamed = name.starts_with("Scene_");
        if (streamed) {
            const SceneName area = Engine::ParseEnum<SceneName>(name).value();
            EXPECT_FALSE(master.biomesConfigs->biomeNames.at(area).empty()) << "the area has no biome name";
        }
        for (const EnemySpawnerBase* spawner : spawnersHere) {
            const Engine::SceneObject& object = spawner->GetObject();
            SCOPED_TRACE(object.Name());
            const int biome = SpawnerPeek::BiomeOf(*spawner);
            if (streamed) {
                // The prefix "Scene_" has six characters, so "Scene_12" yields 12, which has to be
                // the biome id of every spawner in that scene. Scenes without the prefix may hold
                // spawners of any biome that has table rows.
                EXPECT_EQ(biome, std::stoi(name.substr(6))) << "a spawner of another area's biome";
            }
            // Every lookup that the spawner makes finds its row in the enemy table.
            const auto stats =
                master.enemiesConfig->GetEnemyStats(SpawnerPeek::TypeOf(*spawner), SpawnerPeek::DamageOf(*spawner),
                                                    biome, SpawnerPeek::CategoryOf(*spawner));
            ASSERT_FALSE(stats.empty());
            EXPECT_GT(stats[0].value, 0);
            for (const auto& reward : SpawnerPeek::RewardsOf(*spawner)) {
                if (reward.rewardStat != Duskar::Core::Combat::StatType::Undefined) {
                    // The returned reward is dropped on purpose: the call is made for the errors
                    // it may log, which TakeErrors picks up after the loop. A reward with an
                    // undefined stat has no row to look for and is passed over.
                    master.enemiesConfig->GetEnemyReward(reward.rewardStat, SpawnerPeek::TypeOf(*spawner),
                                                         reward.rewardDamageType, biome,
                                                         SpawnerPeek::CategoryOf(*spawner));
                }
            }
            EXPECT_THAT(launch.TakeErrors(), IsEmpty());

            // An inactive spawner is excused from the walk alone. This has to stay below the table
            // checks, which hold for inactive ones too.
            if (!object.IsActiveInHierarchy()) {
                continue;
            }
            // The hero can walk from where the scene puts it to the spawner.
            const Engine::Vec3 target = object.GetTransform().Position();
            Engine::NavMeshPath path;
            // Success means that both ends were found on the mesh, not that they are joined: a
            // path may stop partway. The status is therefore checked separately below.
            if (!Engine::NavMesh::CalculatePath(start, target, Engine::NavMesh::AllAreas, path)) {
                ADD_FAILURE() << "the spawn point or the spawner is off the navigation mesh";
                continue;
            }
            EXPECT_EQ(path.Status(), Engine::NavMeshPathStatus::PathComplete) << "no way leads to the spawner";
        }
    }
}

TEST(Content, TheWorldGraphsNodesHoldTheirSpawnersAndEveryGateHasAGuardianOfItsOwnSide) {
    using Duskar::Tools::JsonText;
    const auto read = [](const std::string& file) { return JsonText::Parse(ReadText(Content() / file), file); };
    // The test for an empty name comes first, since it would otherwise look for a file called just
    // ".json".
    const auto sceneExists = [](const std::string& name) {
        return !name.empty() && std::filesystem::exists(Content() / "Scenes" / (name + ".json"));
    };

    // Nodes for scenes that exist, one for each, with regions that pull in other scenes that exist.
    const JsonText graph = read("Tables/WorldGraph.json");
    std::map<std::string, int> nodesOfScene;
    // Centre first, then extents. The extents are half sizes: a box with centre 10 and extent 4 on
    // an axis reaches from 6 to 14.
    std::map<std::string, std::pair<Engine::Vec3, Engine::Vec3>> boxOfScene;
    struct Region {
        Engine::Vec3 center;
        Engine::Vec3 extents;
        std::string target;
    };
    std::map<std::string, std::vector<Region>> regionsOfScene;
    const auto vector = [](const JsonText& json, int list) {
        Engine::Vec3 v{};
        for (int axis = 0; axis < 3; ++axis) {
            // Both at() calls throw on a list with fewer than three numbers, and stof throws on
            // text that is no number, so a malformed vector fails the test instead of passing as
            // zeros.
            v[axis] = std::stof(json.At(json.At(list).children.at(static_cast<std::size_t>(axis))).scalar);
        }
        return v;
    };
    for (const int path : graph.At(graph.Member(graph.Root(), "scenes")).children) {
        const JsonText node = read(graph.At(path).scalar + ".json");
        SCOPED_TRACE(node.Name());
        const std::string scene = node.At(node.Member(node.Root(), "sceneName")).scalar;
        EXPECT_TRUE(sceneExists(scene)) << "the node's scene " << scene << " does not exist";
        // A second node for the same scene would overwrite its box further down, so the nodes are
        // counted here and a count above 1 is reported after the loop.
        ++nodesOfScene[scene];
        const int bounds = node.Member(node.Root(), "sceneBounds");
        ASSERT_GE(bounds, 0);
        const Engine::Vec3 extents = vector(node, node.Member(bounds, "extents"));
        EXPECT_GT(std::min({extents.x, extents.y, extents.z}), 0) << "the node's box is empty";
        boxOfScene[scene] = {vector(node, node.Member(bounds, "center")), extents};
        const int regions = node.Member(node.Root(), "streamingRegions");
        // A node without regions gets an empty list. The conditional yields a copy of the
        // children, which the range-for keeps alive until the loop ends.
        for (const int region : regions >= 0 ? node.At(regions).children : std::vector<int>{}) {
            const std::string target = node.At(node.Member(region, "targetScene")).scalar;
            EXPECT_TRUE(sceneExists(target) && target != scene) << "a region pulls in " << target;
            const int regionBounds = node.Member(region, "bounds");
            regionsOfScene[scene].push_back({vector(node, node.Member(regionBounds, "center")),
                                             vector(node, node.Member(regionBounds, "extents")), target});
        }
    }
    for (const auto& [scene, count] : nodesOfScene) {
        EXPECT_EQ(count, 1) << scene << " has " << count << " nodes; only the first would ever hold the hero";
    }
    // Indexing adds a missing scene with a count of 0, so an absent node shows as a failed
    // comparison and not as an exception.
    EXPECT_EQ(nodesOfScene["Scene_1"], 1) << "the first area needs its node";

    // Wherever the camera may see over a border, the area beyond it is loaded: its regions reach the border itself.
    constexpr float SeenBeyond = 30;
    for (const auto& [scene, box] : boxOfScene) {
        for (const auto& [other, otherBox] : boxOfScene) {
            // The distance between the centres along z, less both half depths: centres at 0 and
            // 100 with extents of 50 each give 0, so the boxes touch. A positive result is a space
            // between them, a negative one an overlap. Up to 2 either way counts as a shared
            // border. Neighbours along x are not looked for.
            const float gap = std::abs(otherBox.first.z - box.first.z) - box.second.z - otherBox.second.z;
            if (other == scene || std::abs(gap) > 2) {
                continue;
            }
            const float towards = otherBox.first.z > box.first.z ? 1.0f : -1.0f;
            // The face of this scene's own box on the neighbour's side. With centre 0 and extent
            // 50, a neighbour at 100 gives 50 and one at -100 gives -50. Subtracting towards *
            // back below then leads back into this box in both cases.
            const float border = box.first.z + towards * box.second.z;
            // Goes from half a unit inside the border to 30 units inside: for a border at 50, from
            // z 49.5 down to 20. Halves are exact in a float, so the last step is reached without
            // rounding trouble.
            for (float back = 0.5f; back <= SeenBeyond; back += 0.5f) {
                // Fractions of the half width, kept below 1 so that the points stay inside the
                // box: with an extent of 20 they lie 18 to the left, in the middle and 18 to the
                // right.
                for (const float across : {-0.9f, 0.0f, 0.9f}) {
                    const Engine::Vec3 at{box.first.x + across * box.second.x, 0, border - towards * back};
                    // One region that names the neighbour and contains the point is enough, with
                    // its edges counted in. The points lie at height 0, so a region has to span
                    // that height as well. A scene without regions gets an empty list here and
                    // fails at every point.
                    const bool isAsked = std::ranges::any_of(regionsOfScene[scene], [&](const Region& region) {
                        const Engine::Vec3 offset = glm::abs(at - region.center);
                        return region.target == other && offset.x <= region.extents.x && offset.y <= region.extents.y &&
                               offset.z <= region.extents.z;
                    });
                    EXPECT_TRUE(isAsked) << scene << " does not ask for " << other << " at " << at.x << ", " << at.z;
                }
            }
        }
    }

    // Each spawner of an area lies in its node, so that the hero who fights it is inside the graph.
    const auto registry = SpawnerRegistryAuthoring::ReadRegistry(Content());
    SceneSources spawners = SpawnerRegistryAuthoring::ReadSpawners(Content());
    // Positions are collected afresh from the scenes, not taken from the registry file, which is
    // read for the guardians below.
    for (const auto& state : SpawnerRegistryAuthoring::Collect(Content(), spawners)) {
        const auto box = boxOfScene.find(state.spawnerScene);
        // Spawners of a scene that the graph has no node for are passed over, as there is no box
        // to hold them to.
        if (box == boxOfScene.end()) {
            continue;
        }
        const Engine::Vec3 offset = state.pos - box->second.first;
        // Height is left out: a spawner above or below the node's box still passes if x and z fit.
        EXPECT_TRUE(std::abs(offset.x) <= box->second.second.x && std::abs(offset.z) <= box->second.second.z)
            << state.spawnerName << " lies outside the node of " << state.spawnerScene;
    }

    // Gates: unique ids, a scene behind them, and a guardian that the registry knows in the gate's own scene.
    SceneSources gates = SpawnerRegistryAuthoring::ReadGates(Content());
    std::set<int> gateIds;
    for (const SceneSources::Numbered& gate : gates.Components()) {
        SCOPED_TRACE(gate.scene + ": " + gate.objectName);
        EXPECT_GT(gate.id, 0);
        EXPECT_TRUE(gateIds.insert(gate.id).second) << "the gate id " << gate.id << " is taken already";
        const JsonText& json = gates.File(gate.file);
        const int sceneToGo = json.Member(gate.component, "sceneToGo");
        // The order matters: the index is tested before At uses it. A gate that leads back into
        // its own scene fails too.
        EXPECT_TRUE(sceneToGo >= 0 && sceneExists(json.At(sceneToGo).scalar) && json.At(sceneToGo).scalar != gate.scene)
            << "the gate leads nowhere";
        const int guardian = json.Member(gate.component, "enemyIdToCheckForUnlock");
        ASSERT_GE(guardian, 0) << "a gate without a guardian never opens";
        // Kept as a long long, so a number too large for an int is not cut down to some other
        // spawner's id before the comparison.
        const long long guardianId = json.WholeNumber(guardian);
        const auto state =
            std::ranges::find_if(registry, [&](const auto& entry) { return entry.spawnerId == guardianId; });
        ASSERT_NE(state, registry.end()) << "the guardian " << guardianId << " is not in the registry";
        EXPECT_EQ(state->spawnerScene, gate.scene) << "the guardian should wait on the gate's own side";
    }
}

namespace {

using Duskar::Tools::JsonText;

JsonText ReadContent(const std::string& file) {
    return JsonText::Parse(ReadText(Content() / file), file);
}

/// Every object of a template or scene, depth first, the root included.
void VisitObjects(const JsonText& json, int object, const std::function<void(int)>& visit) {
    // The parent is visited before its children, and the children in the order of the file. The
    // index passed on is valid for this json alone.
    visit(object);
    const int children = json.Member(object, "children");
    for (const int child : children >= 0 ? json.At(children).children : std::vector<int>{}) {
        VisitObjects(json, child, visit);
    }
}

// Gives the component's index, or -1 both when the object has no components and when it lacks this
// one. Components are keyed by type name, so the type has to be spelled as in the file.
int ComponentOf(const JsonText& json, int object, std::string_view type) {
    const int components = json.Member(object, "components");
    return components >= 0 ? json.Member(components, type) : -1;
}

/// Whether the object is a picture over the whole of its parent that takes the presses made on it.
bool CatchesWholeParent(const JsonText& json, int object) {
    const int rect = ComponentOf(json, object, "RectTransform");
    const int image = ComponentOf(json, object, "Image");
    const int catches = image >= 0 ? json.Member(image, "catchesPointer") : -1;
    const int anchors = rect >= 0 ? json.Member(rect, "anchors") : -1;
    // An image that does not say whether it catches the pointer counts as not catching it.
    if (catches < 0 || !json.At(catches).boolean || anchors < 0) {
        return false;
    }
    std::vector<std::string> corners;
    for (const int corner : json.At(anchors).children) {
        corners.push_back(json.At(corner).scalar);
    }
    // The anchors are compared as text, so they must be written exactly 0, 0, 1, 1; "1.0" would
    // not match. The size must be left out altogether: a sizeDelta that is present, even one of
    // zeros, makes the answer false.
    return corners == std::vector<std::string>{"0", "0", "1", "1"} && json.Member(rect, "sizeDelta") < 0;
}

} // namespace

TEST(Content, EachPopupHasItsTemplateAWayToCloseItAndBannersLeaveTheStickFree) {
    // The popups that close by themselves; every other one needs a control that closes it, since a phone has no
    // Escape key.
    const std::set<std::string> closeThemselves{"RespawnPopup", "SceneEntrancePopup", "WeaponUnlockedPopup"};
    const std::set<std::string> banners{"SceneEntrancePopup", "WeaponUnlockedPopup"};
    // Kept by hand: a popup that is not named here is not checked. Each name serves as the
    // template's file name, as the component type on its root and, after an @, as the target that
    // its buttons call.
    const std::vector<std::string> popups{"InventoryPopup",
                                          "WeaponInfoPopup",
                                          "WeaponsTypeAndLoreIntroPopup",
                                          "PlayerStatsPopup",
                                          "SettingsPopup",
                                          "DayAndNightIntroPopup",
                                          "GameStoryCutscenePopup",
                                          "GameStoryTextPopup",
                                          "OnboardingFirstEnemyKillInfoPopup",
                                          "FirstRelicUnlockedInfoPopup",
                                          "FirstNightInfoPopup",
                                          "SceneEntrancePopup",
                                          "WeaponUnlockedPopup",
                                          "ChestOpenedPopup",
                                          "RespawnPopup",
                                          "BloodHuntInfoPopup",
                                          "GeneralMessagePopup"};
    for (const std::string& popup : popups) {
        SCOPED_TRACE(popup);
        const std::string file = "Packed/Popups/" + popup + ".json";
        ASSERT_TRUE(std::filesystem::exists(Content() / file)) << "no template";
        const JsonText json = ReadContent(file);
        for (const char* component : {"RectTransform", "Canvas"}) {
            EXPECT_GE(ComponentOf(json, json.Root(), component), 0) << "the root has no " << component;
        }
        ASSERT_GE(ComponentOf(json, json.Root(), popup), 0) << "the root is not the popup";

        bool closes = false;
        bool catchesEverywhere = false;
        VisitObjects(json, json.Root(), [&](int object) {
            // Any object at any depth can set this, each measured against its own parent. Once
            // true it stays true for the rest of the walk.
            catchesEverywhere = catchesEverywhere || CatchesWholeParent(json, object);
            const int button = ComponentOf(json, object, "UiButtonImproved");
            const int calls = button >= 0 ? json.Member(button, "onClick") : -1;
            for (const int call : calls >= 0 ? json.At(calls).children : std::vector<int>{}) {
                const std::string target = json.At(json.Member(call, "target")).scalar;
                const std::string operation = json.At(json.Member(call, "operation")).scalar;
                // The call must aim at this popup: for InventoryPopup, the target
                // "@InventoryPopup" with the operation "Close" counts, while the same operation on
                // another object does not. OnOkClicked is accepted as a way to close too.
                closes = closes || (target == "@" + popup && (operation == "Close" || operation == "OnOkClicked"));
            }
        });
        EXPECT_TRUE(closes || closeThemselves.contains(popup)) << "nothing on it closes it";
        if (banners.contains(popup)) {
            EXPECT_FALSE(catchesEverywhere) << "a banner must leave the stick under it free";
        }
        // The opposite of the rule for banners: this popup must hold back presses on whatever lies
        // behind it, so a full-size catching picture is required.
        if (popup == "RespawnPopup") {
            EXPECT_TRUE(catchesEverywhere) << "the ground may be loading behind it";
        }
    }
}

TEST(Content, EveryAreaThatCanBeEnteredHasANameAndAFoggedSectionOfTheMiniMap) {
    // Gathers the areas from three places: the first area by name, the scenes of the graph's nodes
    // and the starting scene. The set drops repeats, so an area found twice is checked once.
    std::set<std::string> areas{"Scene_1"};
    const JsonText graph = ReadContent("Tables/WorldGraph.json");
    for (const int path : graph.At(graph.Member(graph.Root(), "scenes")).children) {
        const JsonText node = ReadContent(graph.At(path).scalar + ".json");
        areas.insert(node.At(node.Member(node.Root(), "sceneName")).scalar);
    }
    const JsonText start = ReadContent("Scenes/Initializer.json");
    // Walks the first top-level object alone, so the initialization manager has to be that object
    // or lie below it for its starting scene to be added.
    VisitObjects(start, start.At(start.Member(start.Root(), "objects")).children.front(), [&](int object) {
        const int manager = ComponentOf(start, object, "GameInitializationManager");
        if (manager >= 0) {
            areas.insert(start.At(start.Member(manager, "startingScene")).scalar);
        }
    });

    const JsonText map = ReadContent("Templates/Interface/MiniMap.json");
    std::map<std::string, std::string> fogOf;
    std::set<std::string> objects;
    VisitObjects(map, map.Root(), [&](int object) {
        // Names are gathered in the same walk as the sections, and a fog object may be visited
        // after the presenter that refers to it. The two are therefore compared after the walk.
        objects.insert(map.At(map.Member(object, "name")).scalar);
        const int presenter = ComponentOf(map, object, "MiniMapPresenter");
        const int sections = presenter >= 0 ? map.Member(presenter, "mapsData") : -1;
        for (const int section : sections >= 0 ? map.At(sections).children : std::vector<int>{}) {
            const int fog = map.Member(section, "lockImage");
            // A section without a lock image is stored with an empty string, so the area counts as
            // having a section but fails the fog check below. If a scene has two sections, the
            // later one is kept.
            fogOf[map.At(map.Member(section, "sceneName")).scalar] = fog >= 0 ? map.At(fog).scalar : "";
        }
    });
    const JsonText biomes = ReadContent("Tables/Biomes.json");
    const int names = biomes.Member(biomes.Root(), "biomeNames");
    for (const std::string& area : areas) {
        SCOPED_TRACE(area);
        const int name = names >= 0 ? biomes.Member(names, area) : -1;
        EXPECT_TRUE(name >= 0 && !biomes.At(name).scalar.empty()) << "its entrance banner would have no name";
        // Has to come before the indexing below, which would add an empty entry for an unknown
        // area and blame its fog instead of the missing section.
        ASSERT_TRUE(fogOf.contains(area)) << "the area has no section on the mini-map";
        const std::string& fog = fogOf[area];
        // Everything after the @ must be an object's name: "@Fog" needs an object called "Fog"
        // somewhere in the map. A reference written as a path would not match, since the names are
        // gathered without their parents.
        EXPECT_TRUE(fog.starts_with('@') && objects.contains(fog.substr(1))) << "its fog is not in the map";
    }
}
