#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

enum class LoadMode {
    /// Replaces all loaded scenes and free objects; only what was marked to survive stays.
    Single,
    Additive,
};

namespace Scenes {

/// Loads content/Scenes/<name>.json over a fixed number of frames, after the loads asked for earlier. The task ends
/// when the scene's components have started; it fails, with nothing changed, for an unknown or faulty scene.
/// The load goes on whether or not anybody awaits it.
Task<> Load(std::string name, LoadMode mode);
/// Destroys the scene at the end of the frame. Refuses, with false, when no scene of that name has finished loading.
bool Unload(std::string_view name);
bool IsLoaded(std::string_view name);

/// Raised with the scene's name, after its creation callbacks.
Event<const std::string&>& Loaded();
/// Raised with the scene's name, after its objects are gone.
Event<const std::string&>& Unloaded();

/// Searches the survivors, then the scenes in the order of their loading, then the free objects, until `visit` returns
/// false. It walks every object, so it is for setting up and not for every frame.
void VisitComponents(const ObjectType& type, Inactive inactive, const std::function<bool(Component&)>& visit);

} // namespace Scenes

/// The first `T` in the loaded scenes. Using the handle when there is none throws an error that names `T`.
template <std::derived_from<Component> T>
Handle<T> FindComponent(Inactive inactive = Inactive::Skip) {
    Handle<T> found;
    Scenes::VisitComponents(ObjectType::Of<T>(), inactive, [&](Component& component) {
        found = static_cast<T&>(component);
        return false;
    });
    return found;
}

template <std::derived_from<Component> T>
std::vector<Handle<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Handle<T>> found;
    Scenes::VisitComponents(ObjectType::Of<T>(), inactive, [&](Component& component) {
        found.emplace_back(static_cast<T&>(component));
        return true;
    });
    return found;
}

} // namespace Engine
