#pragma once

#include "Engine/Scene/Scenes.h"
#include "Scripts/Base/SceneManagement/SceneName.h"

namespace Project::Base {

/// The one way in which the game loads a scene.
class SceneManagerUtils {
public:
    using Actions = std::vector<std::function<void()>>;

    /// Loads the scene, starts the set-up of its context, runs the actions and records it as the last scene.
    /// It fails, and goes no further, for an unknown scene, a scene without its context, or an action's error.
    static Engine::Task<> LoadScene(SceneName sceneName, Engine::LoadMode mode = Engine::LoadMode::Single,
                                    bool saveAsLastScene = true, int delayInSeconds = 0,
                                    Actions sceneLoadedActions = {});

    /// Starts loading the recorded scene, or else the one named. A name that is no `SceneName` is logged as an error.
    static void LoadLastSavedScene(const std::string& fallbackSceneName,
                                   Engine::LoadMode mode = Engine::LoadMode::Single, Actions sceneLoadedActions = {});

private:
    static constexpr const char* PKey = "SceneManagerUtils";

    struct PersistentData {
        static void DeclareFields(Engine::Fields<PersistentData>& fields);

        SceneName lastSceneName = SceneName::Undefined;
    };

    /// Loaded at the first use in a launch.
    static PersistentData& Record();
};

} // namespace Project::Base
