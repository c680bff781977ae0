/*
 * Turns a command line into one operation on a content folder. Run reads the options, finds the
 * command's row in the table that Commands builds and calls its handler with the remaining
 * arguments. A handler that changes content works on texts in memory, gathers the results in a
 * Changes and saves them at its end, so an exception thrown earlier leaves the content files as
 * they were. Failures travel up to Run as exceptions, and a UsageError differs from the others in
 * that its message also points to the help.
 */
#include "Tools/Authoring/AuthoringTool.h"

#include "Engine/Core/TypeName.h"
#include "Foundation/AssetProviding/Data/BasicAssetProviderServiceConfig.h"
#include "Foundation/AssetProviding/Data/ResourcesAssetProviderConfig.h"
#include "Foundation/AssetProviding/Data/TableBasedAssetProviderConfig.h"
#include "ResourceCollectionDemo/Resources/ResourceDataSO.h"
#include "Tools/Authoring/SceneNodeAuthoring.h"
#include "Tools/Authoring/SpawnerRegistryAuthoring.h"

#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Duskar::Tools {

namespace {

using Arguments = std::span<const std::string>;

/// A wrong use of the command line, answered with the usage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One row of the command table. `name` is matched against the command line, while `arguments` and
// `help` serve the printed help alone. The handler checks its own argument count, so a change to
// `arguments` needs the matching change in the handler.
struct Command {
    std::string name;
    std::string arguments;
    std::string help;
    std::function<int(const std::filesystem::path& content, Arguments arguments, std::ostream& out)> run;
};

/// The files that an operation changes, saved together once it has all gone well.
class Changes {
public:
    // Nothing reaches the disk here. A second text for the same path replaces the first.
    void Put(const std::filesystem::path& path, std::string text) { _files[path] = std::move(text); }

    // Works in two passes: the first writes each changed text to a temporary file, the second
    // renames them into place. A text that cannot be written is thus noticed while the real files
    // still have their old contents.
    void Save() const {
        std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moves;
        for (const auto& [path, text] : _files) {
            // A file that does not exist leaves `current` in a failed state, so it counts as
            // changed and gets written. Binary mode makes the comparison one of exact bytes.
            std::ifstream current(path, std::ios::binary);
            std::ostringstream old;
            old << current.rdbuf();
            if (current && old.str() == text) {
                continue;
            }
            // The suffix goes after the whole name, so `a.json` is written as `a.json.author-new`
            // in the same folder. Staying in that folder lets the later rename replace the target
            // without copying between file systems.
            std::filesystem::path temporary = path;
            temporary += ".author-new";
            std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
            stream << text;
            // Closing flushes what is still buffered, so a full disk may show in the stream's
            // state only now. The test below has to come after it.
            stream.close();
            if (!stream) {
                // `moves` holds the temporaries of the files before this one; the current one has
                // not been added yet and is removed separately.
                for (const auto& [written, target] : moves) {
                    std::filesystem::remove(written);
                }
                std::filesystem::remove(temporary);
                throw std::runtime_error(path.string() + ": cannot be written");
            }
            moves.emplace_back(temporary, path);
        }
        // Files whose text was unchanged are not in `moves`, so they are not rewritten and keep
        // their modification time.
        for (const auto& [temporary, path] : moves) {
            std::filesystem::rename(temporary, path);
        }
    }

private:
    std::map<std::filesystem::path, std::string> _files;
};

// Handlers call this first, before they index into `arguments`. Too many arguments are refused as
// well as too few.
void NeedArguments(Arguments arguments, std::size_t count) {
    if (arguments.size() != count) {
        throw UsageError(
            fmt::format("{} argument{} expected, {} given", count, count == 1 ? "" : "s", arguments.size()));
    }
}

// The whole text has to be the number: "12" gives 12 and "-3" gives -3, while "12x" stops before
// its end and is refused. An empty text, a leading space or plus sign, and a value outside the
// range of int are refused too.
int ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw UsageError(fmt::format("\"{}\" is not a whole number", text));
    }
    return value;
}

// Hands over the full new text of the sources that have edits. Save would skip an unchanged text
// anyway; the test spares building and comparing it.
void PutEdited(Changes& changes, SceneSources& sources) {
    for (std::size_t file = 0; file < sources.FileCount(); ++file) {
        if (sources.File(file).IsEdited()) {
            changes.Put(sources.FilePath(file), sources.File(file).Edited());
        }
    }
}

