#pragma once

#include "Engine/Content/Asset.h"
#include "Scripts/Core/Combat/EnemyState.h"

namespace Duskar::Configs {

/// The spawner registry: the first state of every spawner's enemy in the whole world.
class EnemySpawnersDataModel : public Engine::Asset {
public:
    static void DeclareFields(Engine::Fields<EnemySpawnersDataModel>& fields) {
        fields.Add("spawnerReferences", &EnemySpawnersDataModel::spawnerReferences);
    }

    std::vector<Core::Combat::EnemyState> spawnerReferences;
};

} // namespace Duskar::Configs
