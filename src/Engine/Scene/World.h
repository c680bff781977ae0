#pragma once

#include "Engine/Navigation/NavMeshTiles.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Scenes.h"

#include <deque>

namespace Engine {

class ContentLibrary;

/// Owns the loaded scenes, and is the one place where objects are freed and scenes come and go: the end of the frame.
class World {
public:
    struct LoadResult {
        bool isDone = false;
        std::exception_ptr error;
    };

    explicit World(ContentLibrary& content);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Throws when there is no such scene.
    std::shared_ptr<const LoadResult> BeginLoad(std::string name, LoadMode mode);
    bool UnloadLater(std::string_view name);
    /// Null too for one that goes at the end of this frame.
    Scene* FindScene(std::string_view name) const;

    SceneObject& Survivors() { return _survivors.Root(); }
    SceneObject& FreeObjects() { return _freeObjects.Root(); }
    std::vector<SceneObject*> Roots();

    void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }

    /// True when a load has ended.
    bool EndFrame();
    void ReportPause(bool paused);
    /// For quitting: runs every component's last callbacks, and frees nothing.
    void TellAllOfDestruction();

    Event<const std::string&> sceneLoaded;
    Event<const std::string&> sceneUnloaded;

private:
    /// A load takes one step a frame, to spread its cost: read the file, build the objects, join their navigation,
    /// activate them.
    struct PendingLoad {
        std::string name;
        LoadMode mode;
        std::shared_ptr<LoadResult> result;
        std::optional<JsonDocument> document;
        std::unique_ptr<Scene> scene;
        std::optional<NavMeshTiles> navigation;
    };

    void DestroyDoomed();
    bool AdvanceFirstLoad();
    void Open(std::unique_ptr<Scene> scene, LoadMode mode, std::optional<NavMeshTiles> navigation);

    ContentLibrary& _content;
    Scene _survivors{""};
    Scene _freeObjects{""};
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::deque<PendingLoad> _loads;
    std::vector<Handle<SceneObject>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
};

} // namespace Engine
