/*
 * Brings the game up. OnCreate keeps the object across scene loads, switches the player off and
 * starts Init, which sets up the app shell and the JSON defaults, registers the services, starts
 * attribution and analytics, and loads the starting scene after a pause. Services come from two
 * places: components that the content supplies through handles, and plain objects made here and
 * owned by _madeServices. Both kinds are given to ServiceLocator as plain pointers, so this object
 * has to outlast their use.
 */
#include "Scripts/Base/GameInitializationManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Device/AppShell.h"
#include "Engine/Device/Telemetry.h"
#include "Scripts/Base/PersistentDataPort/PreferencesPersistentDataService.h"
#include "Scripts/Base/SceneManagement/SceneManagerUtils.h"
#include "Scripts/Base/Services/ActionQueueService.h"
#include "Scripts/Base/Services/Analytics/GeneralAnalyticsDataTrackerService.h"
#include "Scripts/Base/Services/Analytics/ProgressionEventTrackerService.h"
#include "Scripts/Base/Services/BgMusicService.h"
#include "Scripts/Base/Services/CameraShakeService.h"
#include "Scripts/Base/Services/HapticService.h"
#include "Scripts/Base/Services/InventoryService.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Base/Services/TaskExecutorService.h"
#include "Scripts/Base/Services/UiResourceFlyAnimatorService.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Core/Combat/CoreGameParticlesService.h"
#include "Scripts/Core/Combat/Systems/CombatService.h"
#include "Scripts/Core/Combat/Systems/EnemiesStateManagerService.h"
#include "Scripts/Core/Combat/Systems/HpRegeneratorService.h"
#include "Scripts/Core/LightManagement/DayNightCycleService.h"
#include "Scripts/Core/LightManagement/GraphicsService.h"
#include "Scripts/Core/Map/SceneStreamingManagerService.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Utils/Vector3Converter.h"

