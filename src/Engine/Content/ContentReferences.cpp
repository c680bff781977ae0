/*
 * Turns the text of a reference into the object it means. Text that starts with "@" is looked up
 * in the tree around the origin, and other text is loaded as a content file. FindAspect then picks
 * the part that has the wanted type, so naming a scene object is enough to refer to its transform
 * or a component.
 */
#include "Engine/Content/ContentReferences.h"

#include "Engine/Content/ContentLibrary.h"
#include "Engine/Core/Format.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

Object& ContentReferences::Resolve(const JsonReader& reference, const ObjectType& wanted) const {
    const std::string_view text = reference.Text();
    Object& target = text.starts_with('@') ? FindNearest(reference, text.substr(1)) : LoadFile(reference);
    Object* aspect = FindAspect(target, wanted);
    if (aspect == nullptr) {
        reference.Fail(Format("'{}' is no {} and has none", text, wanted.Name()));
    }
    return *aspect;
}

Object& ContentReferences::LoadFile(const JsonReader& reference) const {
    if (!_library.Has(reference.Text())) {
        reference.Fail(Format("'{}' names no content file", reference.Text()));
    }
    return _library.Load(reference.Text());
}

SceneObject& ContentReferences::FindNearest(const JsonReader& reference, std::string_view path) const {
    if (_origin == nullptr) {
        reference.Fail("an asset can't refer to an object of a scene");
    }
    // A lone "@" means the origin itself.
    if (path.empty()) {
        return *_origin;
    }

    // "Popup/Title" is split into the name "Popup" and the rest, "Title", which FindChild looks
    // for below each object of that name.
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // The search starts with the origin's own subtree and widens by one ancestor at a time. The
    // nearest match wins, so the same name farther out does no harm.
    for (SceneObject* scope = _origin; scope != nullptr; scope = scope->ParentOrSceneRoot()) {
        SceneObject* found = nullptr;
        scope->VisitTree([&](SceneObject& object) {
            if (object.Name() != name) {
                return;
            }
            SceneObject* match = slash == std::string_view::npos ? &object : object.FindChild(path.substr(slash + 1));
            // The exchange gives back the earlier match, so a second one within the same scope is
            // reported as ambiguous.
            if (match != nullptr && std::exchange(found, match) != nullptr) {
                reference.Fail(Format("more than one object is named '{}'", path));
            }
        });
        if (found != nullptr) {
            return *found;
        }
    }
    reference.Fail(Format("no object is named '{}'", path));
}

// Tries the object itself, then its transform, then its components. Null means that none fits, or
// that the object is not a scene object and has no parts to try.
Object* FindAspect(Object& object, const ObjectType& wanted) {
    if (wanted.Includes(object)) {
        return &object;
    }
    auto* sceneObject = dynamic_cast<SceneObject*>(&object);
    if (sceneObject == nullptr) {
        return nullptr;
    }
    if (wanted.Includes(sceneObject->GetTransform())) {
        return &sceneObject->GetTransform();
    }
    return sceneObject->GetComponent(wanted);
}

} // namespace Engine
