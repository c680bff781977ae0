#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Base/Services.h"
#include "Scripts/Core/Map/WorldGraph.h"

#include <set>

namespace Duskar::Core::World {

/// Keeps loaded the area the hero stands in, the areas its streaming regions ask for where the hero stands, and those
/// held on request; it unloads every other area. It also tells the game which area the hero has walked into.
///
/// It lies under the start-up object and waits for the first scene's set-up; from then on it looks again every
/// quarter of a second of game time. A load is never asked for twice while one is under way: an area left before it
/// has finished loading is unloaded once it has, unless the hero has come back for it, so however fast the hero
/// goes to and fro over a border there is only ever one copy of each area.
class SceneStreamingManagerService : public Engine::Component, public Service {
public:
    using SceneName = ::Project::Base::SceneName;

    /// Seconds of game time between two looks.
    static constexpr double UpdateInterval = 0.25;

    static void DeclareFields(Engine::Fields<SceneStreamingManagerService>& fields);

    /// Starts streaming from the scene that has loaded first. Every later call does nothing.
    void Setup(SceneName initialScene);
    /// The area of the first node that holds the hero now; outside them all, the one that held it last.
    SceneName GetContainingSceneName() const;
    /// Keeps the scene loaded wherever the hero goes, from the next look on. Holds are not counted: one release ends
    /// them all.
    void LoadTempScene(SceneName sceneName);
    void UnloadTempScene(SceneName sceneName);
    /// Whether streaming has asked for the scene and has not let it go since.
    bool IsLoaded(SceneName sceneName) const { return _loadedScenes.contains(sceneName); }

    /// Whether streaming loads and unloads scenes of that name: the areas of the world, and not the start-up or the
    /// yard.
    static bool IsSceneNameValid(std::string_view name);

    /// With the scene of the node that the hero has entered, as soon as it is found there, before that scene loads.
    Engine::Event<SceneName> SceneLoaded;

private:
    void OnUpdate() override;
    void UpdateStreaming();
    void LoadRequired(const std::vector<SceneName>& required);
    void UnloadUnused(const std::vector<SceneName>& required);
    /// Unloads what the engine has loaded and streaming does not know of, such as a scene loaded by other means.
    void CleanUp();
    Engine::Task<> LoadAndSettle(SceneName sceneName);

    Engine::Handle<Engine::Transform> player;
    Engine::Handle<WorldGraph> world;

    const SceneNode* _currentScene = nullptr;
    /// Asked for and not let go of since: loading or loaded.
    std::set<SceneName> _loadedScenes;
    std::set<SceneName> _tempScenes;
    /// Whose load is under way, wanted or not. Each has exactly one.
    std::set<SceneName> _loadingScenes;
    double _nextUpdateTime = 0;
    bool _isInitialized = false;
    int _cleanUpTimer = 0;
    /// As the engine reported them since the set-up; a name stands once for each copy.
    std::vector<std::string> _actualLoadedSceneNamesFromSceneManager;
};

} // namespace Duskar::Core::World
