/*
 * Turns paths into assets and templates, which it keeps, and scene documents into scenes, which it
 * hands over to the caller. Load answers from the known entries, or registers a new one and lets
 * Fill read the file. A reference found in that file can lead back into Load, so loading is
 * recursive, and an entry can be met before it is complete.
 */
#include "Engine/Content/ContentLibrary.h"

#include "Engine/Content/ContentReferences.h"
#include "Engine/Content/TreeBuilder.h"
#include "Engine/Core/Format.h"
#include "Engine/Scene/Scene.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* TypeMember = "$type";

std::string ScenePath(const std::string& name) {
    return "Scenes/" + name;
}

} // namespace

// Owns either an asset or the scene that holds a template's objects; `object` points into
// whichever it is, and is null until that exists. Entries are allocated one by one, so the
// pointers in _entryByPath survive when the vector grows.
struct ContentLibrary::Entry {
    std::string path;
    bool isComplete = false;
    /// The asset, or the root of the template.
    Object* object = nullptr;
    std::unique_ptr<Asset> asset;
    std::unique_ptr<Scene> templateHolder;
};

ContentLibrary::ContentLibrary(ContentSource source) : _source(std::move(source)) {}

ContentLibrary::~ContentLibrary() = default;

bool ContentLibrary::Has(const std::string& path) const {
    if (_entryByPath.contains(path)) {
        return true;
    }
    // One spelling for each file, which also keeps every path inside the folder.
    const fs::path file = FileNameOf(path);
    // "Art/../Art/A.svg" is refused because its normal form is "Art/A.svg". "../A.svg" is already
    // in normal form, so its first part has to be checked separately.
    const bool isPlain =
        file.is_relative() && file.lexically_normal().native() == file.native() && *file.begin() != "..";
    std::error_code ignored;
    return isPlain && fs::is_regular_file(_source.folder / file, ignored);
}

std::vector<std::string> ContentLibrary::List(const std::string& folder) const {
    std::vector<std::string> paths;
    std::error_code noSuchFolder;
    // A missing folder sets the error code and gives an end iterator, so the list comes out empty.
    for (const auto& file : fs::recursive_directory_iterator(_source.folder / folder, noSuchFolder)) {
        fs::path path = file.path().lexically_relative(_source.folder);
        const bool isJson = path.extension() == ".json";
        if (isJson) {
            path.replace_extension();
        }
        // Has also leaves out directories, whatever their extension.
        if ((isJson || IsFileAsset(path)) && Has(path)) {
            paths.push_back(path);
        }
    }
    std::ranges::sort(paths);
    return paths;
}

Object& ContentLibrary::Load(const std::string& path) {
    if (const auto known = _entryByPath.find(path); known != _entryByPath.end()) {
        // A template has no object until its root has been built, so a reference back to it during
        // that time has nothing to return. An asset gets its object before its fields are read,
        // which is why two assets can refer to each other.
        if (known->second->object == nullptr) {
            throw JsonError(Format("{}: a template that it places refers back to it", FileNameOf(path)));
        }
        return *known->second->object;
    }
    if (!Has(path)) {
        throw JsonError(Format("there is no content file {}", FileNameOf(path)));
    }

    // Known before it is filled, so that files may refer to one another.
    const std::size_t earlierEntries = _entries.size();
    Entry& entry = *_entries.emplace_back(std::make_unique<Entry>());
    entry.path = path;
    _entryByPath.emplace(path, &entry);
    try {
        Fill(entry);
    } catch (...) {
        // What was loaded for it may refer back to it.
        for (; _entries.size() > earlierEntries; _entries.pop_back()) {
            // The path belongs to the entry, so it leaves the map before pop_back destroys the
            // entry. If A loads B and then fails, both are forgotten, and a later Load reads them
            // afresh.
            _entryByPath.erase(_entries.back()->path);
        }
        throw;
    }
    // Set after Fill has returned, so IsLoading is true for the whole time that the file's
    // references are being followed.
    entry.isComplete = true;
    return *entry.object;
}

bool ContentLibrary::IsLoading(const std::string& path) const {
    const auto known = _entryByPath.find(path);
    return known != _entryByPath.end() && !known->second->isComplete;
}

bool ContentLibrary::HasScene(const std::string& name) const {
    return Has(ScenePath(name));
}

JsonDocument ContentLibrary::ReadScene(const std::string& name) const {
    return Read(ScenePath(name));
}

