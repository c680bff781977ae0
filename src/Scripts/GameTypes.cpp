/*
 * Builds the registry of the classes that the game's content may name. One function creates a
 * local registry, adds the classes one by one as template arguments, grouped by the part of the
 * game they serve, then hands the same object to the InterfaceTypes functions for the interface
 * classes. The finished registry is returned by value, so the caller owns it and nothing is kept
 * here. A class left out still compiles, so the compiler does not point out a forgotten line.
 */
#include "Scripts/GameTypes.h"

#include "DebugOptions/FloatingTextTest.h"
#include "Foundation/AssetProviding/Data/BasicAssetProviderServiceConfig.h"
#include "Foundation/AssetProviding/Data/ResourcesAssetProviderConfig.h"
#include "Foundation/AssetProviding/Data/TableBasedAssetProviderConfig.h"
#include "Foundation/UIManagement/MainWindow.h"
#include "Foundation/UIManagement/Panel.h"
#include "Foundation/UIManagement/PopupWindow.h"
#include "Modules/FloatingJoystick/FloatingJoystickPresenter.h"
#include "Scripts/Base/GameInitializationManager.h"
#include "Scripts/Base/LocalNotificationManager.h"
#include "Scripts/Base/SceneManagement/SceneContextBase.h"
#include "Scripts/Base/Services/Analytics/PlaytimeEventTracker.h"
#include "Scripts/Base/Services/BgMusicService.h"
#include "Scripts/Base/Services/CameraShakeService.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Base/Services/TaskExecutorService.h"
#include "Scripts/Base/Services/UiResourceFlyAnimatorService.h"
#include "Scripts/Core/Combat/AttackerEnemyDetectionTrigger.h"
#include "Scripts/Core/Combat/BloodHuntController.h"
#include "Scripts/Core/Combat/CoreGameParticlesService.h"
#include "Scripts/Core/Combat/EnemySpawnerTimerPresenter.h"
#include "Scripts/Core/Combat/HpBarPresenter.h"
#include "Scripts/Core/Combat/LookAtCameraCanvasPresenterBase.h"
#include "Scripts/Core/Combat/NightTimeChestEnemySpawner.h"
#include "Scripts/Core/Combat/Orbits/OrbitRingRenderer.h"
#include "Scripts/Core/Combat/Orbits/StonePlaceholderOrbitController.h"
#include "Scripts/Core/Combat/PassiveMapEntity.h"
#include "Scripts/Core/Combat/TimeBasedEnemySpawner.h"
#include "Scripts/Core/Combat/Weapons/ClawWeaponSlot.h"
#include "Scripts/Core/Combat/Weapons/FloatingStoneWeaponSlot.h"
#include "Scripts/Core/Combat/Weapons/HitImpactPresenter.h"
#include "Scripts/Core/Combat/Weapons/PlayerWeaponsController.h"
#include "Scripts/Core/LightManagement/GraphicsService.h"
#include "Scripts/Core/LightManagement/ShaderFlash.h"
#include "Scripts/Core/Map/HpPoolPresenter.h"
#include "Scripts/Core/Map/SceneStreamingManagerService.h"
#include "Scripts/Core/PlayerCharacter/Animation/CharacterAnimationEventController.h"
#include "Scripts/Core/PlayerCharacter/DynamicCameraZoomPresenter.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Scripts/Core/PlayerCharacter/PlayerDayNightTransformationEffectPresenter.h"
#include "Scripts/Core/PlayerCharacter/PlayerRespawnManager.h"
#include "Scripts/Core/World/GatePresenter.h"
#include "Scripts/Models/BiomesConfigs.h"
#include "Scripts/Models/CharacterStatsModel.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/EnemiesConfig.h"
#include "Scripts/Models/EnemySpawnersDataModel.h"
#include "Scripts/Models/GeneralSettings.h"
#include "Scripts/Models/StatsIconsContainer.h"
#include "Scripts/Models/WeaponsConfigsMaster.h"
#include "Scripts/Utils/UiButtonImproved.h"

