#include "Scripts/Base/SceneManagement/SceneContextBase.h"

#include "Engine/Scene/Scenes.h"
#include "Scripts/UI/SplashCanvasPresenter.h"

namespace Duskar::Base::SceneManagement {

void SceneContextBase::DeclareFields(Engine::Fields<SceneContextBase>& fields) {
    fields.Add("sceneName", &SceneContextBase::sceneName).Add("spawnPoint", &SceneContextBase::spawnPoint);
}

Engine::Task<> SceneContextBase::Setup(bool /*spawnPlayer*/) {
    co_await Engine::Milliseconds(100);
    Engine::FindComponent<UI::SplashCanvasPresenter>(Engine::Inactive::Include)->GetObject().SetActive(false);
}

} // namespace Duskar::Base::SceneManagement