namespace Telvo::Project::Base {

namespace Log = Engine::Log;

// These are the names under which content fills the handles. _madeServices is left out, as it is
// filled at run time.
void GameInitializationManager::DeclareFields(Engine::Fields<GameInitializationManager>& fields) {
    fields.Add("startingScene", &GameInitializationManager::startingScene)
        .Add("popupManager", &GameInitializationManager::popupManager)
        .Add("graphicsService", &GameInitializationManager::graphicsService)
        .Add("configurationsMaster", &GameInitializationManager::configurationsMaster)
        .Add("uiResourceFlyAnimatorService", &GameInitializationManager::uiResourceFlyAnimatorService)
        .Add("playerController", &GameInitializationManager::playerController)
        .Add("particlesService", &GameInitializationManager::particlesService)
        .Add("cameraShakeService", &GameInitializationManager::cameraShakeService)
        .Add("sceneStreamingManagerService", &GameInitializationManager::sceneStreamingManagerService)
        .Add("bgMusicService", &GameInitializationManager::bgMusicService)
        .Add("taskExecutorService", &GameInitializationManager::taskExecutorService);
}

GameInitializationManager::~GameInitializationManager() {
    // The last first, as each may hold on to those before it.
    while (!_madeServices.empty()) {
        // Popped one by one because the standard does not fix the order in which a vector destroys
        // its elements. ProgressionEventTrackerService, made last, goes first, and
        // PreferencesPersistentDataService goes last.
        _madeServices.pop_back();
    }
}

void GameInitializationManager::OnCreate() {
    GetObject().SurviveSceneLoads();
    // The player is switched off before Init registers any service, and this class does not switch
    // it on again. The handle is used without a check, so content must set it.
    playerController->GetObject().SetActive(false);
    Run(Init());
}

Engine::Task<> GameInitializationManager::Init() {
    Log::Info("[GameInitializationManager]: initializing");
    Engine::Shell().SetRunsInBackground(true);
    Engine::Shell().SetKeepsScreenAwake(true);
    Engine::Shell().SetTargetFrameRate(60);
    // A factory rather than a value: each call builds new settings with a converter of their own.
    // It is set before RegisterServices, so that a service that uses the defaults in its
    // constructor already gets them.
    Engine::JsonSettings::SetDefault(
        [] { return Engine::JsonSettings{.converters = {std::make_shared<Ui::Utils::Vector3Converter>()}}; });
    RegisterServices();

    Log::Info("[GameInitializationManager]: above attribution ");
    Engine::Attribution().SetCustomerUserId(Engine::DeviceIdentifier());
    Log::Info("[GameInitializationManager]: above analytics ");
    Engine::Analytics().Initialize();
    Engine::Attribution().SendEvent("", {});

    // The first suspension point: everything above runs in one go, so all services are registered
    // before the routine first gives up control. The wait is one second.
    co_await Engine::Milliseconds(1000);
    Log::Info("[GameInitializationManager]: initialization done");
    // A Single load replaces the current scene. SurviveSceneLoads in OnCreate is what carries this
    // object, and the services it owns, over to the next one.
    co_await ::Project::Base::SceneManagerUtils::LoadScene(startingScene, Engine::LoadMode::Single, true, 0, {[] {}});
}

// The constructor of T runs before the service is registered, so it cannot look itself up. The
// registered pointer stays valid when the vector grows, because growth moves the unique_ptrs and
// not the services they point to.
template <class T>
void GameInitializationManager::MakeAndRegister() {
    auto service = std::make_unique<T>();
    ServiceLocator::Register(_madeServices.emplace_back(std::move(service)).get());
}

void GameInitializationManager::RegisterServices() {
    // The order is binding: a constructor finds only the services above it, and subscriptions run in this order.
    ServiceLocator::Init();
    // The configurations come first, so every service made below can look them up in its
    // constructor.
    ServiceLocator::Register(configurationsMaster.Get());
    ServiceLocator::Register(sceneStreamingManagerService.Get());
    // Given its asset provider here, although it is registered further down, so it is ready by the
    // time others can find it.
    popupManager->Init(std::make_unique<Telvo::Base::PopupAssetProvider>("Popups/"));
    MakeAndRegister<Modules::PersistentData::PreferencesPersistentDataService>();
    // An example of the order: this constructor can find the persistent data service just above,
    // but not the popup manager, which is registered later.
    MakeAndRegister<::Project::Base::GameSettingsService>();
    ServiceLocator::Register(graphicsService.Get());
    // Placed after the graphics service, which its constructor can therefore find.
    MakeAndRegister<Gameplay::DayNightCycleService>();
    ServiceLocator::Register(popupManager.Get());
    ServiceLocator::Register(uiResourceFlyAnimatorService.Get());
    MakeAndRegister<Gameplay::PlayerStatsService>();
    MakeAndRegister<InventoryService>();
    MakeAndRegister<Telvo::Base::ActionQueueService>();
    MakeAndRegister<Duskar::Core::Combat::HpRegeneratorService>();
    MakeAndRegister<Duskar::Core::Combat::CombatService>();
    MakeAndRegister<WeaponLoadoutService>();
    MakeAndRegister<Duskar::Core::Combat::EnemiesStateManagerService>();
    MakeAndRegister<CoreGame::Utils::HapticService>();
    ServiceLocator::Register(particlesService.Get());
    ServiceLocator::Register(cameraShakeService.Get());
    ServiceLocator::Register(bgMusicService.Get());
    ServiceLocator::Register(taskExecutorService.Get());
    // The two trackers come last: their constructors can find every service above, and on an event
    // they share with those services, what they subscribe while being made runs after the earlier
    // subscriptions.
    MakeAndRegister<Telvo::Project::Base::Analytics::GeneralAnalyticsDataTrackerService>();
    MakeAndRegister<Telvo::Project::Base::Analytics::ProgressionEventTrackerService>();
}

} // namespace Telvo::Project::Base
