#include "Scripts/GameTypes.h"

#include "Foundation/AssetProviding/Data/BasicAssetProviderServiceConfig.h"
#include "Foundation/AssetProviding/Data/ResourcesAssetProviderConfig.h"
#include "Foundation/AssetProviding/Data/TableBasedAssetProviderConfig.h"
#include "Scripts/Base/Services/TaskExecutorService.h"
#include "Scripts/Models/BiomesConfigs.h"
#include "Scripts/Models/CharacterStatsModel.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/EnemiesConfig.h"
#include "Scripts/Models/EnemySpawnersDataModel.h"
#include "Scripts/Models/GeneralSettings.h"
#include "Scripts/Models/StatsIconsContainer.h"
#include "Scripts/Models/WeaponsConfigsMaster.h"

namespace Duskar {

Engine::TypeRegistry GameTypes() {
    Engine::TypeRegistry types;

    // Foundation
    types.Add<Orvane::AssetProviding::Data::BasicAssetProviderServiceConfig>();
    types.Add<Orvane::AssetProviding::Data::ResourcesAssetProviderConfig>();
    types.Add<Orvane::AssetProviding::Data::TableBasedAssetProviderConfig>();

    // Framework
    types.Add<Telvo::Meta::TaskExecutorService>();

    // Tables
    types.Add<Telvo::Models::ConfigurationsMaster>();
    types.Add<Telvo::Configs::GeneralSettings>();
    types.Add<Configs::BiomesConfigs>();
    types.Add<Configs::CharacterStatsModel>();
    types.Add<Configs::EnemiesConfig>();
    types.Add<Configs::EnemySpawnersDataModel>();
    types.Add<Configs::StatsIconsContainer>();
    types.Add<Configs::WeaponConfig>();
    types.Add<Configs::WeaponsConfigsMaster>();

    return types;
}

} // namespace Duskar