// The returned function holds a reference to `out`, so it must not be kept longer than that stream
// lives.
SpawnerRegistryAuthoring::Log LogTo(std::ostream& out) {
    return [&out](const std::string& line) { out << line << '\n'; };
}

// Shared by both spawner commands, so that they number in the same way. The caller still has to
// run PutEdited and Save for the edits to reach the disk.
void NumberSpawners(SceneSources& spawners, std::ostream& out) {
    SpawnerRegistryAuthoring::SetUniqueIds(spawners, "Setting EnemySpawner IDs...",
                                           "EnemySpawner ID assignment complete.", LogTo(out));
}

int SetUniqueIdsForEnemySpawners(const std::filesystem::path& content, Arguments arguments, std::ostream& out) {
    NeedArguments(arguments, 0);
    SceneSources spawners = SpawnerRegistryAuthoring::ReadSpawners(content);
    NumberSpawners(spawners, out);
    Changes changes;
    PutEdited(changes, spawners);
    changes.Save();
    return EXIT_SUCCESS;
}

// The scenes' new ids and the registry that refers to them go into one Changes, so a text that
// cannot be written holds back both.
int CollectSpawnerReferences(const std::filesystem::path& content, Arguments arguments, std::ostream& out) {
    NeedArguments(arguments, 0);
    SceneSources spawners = SpawnerRegistryAuthoring::ReadSpawners(content);
    const std::filesystem::path registry = SpawnerRegistryAuthoring::RegistryPath(content);
    NumberSpawners(spawners, out);
    // The scene files on disk still have their old ids at this point, so Collect is given the
    // numbered `spawners` along with the folder. Numbering has to come before this call.
    const auto templates = SpawnerRegistryAuthoring::Collect(content, spawners);
    Changes changes;
    PutEdited(changes, spawners);
    // The registry is put without asking whether it differs; Save compares it with the file and
    // leaves an equal one alone.
    changes.Put(registry, SpawnerRegistryAuthoring::RegistryText(templates));
    changes.Save();
    out << fmt::format("{} templates in {}\n", templates.size(), registry.filename().string());
    return EXIT_SUCCESS;
}

// A template can be both a boss and a weapon holder, so the two counts may overlap and need not
// add up to the total.
int Count(const std::filesystem::path& content, Arguments arguments, std::ostream& out) {
    NeedArguments(arguments, 0);
    const auto templates = SpawnerRegistryAuthoring::ReadRegistry(content);
    std::size_t bosses = 0;
    std::size_t weaponHolders = 0;
    for (const auto& state : templates) {
        bosses += state.isBoss ? 1 : 0;
        // Weapon 0 exists, yet a holder of it is not counted, as in the editor.
        weaponHolders += state.weaponId > 0 ? 1 : 0;
    }
    out << fmt::format("[EnemiesStateManagerService]: total enemies: {} | number of bosses: {} | number of weapons "
                       "holders: {}\n",
                       templates.size(), bosses, weaponHolders);
    return EXIT_SUCCESS;
}

int GetIndex(const std::filesystem::path& content, Arguments arguments, std::ostream& out) {
    NeedArguments(arguments, 1);
    const int spawnerId = ParseInt(arguments[0]);
    const auto templates = SpawnerRegistryAuthoring::ReadRegistry(content);
    // The loop ends at the first match, so a repeated id gives the lowest index. With the ids 7,
    // 3, 9 a search for 3 prints 1, and a search for 5 prints -1. Both cases exit with success, so
    // a calling script has to read the output, not the status.
    int index = -1;
    for (std::size_t i = 0; i < templates.size() && index < 0; ++i) {
        index = templates[i].spawnerId == spawnerId ? static_cast<int>(i) : -1;
    }
    out << index << '\n';
    return EXIT_SUCCESS;
}

