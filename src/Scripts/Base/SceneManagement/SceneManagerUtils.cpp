/*
 * Loads a scene by its enum name, starts its context's set-up, runs the caller's actions and, if
 * asked, records the scene. LoadLastSavedScene only chooses the scene, from the record or the
 * fallback text, and then goes through LoadScene. Both share one record in memory.
 */
#include "Scripts/Base/SceneManagement/SceneManagerUtils.h"

#include "Engine/Core/LaunchStatic.h"
#include "Engine/Core/Log.h"
#include "Scripts/Base/PersistentDataPort/IPersistentDataService.h"
#include "Scripts/Base/SceneManagement/SceneContextBase.h"

namespace Project::Base {

namespace Log = Engine::Log;
using Duskar::Base::SceneManagement::SceneContextBase;
using Engine::NameOf;
using Telvo::Modules::PersistentData::IPersistentDataService;

namespace {

// Matches the context's own sceneName field, so a scene whose field is not set to its own value is
// not found. The throw ends LoadScene before its actions and its save.
SceneContextBase& ContextOf(SceneName sceneName) {
    for (const auto& context : Engine::FindComponents<SceneContextBase>()) {
        if (context->sceneName == sceneName) {
            return *context;
        }
    }
    throw std::runtime_error(Engine::Format("[SceneManagerUtils]: {} has no active scene context", NameOf(sceneName)));
}

} // namespace

void SceneManagerUtils::PersistentData::DeclareFields(Engine::Fields<PersistentData>& fields) {
    fields.Add("lastSceneName", &PersistentData::lastSceneName);
}

Engine::Task<> SceneManagerUtils::LoadScene(SceneName sceneName, Engine::LoadMode mode, bool saveAsLastScene,
                                            int delayInSeconds, Actions sceneLoadedActions) {
    PersistentData& record = Record();
    if (delayInSeconds > 0) {
        co_await Engine::Delay(std::chrono::seconds(delayInSeconds));
    }
    Log::Info("[SceneManagerUtils]: LoadScene: {0}!", NameOf(sceneName));
    co_await Engine::Scenes::Load(NameOf(sceneName), mode);
    co_await Engine::Milliseconds(100);
    Log::Info("[SceneManagerUtils]: OnSceneLoaded: {0}", NameOf(sceneName));

    // Launched, not awaited: Setup has a wait of its own, so the actions below run before the
    // splash canvas is hidden.
    Engine::Launch(ContextOf(sceneName).Setup(mode == Engine::LoadMode::Single));
    for (const auto& action : sceneLoadedActions) {
        action();
    }
    // Comes last, so that a missing context or a throwing action leaves the earlier record
    // untouched.
    if (saveAsLastScene) {
        record.lastSceneName = sceneName;
        ServiceLocator::Find<IPersistentDataService>().Save(PKey, record);
    }
}

void SceneManagerUtils::LoadLastSavedScene(const std::string& fallbackSceneName, Engine::LoadMode mode,
                                           Actions sceneLoadedActions) {
    // Holds a value at first; only a failed parse of the fallback name can empty it.
    std::optional<SceneName> sceneName = Record().lastSceneName;
    if (sceneName != SceneName::Undefined) {
        Log::Info("[SceneManagerUtils]: loading last saved scene: {0}", NameOf(*sceneName));
    } else {
        Log::Info("[SceneManagerUtils]: loading fallback scene: {0}", fallbackSceneName);
        sceneName = Engine::ParseEnum<SceneName>(fallbackSceneName);
    }
    if (!sceneName) {
        Log::Error("[SceneManagerUtils]: '{0}' is not the name of a scene", fallbackSceneName);
        return;
    }
    // The fallback is recorded too: with nothing saved and "Scene_1" given, Scene_1 is loaded and
    // saved, and the next call takes it from the record.
    Engine::Launch(LoadScene(*sceneName, mode, true, 0, std::move(sceneLoadedActions)));
}

SceneManagerUtils::PersistentData& SceneManagerUtils::Record() {
    struct Loaded {
        Loaded() {
            Log::Info("[SceneManagerUtils]: ctor");
            // Without a readable record the default, Undefined, sends LoadLastSavedScene to its
            // fallback.
            _persistentData =
                ServiceLocator::Find<IPersistentDataService>().TryLoad<PersistentData>(PKey).value_or(PersistentData());
            Log::Info("[SceneManagerUtils]: saved scene name: {0}", NameOf(_persistentData.lastSceneName));
        }
        PersistentData _persistentData;
    };
    return Engine::LaunchStatic<Loaded>()._persistentData;
}

} // namespace Project::Base