namespace Duskar {

// A new component or asset needs two edits: its header among the includes and an Add line in the
// fitting group. Interface classes go into the matching InterfaceTypes function instead. Each call
// builds a fresh registry and shares no state with an earlier one.
Engine::TypeRegistry GameTypes() {
    Engine::TypeRegistry types;

    // Foundation
    types.Add<Orvane::AssetProviding::Data::BasicAssetProviderServiceConfig>();
    types.Add<Orvane::AssetProviding::Data::ResourcesAssetProviderConfig>();
    types.Add<Orvane::AssetProviding::Data::TableBasedAssetProviderConfig>();
    types.Add<Orvane::UIManagement::MainWindow>();
    types.Add<Orvane::UIManagement::Panel>();
    types.Add<Orvane::UIManagement::PopupWindow>();

    // Framework
    types.Add<Telvo::Project::Base::GameInitializationManager>();
    // The code sits inside namespace Duskar, so a name that does not begin with :: is looked up
    // there first and only then in the global namespace.
    types.Add<Base::SceneManagement::SceneContextBase>();
    types.Add<CoreGame::Utils::CameraShakeService>();
    types.Add<Project::Base::Graphics::ShaderFlash>();
    types.Add<Telvo::Base::PopupManager>();
    types.Add<Telvo::Ui::Utils::UiButtonImproved>();
    // The namespace does not follow the folder: the header is under Scripts/Base/Services, the
    // class in Telvo::Ui::Utils.
    types.Add<Telvo::Ui::Utils::UiResourceFlyAnimatorService>();
    types.Add<Telvo::Meta::TaskExecutorService>();
    // The leading :: starts the lookup in the global namespace. Without it, a namespace Project
    // inside Duskar would be found first and the class would be sought there.
    types.Add<::Project::Base::LocalNotificationManager>();
    // Its header is under DebugOptions, yet no build condition surrounds this line, so it is
    // registered in every build.
    types.Add<FloatingTextTest>();

    // Analytics
    types.Add<Telvo::Project::Base::Analytics::PlaytimeEventTracker>();

    // Tables
    types.Add<Telvo::Models::ConfigurationsMaster>();
    types.Add<Telvo::Configs::GeneralSettings>();
    // Configs means Duskar::Configs here, while GeneralSettings above is in Telvo::Configs. Both
    // namespaces end in the same name, so the Telvo one has to be written out.
    types.Add<Configs::BiomesConfigs>();
    types.Add<Configs::CharacterStatsModel>();
    types.Add<Configs::EnemiesConfig>();
    types.Add<Configs::EnemySpawnersDataModel>();
    types.Add<Configs::StatsIconsContainer>();
    // No include bears this class's name; its declaration arrives through another header of the
    // list. The same holds for LightingPreset below.
    types.Add<Configs::WeaponConfig>();
    types.Add<Configs::WeaponsConfigsMaster>();

    // Day and night
    types.Add<Core::Graphics::GraphicsService>();
    types.Add<Core::Graphics::LightingPreset>();

    // The hero
    types.Add<Telvo::Gameplay::PlayerCharacterPresenter>();
    types.Add<Telvo::Gameplay::PlayerHpView>();
    // Like PlayerHpView above and PlayerAnimationStatePresenter below, this class has no include
    // of its own name, so removing a header that looks unused can break this list.
    types.Add<Telvo::Gameplay::CharacterMovementController>();
    types.Add<Telvo::Gameplay::DynamicCameraZoomPresenter>();
    types.Add<Telvo::Gameplay::Stick::FloatingJoystickPresenter>();
    types.Add<Telvo::Gameplay::PlayerDayNightTransformationEffectPresenter>();
    types.Add<Telvo::Gameplay::Animation::PlayerAnimationStatePresenter>();
    types.Add<Telvo::Gameplay::Animation::CharacterAnimationEventController>();
    types.Add<Telvo::Project::Base::BgMusicService>();
    types.Add<Core::Combat::HpBarPresenter>();
    types.Add<Core::Combat::LookAtCameraCanvasPresenterBase>();
    types.Add<Telvo::Project::Base::PlayerRespawnManager>();

    // The hero's weapons
    types.Add<Core::Combat::PlayerWeaponsController>();
    types.Add<Core::Combat::ClawWeaponSlot>();
    types.Add<Core::Combat::FloatingStoneWeaponSlot>();
    // This class, FloatingStoneTrailPresenter and StonePlaceholderOrbit also come in through
    // headers named after other classes.
    types.Add<Core::Combat::FloatingStonesModelPresenter>();
    types.Add<Core::Combat::FloatingStoneTrailPresenter>();
    types.Add<Core::Combat::HitImpactPresenter>();
    types.Add<Core::Combat::StonePlaceholderOrbit>();
    types.Add<Core::Combat::StonePlaceholderOrbitController>();
    types.Add<Core::Combat::OrbitRingRenderer>();
    // Declared in Telvo::Gameplay although its header lies in the Combat folder, whose other
    // weapon classes here are in Core::Combat.
    types.Add<Telvo::Gameplay::CoreGameParticlesService>();

    // Enemies
    types.Add<Core::Combat::PassiveMapEntity>();
    types.Add<Core::Combat::AttackerEnemyPresenter>();
    types.Add<Core::Combat::AttackerEnemyDetectionTrigger>();
    types.Add<Core::Combat::TimeBasedEnemySpawner>();
    // Added separately from TimeBasedEnemySpawner and NightTimeChestEnemySpawner: each spawner
    // class has its own line, and one does not stand for another.
    types.Add<Core::Combat::NightTimeNormalEnemySpawner>();
    types.Add<Core::Combat::NightTimeChestEnemySpawner>();
    types.Add<Core::Combat::EnemySpawnerTimerPresenter>();

    // The blood hunt
    types.Add<Telvo::Gameplay::BloodHuntController>();
    types.Add<Telvo::Gameplay::BloodHuntEffectPresenter>();
    types.Add<Telvo::Gameplay::BloodTrailMesh>();

    // Gates and healing pools
    types.Add<Core::World::GatePresenter>();
    // This class is in Core::Map, unlike the gate above, which is in Core::World.
    types.Add<Core::Map::HpPoolPresenter>();

    // The world
    types.Add<Core::World::WorldGraph>();
    types.Add<Core::World::SceneNode>();
    // In Core::World although its header is under Core/Map; the folder alone would suggest the
    // wrong namespace.
    types.Add<Core::World::SceneStreamingManagerService>();

    // Interface
    InterfaceTypes::AddHud(types);
    // These functions take the registry by reference and return nothing, so they add to the object
    // built above and must run before it is returned.
    InterfaceTypes::AddMap(types);
    InterfaceTypes::AddInventory(types);
    InterfaceTypes::AddStory(types);
    InterfaceTypes::AddOnboarding(types);

    // The local registry is moved or built in place for the caller, so no reference to a dead
    // local is left behind.
    return types;
}

} // namespace Duskar
