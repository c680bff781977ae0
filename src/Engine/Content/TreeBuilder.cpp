/*
 * Turns JSON descriptions into scene objects in two passes. Add makes an object, or places a copy
 * of a template, and sends each member through Apply, which comes back to Add for children and to
 * itself for overrides. Components are made on the way, but their fields only queue up in
 * `_unreadFields`. Finish reads that queue, so it has to run after the last Add and while the
 * queued components still exist.
 */
#include "Engine/Content/TreeBuilder.h"

#include "Engine/Content/ContentLibrary.h"
#include "Engine/Content/ContentReferences.h"
#include "Engine/Core/Format.h"
#include "Engine/Physics/Layers.h"
#include "Engine/Scene/Instantiate.h"

namespace Engine {
namespace {

[[noreturn]] void FailAsUnknown(const JsonReader& value) {
    value.Fail("an object has no such field (it has: name, template, active, tag, layer, position, rotation, scale, "
               "components, children, overrides)");
}

} // namespace

SceneObject& TreeBuilder::Add(const JsonReader& description, SceneObject& parent, std::string_view reservedMember) {
    const auto templatePath = description.FindMember("template");
    SceneObject& object = templatePath ? PlaceTemplate(*templatePath, parent)
                                       : SceneObject::Create(description.Member("name").Text(), &parent);
    for (const auto& [name, value] : description.Members()) {
        // An empty `reservedMember` means none is reserved. The test for an empty name keeps a
        // member called "" from matching it and being skipped in silence; it goes to Apply and is
        // refused.
        if (name != "template" && (name.empty() || name != reservedMember) && !Apply(object, name, value)) {
            FailAsUnknown(value);
        }
    }
    return object;
}

void TreeBuilder::Finish() {
    // The queue is emptied before the first read, so no entry is read twice, even if a read throws
    // and Finish is called again.
    for (const auto& [component, fields] : std::exchange(_unreadFields, {})) {
        // References start their search at the component's own object, so "@" in its fields means
        // that object.
        const ContentReferences references(_library, &component->GetObject());
        component->Type().Read(fields.With(references), *component, "enabled");
        // Handled after the other fields, wherever it stands in the file, so that SetEnabled meets
        // a component whose fields are set.
        if (const auto enabled = fields.FindMember("enabled")) {
            component->SetEnabled(enabled->Bool());
        }
    }
}

SceneObject& TreeBuilder::PlaceTemplate(const JsonReader& path, SceneObject& parent) {
    // Stops endless recursion: if A places B and B places A, then A is still loading when B asks
    // for it, and the error names the path.
    if (_library.IsLoading(path.Text())) {
        path.Fail(Format("'{}' is placed by something that it needs itself", path.Text()));
    }
    const ContentReferences references(_library, nullptr);
    return Instantiate(static_cast<SceneObject&>(references.Resolve(path, ObjectType::Of<SceneObject>())), &parent);
}

// Members take effect in the order in which they are read. "overrides" can therefore reach a child
// that "children" adds only when "children" comes first.
bool TreeBuilder::Apply(SceneObject& object, std::string_view name, const JsonReader& value) {
    Transform& transform = object.GetTransform();
    if (name == "name") {
        object.SetName(value.Text());
    } else if (name == "active") {
        object.SetActive(value.Bool());
    } else if (name == "tag") {
        object.SetTag(value.Text());
    } else if (name == "layer") {
        try {
            object.SetLayer(Layers::FromName(value.Text()));
        } catch (const std::invalid_argument& error) {
            value.Fail(error.what());
        }
    } else if (name == "position") {
        transform.SetLocalPosition(value.As<Vec3>());
    } else if (name == "rotation") {
        transform.SetLocalRotation(FromEuler(value.As<Vec3>()));
    } else if (name == "scale") {
        // A single number scales all axes alike: 2 stands for (2, 2, 2).
        transform.SetLocalScale(value.IsNumber() ? Vec3(value.Number()) : value.As<Vec3>());
    } else if (name == "components") {
        AddComponents(object, value);
    } else if (name == "children") {
        for (const JsonReader& child : value.Elements()) {
            Add(child, object);
        }
    } else if (name == "overrides") {
        ApplyOverrides(object, value);
    } else {
        return false;
    }
    return true;
}

void TreeBuilder::AddComponents(SceneObject& object, const JsonReader& components) {
    for (const auto& [typeName, fields] : components.Members()) {
        const AuthoredType* type = _library.Types().FindComponent(typeName);
        if (type == nullptr) {
            fields.Fail("there is no such class of component");
        }
        // One that came with the template is not added again; the fields given here override its own.
        Component* component = nullptr;
        for (const auto& existing : object.Components()) {
            // Only the exact class matches, not one derived from it. If the object has several,
            // the last is taken.
            if (&existing->Type() == type) {
                component = existing.get();
            }
        }
        // Queued rather than read, since a field may refer to an object that is yet to be made.
        _unreadFields.emplace_back(component != nullptr ? component : &object.AddComponent(*type), fields);
    }
}

void TreeBuilder::ApplyOverrides(SceneObject& object, const JsonReader& overrides) {
    for (const auto& [path, changes] : overrides.Members()) {
        SceneObject* child = object.FindChild(path);
        if (child == nullptr) {
            changes.Fail(Format("'{}' has no such child", object.Name()));
        }
        for (const auto& [name, value] : changes.Members()) {
            // Apply is called directly, so "template" is refused here, while "components",
            // "children" and further "overrides" work relative to the child.
            if (!Apply(*child, name, value)) {
                FailAsUnknown(value);
            }
        }
    }
}

} // namespace Engine