// Compares in one direction: a spawner without a template is reported, a template without a
// spawner is not. It changes no files.
int AssertHavingEnemyReferences(const std::filesystem::path& content, Arguments arguments, std::ostream& out) {
    NeedArguments(arguments, 0);
    SceneSources spawners = SpawnerRegistryAuthoring::ReadSpawners(content);
    const auto templates = SpawnerRegistryAuthoring::ReadRegistry(content);
    int missing = 0;
    // The loop goes on after a miss, so a single run names all the spawners that lack a template.
    for (const SceneSources::Numbered& spawner : spawners.Components()) {
        const bool known =
            std::ranges::any_of(templates, [&](const auto& state) { return state.spawnerId == spawner.id; });
        if (!known) {
            out << "[EnemySpawnersDataModel]: there is a spawner in the scene, which I dont have its reference!!!! "
                   "name: "
                << spawner.objectName << '\n';
            ++missing;
        }
    }
    // The findings go to `out` as a normal result, and the exit status alone tells a script that
    // something is missing.
    return missing == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int SetGateIds(const std::filesystem::path& content, Arguments arguments, std::ostream& out) {
    NeedArguments(arguments, 0);
    SceneSources gates = SpawnerRegistryAuthoring::ReadGates(content);
    SpawnerRegistryAuthoring::SetUniqueIds(gates, "Setting GatePresenter IDs...",
                                           "GatePresenter ID assignment complete.", LogTo(out));
    Changes changes;
    PutEdited(changes, gates);
    changes.Save();
    return EXIT_SUCCESS;
}

// The name is later joined to the content folder. A leading slash would make it an absolute path
// that replaces the folder, ".." could climb out of it, and a given ".json" would be doubled. The
// test for ".." looks at the plain text, so a name such as "a..b" is refused too.
void NeedNodeName(const std::string& name) {
    if (name.empty() || name.starts_with('/') || name.find("..") != std::string::npos || name.ends_with(".json")) {
        throw UsageError(fmt::format("\"{}\" should be a path inside the content folder, without \".json\"", name));
    }
}

// Carries the path and text pairs of SceneNodeAuthoring over into the Changes of this file, which
// shares the name but is the one that compares and saves.
int SaveAll(const SceneNodeAuthoring::Changes& files) {
    Changes changes;
    for (const auto& [path, text] : files) {
        changes.Put(path, text);
    }
    changes.Save();
    return EXIT_SUCCESS;
}

int PutBoundsIndicator(const std::filesystem::path& content, Arguments arguments, std::ostream& /*out*/) {
    NeedArguments(arguments, 1);
    NeedNodeName(arguments[0]);
    return SaveAll(SceneNodeAuthoring::PutIndicator(content, arguments[0]));
}

int SetBounds(const std::filesystem::path& content, Arguments arguments, std::ostream& /*out*/) {
    NeedArguments(arguments, 1);
    NeedNodeName(arguments[0]);
    // No region index is given here, which selects the node's own bounds; SetRegionBounds passes a
    // number to the same function.
    return SaveAll(SceneNodeAuthoring::SetBounds(content, arguments[0], std::nullopt));
}

int SetRegionBounds(const std::filesystem::path& content, Arguments arguments, std::ostream& /*out*/) {
    NeedArguments(arguments, 2);
    NeedNodeName(arguments[0]);
    return SaveAll(SceneNodeAuthoring::SetBounds(content, arguments[0], ParseInt(arguments[1])));
}

/// Writes a new description of the class `T` with its fields as a new one has them. The file is named relative to
/// the content folder, without ".json", as content refers to it.
template <class T>
int CreateDescription(const std::filesystem::path& content, Arguments arguments, std::ostream& out) {
    NeedArguments(arguments, 1);
    const std::string& name = arguments[0];
    NeedNodeName(name);
    const std::string typeName(Engine::TypeName<T>());
    // Doubled braces stand for single ones in a format string. The result is an object whose one
    // member is "$type", so the fields are left to the defaults of the class.
    const std::string text = fmt::format("{{\n  \"$type\": \"{}\"\n}}\n", typeName);
    const std::filesystem::path path = content / (name + ".json");
    // An existing file is never overwritten. One of the same type is reported as a success, so the
    // command can be repeated, and one that does not parse or has another type is an error.
    if (std::filesystem::exists(path)) {
        std::ifstream stream(path, std::ios::binary);
        std::ostringstream old;
        old << stream.rdbuf();
        const JsonText json = JsonText::Parse(old.str(), name + ".json");
        // Member gives -1 when the root is no object or lacks "$type", so the index has to be
        // tested before At uses it.
        const int type = json.Member(json.Root(), "$type");
        if (type < 0 || json.At(type).scalar != typeName) {
            throw std::runtime_error(
                fmt::format("{}.json: there is already a file there that is no {}", name, typeName));
        }
        out << fmt::format("{}.json is a {} already\n", name, typeName);
        return EXIT_SUCCESS;
    }
    // Folders are not created, so a mistyped folder name ends in this message and not in a new
    // folder.
    if (!std::filesystem::is_directory(path.parent_path())) {
        throw std::runtime_error(fmt::format("{}: there is no such folder", path.parent_path().string()));
    }
    Changes changes;
    changes.Put(path, text);
    changes.Save();
    out << fmt::format("{}.json: a new {}\n", name, typeName);
    return EXIT_SUCCESS;
}

/// The milestones that a resource kind starts with, as its file writes them.
std::string DefaultMilestonesText() {
    std::string text = "[";
    // At the first milestone the text is just "[", one character long, so no comma is written;
    // from the second on it is longer and ", " comes first. No milestones at all would give "[]".
    for (const ResourceCollectionDemo::DropMilestone& milestone :
         ResourceCollectionDemo::ResourceDataSO::DefaultMilestones()) {
        text += fmt::format("{}{{\"healthThreshold\": {}, \"dropCount\": {}}}", text.size() > 1 ? ", " : "",
                            milestone.healthThreshold, milestone.dropCount);
    }
    return text + "]";
}

// Rewrites one member of the file and leaves the rest of its text, with its layout and other
// members, as it was.
int ResetResourceData(const std::filesystem::path& content, Arguments arguments, std::ostream& out) {
    NeedArguments(arguments, 1);
    const std::string& name = arguments[0];
    NeedNodeName(name);
    const std::string typeName(Engine::TypeName<ResourceCollectionDemo::ResourceDataSO>());
    const std::filesystem::path path = content / (name + ".json");
    JsonText json = JsonText::Read(path, name + ".json");
    const int type = json.Member(json.Root(), "$type");
    if (type < 0 || json.At(type).scalar != typeName) {
        throw std::runtime_error(fmt::format("{}.json: it is no {}", name, typeName));
    }
    const std::string milestones = DefaultMilestonesText();
    if (const int list = json.Member(json.Root(), "dropMilestones"); list >= 0) {
        const JsonText::Value& value = json.At(list);
        // The comparison is between texts, not values: a list with the same numbers but other
        // spacing or line breaks is replaced by the one-line form. An equal text adds no edit.
        if (json.Text().substr(value.begin, value.end - value.begin) != milestones) {
            json.Replace(list, milestones);
        }
    } else {
        // The check of "$type" above has already shown that the root is an object, which
        // InsertFirstMember demands.
        json.InsertFirstMember(json.Root(), "dropMilestones", milestones);
    }
    Changes changes;
    if (json.IsEdited()) {
        changes.Put(path, json.Edited());
    }
    // Without an edit `changes` is empty and Save does nothing; the message below is printed
    // either way.
    changes.Save();
    out << fmt::format("{}.json: the drop milestones are {}\n", name, milestones);
    return EXIT_SUCCESS;
}

const std::vector<Command>& Commands() {
    namespace Data = Orvane::AssetProviding::Data;
    // Built once, at the first call, and the same vector is returned from then on. Run relies on
    // this when it compares an iterator from one call with the end from another. The order of the
    // rows is the order in the help.
    static const std::vector<Command> commands = {
        {"set-spawner-ids", "", "gives every active spawner of the scenes a unique positive id",
         SetUniqueIdsForEnemySpawners},
        {"collect-spawners", "",
         "numbers the spawners, then writes the spawner registry anew: one template for each active spawner",
         CollectSpawnerReferences},
        {"count-spawners", "", "says how many templates, bosses and weapon holders the registry has", Count},
        {"find-spawner", "ID", "says the index of the registry's template for a spawner id, -1 when there is none",
         GetIndex},
        {"check-spawners", "", "names each spawner of the scenes, active or not, that the registry lacks",
         AssertHavingEnemyReferences},
        {"set-gate-ids", "", "gives every active gate of the scenes a unique positive id", SetGateIds},
        {"put-bounds-indicator", "NODE",
         fmt::format("puts a new {} over the scene of a scene node, the size of the node's bounds",
                     SceneNodeAuthoring::IndicatorName),
         PutBoundsIndicator},
        {"set-bounds", "NODE", "measures the indicator into the scene node's sceneBounds", SetBounds},
        {"set-region-bounds", "NODE INDEX", "measures the indicator into the bounds of the node's region INDEX",
         SetRegionBounds},
        {"new-provider-service", "FILE",
         fmt::format("creates a description of a provider service ({})",
                     Data::BasicAssetProviderServiceConfig::MenuPath),
         CreateDescription<Data::BasicAssetProviderServiceConfig>},
        {"new-resources-provider", "FILE",
         fmt::format("creates a description of a packed-assets provider ({})",
                     Data::ResourcesAssetProviderConfig::MenuPath),
         CreateDescription<Data::ResourcesAssetProviderConfig>},
        {"new-table-provider", "FILE",
         fmt::format("creates a description of a table-based provider ({})",
                     Data::TableBasedAssetProviderConfig::MenuPath),
         CreateDescription<Data::TableBasedAssetProviderConfig>},
        {"reset-resource-data", "FILE",
         "gives a resource kind of the demo its default drop milestones: one icon at 70 % and 30 % health, three at 0",
         ResetResourceData},
    };
    return commands;
}

void PrintHelp(std::ostream& out) {
    out << "usage: duskar-author [--content DIR] COMMAND [ARGUMENTS]\n\n"
           "Authoring operations on the game's content (by default the content beside the program).\n\n";
    for (const Command& command : Commands()) {
        // The name and its arguments are padded to 30 columns so that the help texts line up. The
        // longest, "set-region-bounds NODE INDEX", takes 28; a longer one would not be cut but
        // would push its help to the right.
        out << fmt::format("  {:<30} {}\n", command.name + (command.arguments.empty() ? "" : " " + command.arguments),
                           command.help);
    }
    out << "\nA FILE or NODE is named inside the content folder without \".json\", as content names it.\n";
}

} // namespace

