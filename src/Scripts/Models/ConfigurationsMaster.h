#pragma once

#include "Engine/Content/Asset.h"
#include "Scripts/Base/Services.h"

namespace Telvo::Configs {
class GeneralSettings;
}

namespace Duskar::Configs {
class BiomesConfigs;
class CharacterStatsModel;
class EnemiesConfig;
class EnemySpawnersDataModel;
class StatsIconsContainer;
class WeaponsConfigsMaster;
} // namespace Duskar::Configs

namespace Telvo::Models {

/// The root of all balance and presentation tables, and the first service. The game only reads them.
class ConfigurationsMaster : public Engine::Asset, public Service {
public:
    static void DeclareFields(Engine::Fields<ConfigurationsMaster>& fields);

    Engine::Handle<Configs::GeneralSettings> generalSettings;
    Engine::Handle<Duskar::Configs::WeaponsConfigsMaster> weaponsConfigs;
    Engine::Handle<Duskar::Configs::EnemiesConfig> enemiesConfig;
    Engine::Handle<Duskar::Configs::StatsIconsContainer> statsIconsContainer;
    Engine::Handle<Duskar::Configs::CharacterStatsModel> characterStatsModel;
    Engine::Handle<Duskar::Configs::EnemySpawnersDataModel> spawnersDataModel;
    Engine::Handle<Duskar::Configs::BiomesConfigs> biomesConfigs;
};

} // namespace Telvo::Models
