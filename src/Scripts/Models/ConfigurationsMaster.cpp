/*
 * Registers the handles that lead from the root asset to each configuration table.
 */
#include "Scripts/Models/ConfigurationsMaster.h"

#include "Scripts/Models/BiomesConfigs.h"
#include "Scripts/Models/CharacterStatsModel.h"
#include "Scripts/Models/EnemiesConfig.h"
#include "Scripts/Models/EnemySpawnersDataModel.h"
#include "Scripts/Models/GeneralSettings.h"
#include "Scripts/Models/StatsIconsContainer.h"
#include "Scripts/Models/WeaponsConfigsMaster.h"

namespace Telvo::Models {

// The header only forward-declares the table types, so code that reads into a table must include
// that table's own header, as this source does. A new table needs a member there and an entry
// here.
void ConfigurationsMaster::DeclareFields(Engine::Fields<ConfigurationsMaster>& fields) {
    fields.Add("generalSettings", &ConfigurationsMaster::generalSettings)
        .Add("weaponsConfigs", &ConfigurationsMaster::weaponsConfigs)
        .Add("enemiesConfig", &ConfigurationsMaster::enemiesConfig)
        .Add("statsIconsContainer", &ConfigurationsMaster::statsIconsContainer)
        .Add("characterStatsModel", &ConfigurationsMaster::characterStatsModel)
        .Add("spawnersDataModel", &ConfigurationsMaster::spawnersDataModel)
        .Add("biomesConfigs", &ConfigurationsMaster::biomesConfigs);
}

} // namespace Telvo::Models