int AuthoringTool::Run(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
    // Follows Linux's link to the running program and goes up two levels:
    // /games/duskar/bin/duskar-author gives /games/duskar/content. `--content` replaces this
    // default.
    std::filesystem::path content =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    std::size_t at = 0;
    try {
        // Options count only before the command; the first argument without "--" ends the loop,
        // and what follows it belongs to the handler. When `--content` is repeated, the last one
        // holds.
        while (at < arguments.size() && arguments[at].starts_with("--")) {
            if (arguments[at] == "--help") {
                PrintHelp(out);
                return EXIT_SUCCESS;
            }
            if (arguments[at] != "--content") {
                throw UsageError(fmt::format("there is no option {}", arguments[at]));
            }
            if (at + 1 >= arguments.size()) {
                throw UsageError("--content needs a folder");
            }
            content = arguments[at + 1];
            at += 2;
        }
        if (at >= arguments.size()) {
            throw UsageError("no command given");
        }
        // The name has to match in full; abbreviations are not recognised.
        const auto command = std::ranges::find(Commands(), arguments[at], &Command::name);
        if (command == Commands().end()) {
            throw UsageError(fmt::format("there is no command {}", arguments[at]));
        }
        // Checked after the command is found, so a mistyped command is reported as such even when
        // the folder is wrong too.
        if (!std::filesystem::is_directory(content)) {
            throw std::runtime_error(fmt::format("{}: there is no such folder", content.string()));
        }
        // `at` is a valid index here, so `at + 1` is at most the size and a command without
        // arguments gets an empty span.
        return command->run(content, arguments.subspan(at + 1), out);
    } catch (const UsageError& error) {
        // This handler has to stand before the one for std::exception, a base of UsageError; in
        // the other order the hint about the help would not be printed.
        err << "duskar-author: " << error.what() << "\n(duskar-author --help lists the commands)\n";
    } catch (const std::exception& error) {
        err << "duskar-author: " << error.what() << '\n';
    }
    // Both handlers above end here, after their message has gone to `err`.
    return EXIT_FAILURE;
}

} // namespace Duskar::Tools
