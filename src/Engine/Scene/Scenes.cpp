/*
 * Passes scene requests on to the World of the current Runtime and keeps no state here.
 */
#include "Engine/Scene/Scenes.h"

#include "Engine/Runtime.h"
#include "Engine/Scene/World.h"

namespace Engine::Scenes {
namespace {

World& CurrentWorld() {
    return Runtime::Current().GetWorld();
}

} // namespace

Task<> Load(std::string name, LoadMode mode) {
    // World drops its queue entry when the load ends, but this shared result outlives it and can
    // still be read after the wait.
    const std::shared_ptr<const World::LoadResult> result = CurrentWorld().BeginLoad(std::move(name), mode);
    co_await Until([&] { return result->isDone; });
    if (result->error) {
        std::rethrow_exception(result->error);
    }
}

bool Unload(std::string_view name) {
    return CurrentWorld().UnloadLater(name);
}

bool IsLoaded(std::string_view name) {
    return CurrentWorld().FindScene(name) != nullptr;
}

Event<const std::string&>& Loaded() {
    return CurrentWorld().sceneLoaded;
}

Event<const std::string&>& Unloaded() {
    return CurrentWorld().sceneUnloaded;
}

void VisitComponents(const ObjectType& type, Inactive inactive, const std::function<bool(Component&)>& visit) {
    for (const SceneObject* root : CurrentWorld().Roots()) {
        // False means that `visit` has seen enough, so the roots after this one are skipped too.
        if (!root->VisitComponents(type, inactive, visit)) {
            return;
        }
    }
}

} // namespace Engine::Scenes
