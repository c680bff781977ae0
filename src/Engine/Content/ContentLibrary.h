#pragma once

#include "Engine/Content/TypeRegistry.h"

#include <filesystem>

namespace Engine {

class Scene;
class SceneObject;

/// Where an app's content lies, and which classes it may name.
struct ContentSource {
    std::filesystem::path folder;
    /// What the build has made of it: pictures, sounds and fonts.
    std::filesystem::path generatedFolder;
    TypeRegistry types;
};

/// Reads the content folder, and keeps the assets and templates that it has read for the rest of the launch.
///
/// A JSON file says what it is in "$type": "Scene", "Template", or the class of an asset. A reference is either the
/// path of a file (without ".json") or "@" and the name of an object in the same file; docs/authoring.md has the rest.
/// Faulty content throws a `JsonError` that names the file and the place, and leaves nothing half loaded.
class ContentLibrary {
public:
    explicit ContentLibrary(ContentSource source);
    ~ContentLibrary();
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;

    /// False too for a path that would lead out of the content folder.
    bool Has(const std::string& path) const;
    /// The paths of all assets and templates in a folder and below it, sorted.
    std::vector<std::string> List(const std::string& folder) const;
    /// The asset, or the root object of the template. A template's objects are never active; make copies of them.
    Object& Load(const std::string& path);
    /// Whether the file is being read further up the stack, and so is not complete yet.
    bool IsLoading(const std::string& path) const;

    bool HasScene(const std::string& name) const;
    JsonDocument ReadScene(const std::string& name) const;
    /// The scene's objects with all fields set, none of them active yet.
    std::unique_ptr<Scene> BuildScene(const std::string& name, const JsonDocument& document);

    /// The text of a file that would load as this asset.
    std::string ToText(const Asset& asset) const;

    std::filesystem::path GeneratedFile(const std::string& name) const { return _source.generatedFolder / name; }
    const TypeRegistry& Types() const { return _source.types; }

private:
    struct Entry;

    bool IsFileAsset(const std::string& path) const;
    std::string FileNameOf(const std::string& path) const;
    JsonDocument Read(const std::string& path) const;
    void Fill(Entry& entry);
    Asset& CreateAsset(Entry& entry, const AuthoredType& type);
    std::string NameReference(const Object& object) const;

    ContentSource _source;
    JsonSettings _settings{.rejectsUnknownMembers = true, .writesEnumsByName = true, .converters = {}};
    /// In the order in which their loading began.
    std::vector<std::unique_ptr<Entry>> _entries;
    std::map<std::string, Entry*> _entryByPath;
};

} // namespace Engine
