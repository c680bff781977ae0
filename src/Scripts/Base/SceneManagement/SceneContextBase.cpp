/*
 * Turns a loaded scene into a playable one in a fixed order: hero, mini-map, a short wait, splash
 * canvas off, then streaming, music and the respawn position.
 */
#include "Scripts/Base/SceneManagement/SceneContextBase.h"

#include "Engine/Scene/Scenes.h"
#include "Scripts/Base/Services/BgMusicService.h"
#include "Scripts/Core/Map/SceneStreamingManagerService.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Scripts/Core/PlayerCharacter/PlayerRespawnManager.h"
#include "Scripts/UI/MiniMapPresenter.h"
#include "Scripts/UI/SplashCanvasPresenter.h"

namespace Duskar::Base::SceneManagement {

void SceneContextBase::DeclareFields(Engine::Fields<SceneContextBase>& fields) {
    fields.Add("sceneName", &SceneContextBase::sceneName).Add("spawnPoint", &SceneContextBase::spawnPoint);
}

Engine::Task<> SceneContextBase::Setup(bool spawnPlayer) {
    if (spawnPlayer) {
        // The search includes inactive objects because the hero may still be switched off; it is
        // switched on before Spawn is called.
        const auto hero = Engine::FindComponent<Telvo::Gameplay::PlayerCharacterPresenter>(Engine::Inactive::Include);
        hero->GetObject().SetActive(true);
        hero->Spawn(spawnPoint->Position());
    }
    // Before streaming starts, so that the mini-map hears of the first area.
    Engine::FindComponent<UI::MiniMapPresenter>()->Setup();
    co_await Engine::Milliseconds(100);
    Engine::FindComponent<UI::SplashCanvasPresenter>(Engine::Inactive::Include)->GetObject().SetActive(false);
    ServiceLocator::Find<Core::World::SceneStreamingManagerService>().Setup(sceneName);
    ServiceLocator::Find<Telvo::Project::Base::BgMusicService>().Initial();
    // Not tied to spawnPlayer: a scene added beside others also hands over its own point, and
    // later deaths lead there.
    Engine::FindComponent<Telvo::Project::Base::PlayerRespawnManager>()->SetSpawnPosition(spawnPoint->Position());
}

} // namespace Duskar::Base::SceneManagement
