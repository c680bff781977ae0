/*
 * Brings scenes in and takes scenes, objects and components out, at the end of the frame. Requests
 * made during the frame only queue up, in the list of loads or the two lists of doomed things.
 * EndFrame first frees what is doomed, then takes the foremost load one step further. Whoever
 * asked for a load follows it through the shared LoadResult.
 */
#include "Engine/Scene/World.h"

#include "Engine/Audio/SoundManager.h"
#include "Engine/Content/ContentLibrary.h"
#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavMeshWorld.h"

#include <algorithm>

namespace Engine {
namespace {

void Announce(Event<const std::string&>& event, const std::string& sceneName) {
    Log::Guarded("a listener to scenes", [&] { event.Raise(sceneName); });
}

} // namespace

World::World(ContentLibrary& content) : _content(content) {
    _survivors.Root().SetActive(true);
    _freeObjects.Root().SetActive(true);
}

World::~World() {
    for (const PendingLoad& load : _loads) {
        // An additive load joins its tiles a frame before it opens, so a scene that is still
        // pending may already be known to the navigation.
        if (load.scene) {
            NavMeshWorld::SceneClosing(*load.scene);
        }
    }
}

std::shared_ptr<const World::LoadResult> World::BeginLoad(std::string name, LoadMode mode) {
    // An unknown name throws to the caller at once and never takes a place in the queue.
    if (!_content.HasScene(name)) {
        throw std::runtime_error(Format("there is no scene named '{}'", name));
    }
    _loads.push_back({std::move(name), mode, std::make_shared<LoadResult>(), std::nullopt, nullptr, std::nullopt});
    return _loads.back().result;
}

bool World::UnloadLater(std::string_view name) {
    Scene* scene = FindScene(name);
    if (scene != nullptr) {
        scene->Root().Destroy();
    }
    return scene != nullptr;
}

Scene* World::FindScene(std::string_view name) const {
    // Passing over a doomed scene makes a second unload of the same name in one frame return
    // false, unless another scene of that name is loaded.
    const auto found = std::ranges::find_if(
        _scenes, [&](const auto& scene) { return scene->Name() == name && !scene->Root().IsBeingDestroyed(); });
    return found != _scenes.end() ? found->get() : nullptr;
}

std::vector<SceneObject*> World::Roots() {
    std::vector<SceneObject*> roots{&Survivors()};
    for (const auto& scene : _scenes) {
        roots.push_back(&scene->Root());
    }
    roots.push_back(&FreeObjects());
    return roots;
}

bool World::EndFrame() {
    DestroyDoomed();
    return !_loads.empty() && AdvanceFirstLoad();
}

void World::ReportPause(bool paused) {
    for (const Handle<Component>& component : FindComponents<Component>()) {
        // Asked again for each one, since the callback of an earlier component may have switched
        // this one off.
        if (component->IsLive()) {
            component->Call(&Component::OnAppPause, paused);
        }
    }
}

void World::TellAllOfDestruction() {
    // The survivors last: they hold the services that the others may still want.
    std::vector<SceneObject*> roots = Roots();
    std::ranges::reverse(roots);
    for (SceneObject* root : roots) {
        root->TellOfDestruction();
    }
}

void World::DestroyDoomed() {
    // Everything is told before anything is freed, and the callbacks may doom more.
    for (std::size_t objects = 0, components = 0;
         objects < _doomedObjects.size() || components < _doomedComponents.size();) {
        if (components < _doomedComponents.size()) {
            if (Component* component = _doomedComponents[components++].Get()) {
                component->TellOfDestruction();
            }
        } else if (SceneObject* object = _doomedObjects[objects++].Get()) {
            object->TellOfDestruction();
        }
    }

    // Components go while their objects still stand. Taking the list out first means that anything
    // doomed during the freeing waits in the emptied member for the next pass.
    for (const Handle<Component>& component : std::exchange(_doomedComponents, {})) {
        if (component) {
            component->GetObject().Free(*component);
        }
    }
    std::vector<std::string> unloaded;
    for (const Handle<SceneObject>& object : std::exchange(_doomedObjects, {})) {
        // An object with a parent is owned by it, so leaving the parent hands over the ownership
        // and the reset frees the whole subtree. Without a parent it is the root of a scene, and
        // the scene goes with it.
        if (object && object->ParentOrSceneRoot() != nullptr) {
            object->LeaveParent().reset();
        } else if (object) {
            // Copied, because the name dies with the scene and is announced only after everything
            // has been freed.
            unloaded.push_back(object->Name());
            const auto gone =
                std::ranges::find_if(_scenes, [&](const auto& scene) { return &scene->Root() == object.Get(); });
            if (gone != _scenes.end()) {
                NavMeshWorld::SceneClosing(**gone);
                _scenes.erase(gone);
            }
        }
    }
    for (const std::string& name : unloaded) {
        Announce(sceneUnloaded, name);
    }
}

bool World::AdvanceFirstLoad() {
    // This reference holds even when a callback asks for another load, since push_back on a deque
    // does not move its elements.
    PendingLoad& load = _loads.front();
    try {
        // What is still missing tells which step is next. An additive load with baked tiles reads,
        // builds, joins and opens in four frames; a single load needs three.
        if (!load.document) {
            load.document = _content.ReadScene(load.name);
            return false;
        }
        if (!load.scene) {
            load.scene = _content.BuildScene(load.name, *load.document);
            load.navigation = NavMeshWorld::ReadBaked(load.name, _content);
            return false;
        }
        // A frame of its own: a whole area's tiles cost about as much as its objects do. A single load joins them
        // when the scenes that it replaces, which may be this one, are gone.
        if (load.mode == LoadMode::Additive && load.navigation) {
            // The exchange leaves the optional empty, which marks this step as done; after a plain
            // move it would still hold a value and the step would repeat.
            NavMeshWorld::SceneOpening(*load.scene, std::exchange(load.navigation, std::nullopt));
            return false;
        }
        Open(std::move(load.scene), load.mode, std::move(load.navigation));
    } catch (...) {
        load.result->error = std::current_exception();
        // Still set only when the failure came before Open took the scene over.
        if (load.scene) {
            NavMeshWorld::SceneClosing(*load.scene);
        }
    }
    load.result->isDone = true;
    _loads.pop_front();
    return true;
}

void World::Open(std::unique_ptr<Scene> scene, LoadMode mode, std::optional<NavMeshTiles> navigation) {
    if (mode == LoadMode::Single) {
        for (const auto& loaded : _scenes) {
            loaded->Root().Destroy();
        }
        for (const auto& object : FreeObjects().Children()) {
            object->Destroy();
        }
        // Frees the old scenes now, before the new one joins the list, so both are never open
        // together.
        DestroyDoomed();
        Sounds().StopAllButPersistent();
    }
    Scene& opened = *_scenes.emplace_back(std::move(scene));
    // Before anything in it becomes active, so that its objects find their way from the start.
    NavMeshWorld::SceneOpening(opened, std::move(navigation));
    opened.Root().SetActive(true);
    Announce(sceneLoaded, opened.Name());
}

} // namespace Engine
