/*
 * Loads and unloads the world's scenes around the player. After `Setup`, `OnUpdate` runs
 * `UpdateStreaming` at intervals; it finds the player's node, lists the scenes required there, and
 * passes that list to `LoadRequired` and then `UnloadUnused`. `_loadedScenes` says what is wanted
 * and `_loadingScenes` what is still on its way. The two may disagree while a load runs, and
 * `LoadAndSettle` reconciles them when it ends.
 */
#include "Scripts/Core/Map/SceneStreamingManagerService.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Base/SceneManagement/SceneManagerUtils.h"

#include <algorithm>
#include <cctype>

namespace Duskar::Core::World {

namespace Log = Engine::Log;
using Engine::NameOf;
using Project::Base::SceneManagerUtils;

namespace {

// Keeps both loading and unloading away from scenes outside the world, including a region target
// left at `Undefined`.
bool IsStreamed(SceneStreamingManagerService::SceneName sceneName) {
    return SceneStreamingManagerService::IsSceneNameValid(NameOf(sceneName));
}

} // namespace

void SceneStreamingManagerService::DeclareFields(Engine::Fields<SceneStreamingManagerService>& fields) {
    fields.Add("player", &SceneStreamingManagerService::player).Add("world", &SceneStreamingManagerService::world);
}

void SceneStreamingManagerService::Setup(SceneName initialScene) {
    // A second pass would subscribe again and record every scene name twice.
    if (_isInitialized) {
        return;
    }
    Engine::Scenes::Loaded().Subscribe(
        *this, [this](const std::string& name) { _actualLoadedSceneNamesFromSceneManager.push_back(name); });
    Engine::Scenes::Unloaded().Subscribe(*this, [this](const std::string& name) {
        auto& names = _actualLoadedSceneNamesFromSceneManager;
        // Removes a single entry, so that other copies of the same scene stay listed.
        if (const auto found = std::ranges::find(names, name); found != names.end()) {
            names.erase(found);
        }
    });
    _isInitialized = true;
    _currentScene = world->FindNode(initialScene);
    // Already loaded, so it is only recorded. If it is a streamed scene, `UnloadUnused` can then
    // let it go once the hero has moved on.
    _loadedScenes.insert(initialScene);
    if (_currentScene == nullptr) {
        // A scene apart from the world, such as the yard: streaming starts once the hero stands in a node.
        Log::Warning("[SceneStreamingManagerService]: the world has no node for {0}", NameOf(initialScene));
        return;
    }
    // `UpdateStreaming` raises this only when the node changes, and the first node is already
    // current, so it is announced here.
    SceneLoaded.Raise(_currentScene->sceneName);
}

SceneStreamingManagerService::SceneName SceneStreamingManagerService::GetContainingSceneName() const {
    if (const SceneNode* node = world->FindContainingScene(player->Position())) {
        return node->sceneName;
    }
    // On a path between two boxes, or just over the edge of one, the hero is still where it was last found.
    return _currentScene != nullptr ? _currentScene->sceneName : SceneName::Undefined;
}

void SceneStreamingManagerService::LoadTempScene(SceneName sceneName) {
    _tempScenes.insert(sceneName);
}

void SceneStreamingManagerService::UnloadTempScene(SceneName sceneName) {
    // Only ends the hold. The scene itself goes at a later look, and stays if the hero's node or a
    // region still requires it.
    _tempScenes.erase(sceneName);
}

bool SceneStreamingManagerService::IsSceneNameValid(std::string_view name) {
    std::string lower(name);
    // `std::tolower` is undefined for negative values, hence the `unsigned char`. "Scene_North"
    // becomes "scene_north" and passes, as the prefix may stand anywhere and in any case.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("scene_") != std::string::npos;
}

void SceneStreamingManagerService::OnUpdate() {
    if (!_isInitialized || Engine::Time::Now() < _nextUpdateTime) {
        return;
    }
    // Counted from now rather than from the missed deadline, so a long frame is not followed by a
    // burst of looks.
    _nextUpdateTime = Engine::Time::Now() + UpdateInterval;
    UpdateStreaming();
}

void SceneStreamingManagerService::UpdateStreaming() {
    const Engine::Vec3 position = player->Position();
    const SceneNode* node = world->FindContainingScene(position);
    // Between nodes nothing changes: loaded scenes stay, and new holds or releases wait until the
    // hero stands in a node again.
    if (node == nullptr) {
        return;
    }
    if (node != _currentScene) {
        Log::Info("[SceneStreamingManagerService]: entering new scene: {0}", NameOf(node->sceneName));
        SceneLoaded.Raise(node->sceneName);
    }
    _currentScene = node;

    // May name a scene twice, for instance when it is both held and asked for by a region.
    // `LoadRequired` records it at the first mention and skips the second.
    std::vector<SceneName> required{node->sceneName};
    required.insert(required.end(), _tempScenes.begin(), _tempScenes.end());
    for (const StreamingRegion& region : node->streamingRegions) {
        if (region.Contains(position)) {
            required.push_back(region.targetScene);
        }
    }
    LoadRequired(required);
    UnloadUnused(required);
    CleanUp();
}

void SceneStreamingManagerService::LoadRequired(const std::vector<SceneName>& required) {
    for (const SceneName sceneName : required) {
        if (_loadedScenes.contains(sceneName) || !IsStreamed(sceneName)) {
            continue;
        }
        // Recorded before the load starts, because `LoadAndSettle` unloads whatever is missing
        // from this set when it finishes.
        _loadedScenes.insert(sceneName);
        // Loaded by other means, such as the testers' panel: streaming takes it over rather than load a second copy.
        if (Engine::Scenes::IsLoaded(NameOf(sceneName))) {
            continue;
        }
        // Wanted again before the load asked for earlier has finished: that load serves.
        if (_loadingScenes.insert(sceneName).second) {
            Run(LoadAndSettle(sceneName));
        }
    }
}

void SceneStreamingManagerService::UnloadUnused(const std::vector<SceneName>& required) {
    // Gathered first, as erasing from the set while walking it would invalidate the iterator.
    std::vector<SceneName> unused;
    std::ranges::copy_if(_loadedScenes, std::back_inserter(unused),
                         [&](SceneName sceneName) { return std::ranges::find(required, sceneName) == required.end(); });
    for (const SceneName sceneName : unused) {
        // Such a scene also keeps its entry, so `IsLoaded` goes on answering true for it.
        if (!IsStreamed(sceneName)) {
            continue;
        }
        _loadedScenes.erase(sceneName);
        // The engine refuses to unload a scene that is still loading; this one goes once it has loaded.
        if (!_loadingScenes.contains(sceneName)) {
            Engine::Scenes::Unload(NameOf(sceneName));
        }
    }
}

void SceneStreamingManagerService::CleanUp() {
    // Acts on every tenth look, about every 2.5 seconds while the hero is inside a node.
    if (++_cleanUpTimer < 10) {
        return;
    }
    _cleanUpTimer = 0;
    // Scenes still loading count as tracked even when no longer wanted, since `LoadAndSettle` will
    // unload those itself.
    const auto isTracked = [&](const std::string& name) {
        const auto named = [&](SceneName sceneName) { return NameOf(sceneName) == name; };
        return std::ranges::any_of(_loadedScenes, named) || std::ranges::any_of(_tempScenes, named) ||
               std::ranges::any_of(_loadingScenes, named);
    };
    // Copied, as an unload may be reported at once.
    const std::vector<std::string> names = _actualLoadedSceneNamesFromSceneManager;
    for (const std::string& name : names) {
        if (!IsSceneNameValid(name)) {
            break;
        }
        if (!isTracked(name)) {
            Log::Info("[SceneStreamingManagerService]: unloading {0}", name);
            Engine::Scenes::Unload(name);
        }
    }
}

Engine::Task<> SceneStreamingManagerService::LoadAndSettle(SceneName sceneName) {
    // An exception must not skip the erase below: a name left in `_loadingScenes` would block
    // every later load of that scene.
    try {
        co_await SceneManagerUtils::LoadScene(sceneName, Engine::LoadMode::Additive, true, 0, {});
    } catch (const std::exception& error) {
        Log::Error("[SceneStreamingManagerService]: {0} did not load: {1}", NameOf(sceneName), error.what());
    }
    _loadingScenes.erase(sceneName);
    // The wish may have changed during the wait. If the hero left, `UnloadUnused` erased the entry
    // but did not unload, so it is done here; if the hero came back, the entry is there again and
    // the scene stays.
    if (!_loadedScenes.contains(sceneName)) {
        Engine::Scenes::Unload(NameOf(sceneName));
    }
}

} // namespace Duskar::Core::World
