/*
 * Numbers the spawners and gates written in the scene files, and builds, formats and reads back
 * the table of spawner templates. `ReadSpawners` or `ReadGates` gathers the components and
 * `SetUniqueIds` settles their ids in those records. `Collect` matches the spawner records with
 * the spawners of the loaded scenes and copies the ids out, so the ids must be settled before it
 * runs. `RegistryText` turns the templates into JSON, and `ReadRegistry` reads them from the file
 * that `RegistryPath` finds.
 */
#include "Tools/Authoring/SpawnerRegistryAuthoring.h"

#include "Scripts/Core/Combat/EnemySpawnerBase.h"
#include "Scripts/Core/Combat/NightTimeChestEnemySpawner.h"
#include "Scripts/GameTypes.h"
#include "Tools/Authoring/HeadlessLaunch.h"
#include "Tools/Authoring/UniqueIds.h"

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Duskar::Tools {

namespace {

/// Reads the protected enemy type of a spawner through a member pointer taken inside a derived class's scope.
struct SpawnerPeek : Core::Combat::EnemySpawnerBase {
    static Configs::EnemyType TypeOf(const Core::Combat::EnemySpawnerBase& spawner) {
        // Writing `spawner.enemyType` here would not compile, because a derived class may reach a
        // protected member only through its own type. The member pointer is named through
        // `SpawnerPeek` but belongs to the base, so it applies to any spawner.
        return spawner.*(&SpawnerPeek::enemyType);
    }
};

/// The path of an object of a loaded scene in the form that `SceneSources` gives.
std::vector<std::string> PathOf(const Engine::SceneObject& object) {
    std::vector<std::string> path;
    // The walk goes upward and puts each step in front, so the outermost object comes first: the
    // second "Crate" under "Yard" gives {"Yard#0", "Crate#1"}. These strings must equal those that
    // `SceneSources::Scan` builds, or `Collect` finds no match.
    for (const Engine::SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        int nth = 0;
        // The outermost object has no `Parent()`, which ends the walk, but its siblings still have
        // to be counted among the scene root's children.
        for (const auto& sibling : at->ParentOrSceneRoot()->Children()) {
            if (sibling.get() == at) {
                break;
            }
            // Only namesakes standing before the object count, which gives the same number as the
            // running count in `Scan`.
            nth += sibling->Name() == at->Name() ? 1 : 0;
        }
        path.insert(path.begin(), SceneSources::Step(at->Name(), nth));
    }
    return path;
}

std::string Number(float value) {
    // Nothing is rounded here. Comparing with 0 also catches -0, which would print as "-0".
    return value == 0 ? "0" : fmt::format("{}", value);
}

} // namespace

SceneSources SpawnerRegistryAuthoring::ReadSpawners(const std::filesystem::path& content) {
    const Engine::TypeRegistry types = GameTypes();
    // Remembers the answer per class name, so that a class is instantiated once however many
    // objects use it.
    std::map<std::string, bool> isSpawner;
    // The lambda refers to locals of this function. That holds because `SceneSources` calls it
    // only while it is being constructed and does not keep it.
    return {content,
            [&](const std::string& name) {
                const auto known = isSpawner.find(name);
                if (known != isSpawner.end()) {
                    return known->second;
                }
                const Engine::AuthoredType* type = types.FindComponent(name);
                // A class is tested by creating an instance and casting it, so every class derived
                // from the spawner base counts without being listed. A name the registry does not
                // know is no spawner.
                const bool spawner = type != nullptr && dynamic_cast<Core::Combat::EnemySpawnerBase*>(
                                                            type->Create<Engine::Component>().get()) != nullptr;
                return isSpawner[name] = spawner;
            },
            "id"};
}

SceneSources SpawnerRegistryAuthoring::ReadGates(const std::filesystem::path& content) {
    // Gates are matched by the exact class name, unlike the spawners above.
    return {content, [](const std::string& name) { return name == "GatePresenter"; }, "gateId"};
}

void SpawnerRegistryAuthoring::SetUniqueIds(SceneSources& sources, const std::string& begins, const std::string& ends,
                                            const Log& log) {
    log(begins);
    // The pointers stay valid because `SetId` changes records in place and adds none.
    std::vector<SceneSources::Numbered*> active;
    std::vector<int> ids;
    for (SceneSources::Numbered& numbered : sources.Components()) {
        // Inactive components keep their ids and take no part, so their ids do not count as taken.
        if (numbered.active) {
            active.push_back(&numbered);
            ids.push_back(numbered.id);
        }
    }
    // `active`, `ids` and `unique` run in parallel: index i means the same component in all three.
    const std::vector<int> unique = UniqueIds(ids);
    for (std::size_t i = 0; i < active.size(); ++i) {
        if (unique[i] != ids[i]) {
            sources.SetId(*active[i], unique[i]);
            log(fmt::format("Assigned ID {} to {}", unique[i], active[i]->objectName));
        }
    }
    log(ends);
}

std::vector<Core::Combat::EnemyState> SpawnerRegistryAuthoring::Collect(const std::filesystem::path& content,
                                                                        SceneSources& spawners) {
    std::vector<Core::Combat::EnemyState> templates;
    // One launch serves all scenes and is made when the first one is reached, so a folder without
    // scenes starts none.
    std::unique_ptr<HeadlessLaunch> launch;
    for (std::size_t file = 0; file < spawners.FileCount(); ++file) {
        std::vector<SceneSources::Numbered*> written;
        for (SceneSources::Numbered& numbered : spawners.Components()) {
            if (numbered.file == file && numbered.active) {
                written.push_back(&numbered);
            }
        }
        if (launch == nullptr) {
            launch = std::make_unique<HeadlessLaunch>(content);
        }
        const std::string sceneName = spawners.FilePath(file).stem().string();
        Engine::Scene& scene = launch->Load(sceneName);

        std::map<std::vector<std::string>, Core::Combat::EnemySpawnerBase*> built;
        scene.Root().VisitTree([&](Engine::SceneObject& object) {
            // The scene root is no object of the scene's text and has no path there.
            if (&object == &scene.Root()) {
                return;
            }
            if (auto* spawner = object.GetComponent<Core::Combat::EnemySpawnerBase>()) {
                built[PathOf(object)] = spawner;
            }
        });
        for (const SceneSources::Numbered* numbered : written) {
            const auto found = built.find(numbered->path);
            // The path alone is not enough: the spawner found there must also be of the class that
            // the scene's text names.
            if (found == built.end() || &found->second->Type() != GameTypes().FindComponent(numbered->typeName)) {
                throw std::runtime_error(fmt::format("{}: the spawner \"{}\" is not where its scene puts it", sceneName,
                                                     numbered->objectName));
            }
            const Core::Combat::EnemySpawnerBase& spawner = *found->second;
            const Engine::SceneObject& object = spawner.GetObject();
            Core::Combat::EnemyState& state = templates.emplace_back();
            // The id comes from the record, not from the loaded spawner, so one just given by
            // `SetUniqueIds` counts even if the scene file does not hold it yet.
            state.spawnerId = numbered->id;
            // A template describes a spawner at the start: alive, with no respawn pending.
            state.isAlive = true;
            state.reSpawnWaitTime = 0;
            state.pos = object.GetTransform().Position();
            state.respawnDateTime = 0;
            // The cast also accepts classes derived from the night-time spawner.
            state.nightOnlyEnemy = dynamic_cast<const Core::Combat::NightTimeChestEnemySpawner*>(&spawner) != nullptr;
            state.isBoss = SpawnerPeek::TypeOf(spawner) == Configs::EnemyType::Boss;
            state.weaponId = spawner.RewardWeaponId();
            state.spawnerName = object.Name();
            state.spawnerScene = sceneName;
            // Taking out each match leaves only the unexplained spawners in `built`. `spawner`
            // refers to the component and not to the map entry, so it outlives this.
            built.erase(found);
        }
        // What is left is a spawner that the scene does not write out, such as one inside a template: it would play
        // without a number of its own and without a template.
        for (const SceneSources::Numbered& numbered : spawners.Components()) {
            // This pass includes the inactive records that `written` left out. They do stand in
            // the scene's text, so they must not be taken for spawners from a template.
            if (numbered.file == file) {
                built.erase(numbered.path);
            }
        }
        for (const auto& [path, spawner] : built) {
            // A leftover that is inactive in the loaded scene is passed over without an error.
            if (spawner->GetObject().IsActiveInHierarchy()) {
                throw std::runtime_error(fmt::format("{}: the spawner \"{}\" comes from a template; name its class "
                                                     "among the components of its object in the scene",
                                                     sceneName, spawner->GetObject().Name()));
            }
        }
    }
    return templates;
}

std::filesystem::path SpawnerRegistryAuthoring::RegistryPath(const std::filesystem::path& content) {
    const std::filesystem::path masterPath = content / "Tables" / "ConfigurationsMaster.json";
    const JsonText master = JsonText::Read(masterPath, "Tables/ConfigurationsMaster.json");
    const int reference = master.Member(master.Root(), "spawnersDataModel");
    if (reference < 0 || master.At(reference).kind != JsonText::Kind::Text) {
        throw std::runtime_error(master.Name() + ": it names no \"spawnersDataModel\"");
    }
    // The reference is a path within `content` without its extension: "Tables/Example" would lead
    // to Tables/Example.json.
    return content / (master.At(reference).scalar + ".json");
}

std::string SpawnerRegistryAuthoring::RegistryText(const std::vector<Core::Combat::EnemyState>& templates) {
    std::string text = "{\n  \"$type\": \"EnemySpawnersDataModel\",\n  \"spawnerReferences\": [";
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const Core::Combat::EnemyState& state = templates[i];
        // Each template takes one line. The comma goes in front of every entry but the first, so
        // none trails after the last, and `fmt` prints a bool as true or false, just as JSON
        // spells it.
        text += fmt::format(
            "{}\n    {{\"spawnerId\": {}, \"isAlive\": {}, \"reSpawnWaitTime\": {}, \"pos\": [{}, {}, {}], "
            "\"respawnDateTime\": {}, \"nightOnlyEnemy\": {}, \"isBoss\": {}, \"weaponId\": {}, "
            "\"spawnerName\": {}, \"spawnerScene\": {}}}",
            i == 0 ? "" : ",", state.spawnerId, state.isAlive, state.reSpawnWaitTime, Number(state.pos.x),
            Number(state.pos.y), Number(state.pos.z), state.respawnDateTime, state.nightOnlyEnemy, state.isBoss,
            state.weaponId, JsonText::Quote(state.spawnerName), JsonText::Quote(state.spawnerScene));
    }
    // An empty table closes its list on the same line, as "[]".
    text += templates.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

// Restores only the ids, the two flags and the names. Position, life and respawn fields are not
// read and keep the defaults of `EnemyState`, so a result from here equals one from `Collect` at
// most in the fields read.
std::vector<Core::Combat::EnemyState> SpawnerRegistryAuthoring::ReadRegistry(const std::filesystem::path& content) {
    const std::filesystem::path path = RegistryPath(content);
    const JsonText json = JsonText::Read(path, path.filename().string());
    const int list = json.Member(json.Root(), "spawnerReferences");
    if (list < 0 || json.At(list).kind != JsonText::Kind::List) {
        throw std::runtime_error(json.Name() + ": it has no list of \"spawnerReferences\"");
    }
    std::vector<Core::Combat::EnemyState> templates;
    for (const int entry : json.At(list).children) {
        // The reference is good for this turn of the loop only, since the next `emplace_back` may
        // move the elements.
        Core::Combat::EnemyState& state = templates.emplace_back();
        // `auto&` takes on the type of the field, so the cast fits each one. A missing member
        // leaves the field's default.
        const auto whole = [&](const char* name, auto& field) {
            const int member = json.Member(entry, name);
            if (member >= 0) {
                field = static_cast<std::remove_reference_t<decltype(field)>>(json.WholeNumber(member));
            }
        };
        const auto flag = [&](const char* name, bool& field) {
            const int member = json.Member(entry, name);
            if (member >= 0) {
                field = json.At(member).boolean;
            }
        };
        // The id is the one member an entry must have; the others may be missing.
        if (json.Member(entry, "spawnerId") < 0) {
            throw std::runtime_error(json.Place(entry) + "a template without \"spawnerId\"");
        }
        whole("spawnerId", state.spawnerId);
        whole("weaponId", state.weaponId);
        flag("isBoss", state.isBoss);
        flag("nightOnlyEnemy", state.nightOnlyEnemy);
        for (const auto& [name, field] :
             {std::pair{"spawnerName", &state.spawnerName}, {"spawnerScene", &state.spawnerScene}}) {
            // A missing name or scene becomes an empty text and is no error.
            const int member = json.Member(entry, name);
            *field = member >= 0 ? json.At(member).scalar : "";
        }
    }
    return templates;
}

} // namespace Duskar::Tools
