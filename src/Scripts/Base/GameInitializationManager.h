/*
 * Declares the component that boots the game: it refers to the services that content supplies and
 * owns the ones it makes itself. The supplied classes are merely declared ahead, since a handle
 * member does not need their full definition here. This spares whoever includes the header their
 * headers; the source file includes them, as it calls into them.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Base/SceneManagement/SceneName.h"
#include "Scripts/Base/Services.h"

namespace CoreGame::Utils {
class CameraShakeService;
}
namespace Duskar::Core::Graphics {
class GraphicsService;
}
namespace Duskar::Core::World {
class SceneStreamingManagerService;
}
namespace Telvo::Base {
class PopupManager;
}
namespace Telvo::Meta {
class TaskExecutorService;
}
namespace Telvo::Models {
class ConfigurationsMaster;
}
namespace Telvo::Ui::Utils {
class UiResourceFlyAnimatorService;
}
namespace Telvo::Gameplay {
class CoreGameParticlesService;
class PlayerCharacterPresenter;
} // namespace Telvo::Gameplay
namespace Telvo::Project::Base {
class BgMusicService;
}

namespace Telvo::Project::Base {

/// The game's start-up: it registers every service and loads the starting scene.
/// Its object is the only one that survives scene loads, so whatever must last for the run lies below it.
class GameInitializationManager : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<GameInitializationManager>& fields);

    // Written out, as the default would not fix the order in which the services are destroyed.
    ~GameInitializationManager() override;

private:
    void OnCreate() override;
    Engine::Task<> Init();
    void RegisterServices();
    // Its body is in the source file, so it can be used there alone.
    template <class T>
    void MakeAndRegister();

    ::Project::Base::SceneName startingScene = ::Project::Base::SceneName::_ShowCaseLevel;
    Engine::Handle<Telvo::Base::PopupManager> popupManager;
    Engine::Handle<Duskar::Core::Graphics::GraphicsService> graphicsService;
    Engine::Handle<Models::ConfigurationsMaster> configurationsMaster;
    Engine::Handle<Ui::Utils::UiResourceFlyAnimatorService> uiResourceFlyAnimatorService;
    // The one handle here that is not registered as a service; OnCreate uses it to switch the
    // player off.
    Engine::Handle<Gameplay::PlayerCharacterPresenter> playerController;
    Engine::Handle<Telvo::Gameplay::CoreGameParticlesService> particlesService;
    Engine::Handle<CoreGame::Utils::CameraShakeService> cameraShakeService;
    Engine::Handle<Duskar::Core::World::SceneStreamingManagerService> sceneStreamingManagerService;
    Engine::Handle<BgMusicService> bgMusicService;
    Engine::Handle<Meta::TaskExecutorService> taskExecutorService;

    // In the order of making, which the destructor follows backwards. ServiceLocator was given
    // plain pointers to these, so none may be removed while the game runs.
    std::vector<std::unique_ptr<Service>> _madeServices;
};

} // namespace Telvo::Project::Base