std::unique_ptr<Scene> ContentLibrary::BuildScene(const std::string& name, const JsonDocument& document) {
    const JsonReader file(document, _settings);
    if (const JsonReader type = file.Member(TypeMember); type.Text() != "Scene") {
        type.Fail("expected \"Scene\"");
    }
    // The scene's own members don't go through a field list, so unknown ones have to be turned
    // down by hand.
    for (const auto& [member, value] : file.Members()) {
        if (member != TypeMember && member != "objects") {
            value.Fail("a scene has no such field (it has: objects)");
        }
    }
    auto scene = std::make_unique<Scene>(name);
    TreeBuilder builder(*this);
    for (const JsonReader& object : file.Member("objects").Elements()) {
        builder.Add(object, scene->Root());
    }
    builder.Finish();
    return scene;
}

std::string ContentLibrary::ToText(const Asset& asset) const {
    // An asset made in code has no type record, and a file asset such as a picture has no JSON
    // form.
    if (asset._type == nullptr || IsFileAsset(asset._path)) {
        throw std::logic_error("only an asset that was loaded from JSON can be written as JSON");
    }
    JsonDocument document;
    const JsonWriter::ReferenceNamer namer = [this](const Object& object) { return NameReference(object); };
    const JsonWriter writer(document, _settings, &namer);
    writer.BeginObject();
    writer.AddMember(TypeMember).Text(asset._type->name);
    asset._type->Write(writer, asset);
    return document.ToIndentedText();
}

bool ContentLibrary::IsFileAsset(const std::string& path) const {
    return _source.types.FindFileAsset(fs::path(path).extension().native()) != nullptr;
}

std::string ContentLibrary::FileNameOf(const std::string& path) const {
    return IsFileAsset(path) ? path : path + ".json";
}

JsonDocument ContentLibrary::Read(const std::string& path) const {
    std::string name = FileNameOf(path);
    const std::ifstream file(_source.folder / name, std::ios::binary);
    if (!file) {
        throw JsonError(Format("{}: the file can't be read", name));
    }
    std::ostringstream text;
    text << file.rdbuf();
    return JsonDocument::Parse(text.view(), std::move(name));
}

void ContentLibrary::Fill(Entry& entry) {
    // The file itself is not opened here. The asset gets its path, from which it can find its data
    // later, as AudioClip::File does.
    if (const AuthoredType* type = _source.types.FindFileAsset(fs::path(entry.path).extension().native())) {
        CreateAsset(entry, *type);
        return;
    }

    const JsonDocument document = Read(entry.path);
    const JsonReader file(document, _settings);
    const JsonReader typeName = file.Member(TypeMember);
    if (typeName.Text() == "Template") {
        entry.templateHolder = std::make_unique<Scene>(entry.path);
        TreeBuilder builder(*this);
        // "$type" is passed as reserved because it is no field of the object, and the settings
        // reject unknown members.
        entry.object = &builder.Add(file, entry.templateHolder->Root(), TypeMember);
        builder.Finish();
    } else if (const AuthoredType* type = _source.types.FindAsset(typeName.Text())) {
        // Without an origin, a reference that starts with "@" fails: an asset has no objects
        // around it to search.
        const ContentReferences references(*this, nullptr);
        // CreateAsset runs before Read does, so the entry already has its object when the fields
        // are filled.
        type->Read(file.With(references), CreateAsset(entry, *type), TypeMember);
    } else {
        typeName.Fail(Format("'{}' is neither \"Template\" nor a class of asset", typeName.Text()));
    }
}

Asset& ContentLibrary::CreateAsset(Entry& entry, const AuthoredType& type) {
    entry.asset = type.Create<Asset>();
    entry.asset->_path = entry.path;
    entry.asset->_type = &type;
    entry.object = entry.asset.get();
    return *entry.asset;
}

// Gives the path that a reference to this object is written as. A component or transform is named
// through its scene object, which must be the root of a template; a child of the root matches no
// entry and throws. Loading goes the other way, from the root to the wanted part, in FindAspect.
std::string ContentLibrary::NameReference(const Object& object) const {
    const Object* whole = &object;
    if (const auto* component = dynamic_cast<const Component*>(&object)) {
        whole = &component->GetObject();
    } else if (const auto* transform = dynamic_cast<const Transform*>(&object)) {
        whole = &transform->GetObject();
    }
    const auto entry = std::ranges::find(_entries, whole, [](const auto& candidate) { return candidate->object; });
    if (entry == _entries.end()) {
        throw JsonError("an asset can refer only to assets and templates of the content");
    }
    return (*entry)->path;
}

} // namespace Engine
