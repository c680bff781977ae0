/*
 * Walks the JSON of the scene files in a folder and records each component whose class name the
 * caller's predicate accepts, together with the value indices needed to renumber it later. The
 * constructor reads the files and `Scan` descends through their objects. `SetId` then gathers
 * edits in the matching `JsonText`, from which the caller takes the new text. One file index
 * serves the paths, the texts and the records, so their order must not change after construction.
 */
#include "Tools/Authoring/SceneSources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Duskar::Tools {

SceneSources::SceneSources(const std::filesystem::path& content,
                           const std::function<bool(const std::string&)>& isNumbered, const std::string& idMember)
    : _idMember(idMember) {
    const std::filesystem::path folder = content / "Scenes";
    if (!std::filesystem::is_directory(folder)) {
        throw std::runtime_error(folder.string() + ": there is no such folder");
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") {
            _paths.push_back(entry.path());
        }
    }
    // A directory is listed in no guaranteed order. Sorting makes the file indices and the order
    // of the records the same on every run.
    std::ranges::sort(_paths);
    for (std::size_t file = 0; file < _paths.size(); ++file) {
        _files.push_back(JsonText::Read(_paths[file], "Scenes/" + _paths[file].filename().string()));
        const JsonText& json = _files.back();
        const int objects = json.Member(json.Root(), "objects");
        if (objects < 0 || json.At(objects).kind != JsonText::Kind::List) {
            throw std::runtime_error(json.Name() + ": a scene should have a list of \"objects\"");
        }
        std::vector<std::string> path;
        Scan(file, objects, path, true, isNumbered, idMember);
    }
}

void SceneSources::Scan(std::size_t file, int list, std::vector<std::string>& path, bool active,
                        const std::function<bool(const std::string&)>& isNumbered, const std::string& idMember) {
    // This reference holds through the recursion because `_files` grows only between scans.
    const JsonText& json = _files[file];
    // Counts start afresh for each list of siblings: Crate, Crate, Door become "Crate#0",
    // "Crate#1", "Door#0".
    std::map<std::string, int> seenNames;
    for (const int object : json.At(list).children) {
        if (json.At(object).kind != JsonText::Kind::Object) {
            throw std::runtime_error(json.Place(object) + "an object should be here");
        }
        const int nameMember = json.Member(object, "name");
        const std::string name = nameMember >= 0 ? json.At(nameMember).scalar : "";
        const int activeMember = json.Member(object, "active");
        // An inactive parent makes everything below it inactive, whatever the children say
        // themselves.
        const bool isActive = active && (activeMember < 0 || json.At(activeMember).boolean);
        path.push_back(Step(name, seenNames[name]++));

        const int components = json.Member(object, "components");
        if (components >= 0) {
            const JsonText::Value& value = json.At(components);
            for (std::size_t i = 0; i < value.names.size(); ++i) {
                if (!isNumbered(value.names[i])) {
                    continue;
                }
                Numbered numbered;
                numbered.file = file;
                numbered.scene = _paths[file].stem().string();
                numbered.path = path;
                numbered.objectName = name;
                numbered.typeName = value.names[i];
                numbered.component = value.children[i];
                numbered.idMember = json.Member(numbered.component, idMember);
                if (json.At(numbered.component).kind != JsonText::Kind::Object) {
                    throw std::runtime_error(json.Place(numbered.component) + "an object should be here");
                }
                // A missing id reads as 0, while one that is not a whole number throws.
                numbered.id = numbered.idMember >= 0 ? static_cast<int>(json.WholeNumber(numbered.idMember)) : 0;
                numbered.active = isActive;
                _numbered.push_back(std::move(numbered));
            }
        }
        const int children = json.Member(object, "children");
        if (children >= 0) {
            Scan(file, children, path, isActive, isNumbered, idMember);
        }
        // `path` is shared by the whole walk, so each object takes its step off again before the
        // next sibling.
        path.pop_back();
    }
}

// Give a component a new id at most once before the text is taken: the edits are only gathered,
// and a second one at the same place would overlap the first.
void SceneSources::SetId(Numbered& numbered, int id) {
    if (numbered.id == id) {
        return;
    }
    JsonText& json = _files[numbered.file];
    if (numbered.idMember >= 0) {
        json.Replace(numbered.idMember, std::to_string(id));
    } else {
        json.InsertFirstMember(numbered.component, _idMember, std::to_string(id));
    }
    // The record is kept in step because later readers take the id from it and not from the text.
    numbered.id = id;
}

} // namespace Duskar::Tools
