#pragma once

#include "Engine/Json/JsonReader.h"

namespace Engine {

class Component;
class ContentLibrary;
class SceneObject;

/// Makes the objects that one scene or template file describes, under a parent that is not active.
/// All objects and components come first and their fields last, so a reference may point anywhere in the file.
class TreeBuilder {
public:
    explicit TreeBuilder(ContentLibrary& library) : _library(library) {}

    /// `reservedMember` is one of `description` that the caller has dealt with.
    SceneObject& Add(const JsonReader& description, SceneObject& parent, std::string_view reservedMember = {});
    /// Sets the fields of everything added.
    void Finish();

private:
    SceneObject& PlaceTemplate(const JsonReader& path, SceneObject& parent);
    /// False when `name` is nothing that an object has.
    bool Apply(SceneObject& object, std::string_view name, const JsonReader& value);
    void AddComponents(SceneObject& object, const JsonReader& components);
    void ApplyOverrides(SceneObject& object, const JsonReader& overrides);

    ContentLibrary& _library;
    std::vector<std::pair<Component*, JsonReader>> _unreadFields;
};

} // namespace Engine
