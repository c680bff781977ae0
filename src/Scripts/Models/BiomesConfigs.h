#pragma once

#include "Engine/Content/Asset.h"
#include "Scripts/Base/SceneManagement/SceneName.h"
#include "Scripts/Models/DamageType.h"

#include <map>

namespace Duskar::Configs {

/// For each area: its name, and how much damage of each type its enemies take. The first entry of a scene counts.
class BiomesConfigs : public Engine::Asset {
public:
    using SceneName = ::Project::Base::SceneName;

    struct BiomeEnemyData {
        /// A label for the lists that the player sees; the multiplier applies whichever it is.
        enum class FactorType { Weakness = 0, Armor = 1 };

        struct DamageTypeMultFactor {
            static void DeclareFields(Engine::Fields<DamageTypeMultFactor>& fields);

            FactorType factorType = FactorType::Weakness;
            DamageType damageType = DamageType::Undefined;
            float multiplier = 1;
        };

        static void DeclareFields(Engine::Fields<BiomeEnemyData>& fields);

        SceneName sceneName = SceneName::Undefined;
        std::vector<DamageTypeMultFactor> damageFactors;
    };

    static void DeclareFields(Engine::Fields<BiomesConfigs>& fields);

    /// 1 where the table says nothing.
    float GetDamageMultiplier(SceneName sceneName, DamageType damageType) const;
    /// The weaknesses whose multiplier is above 1.
    std::vector<DamageType> GetEnemiesWeaknesses(SceneName sceneName) const;
    /// The armors whose multiplier is above 0 and at most 1.
    std::vector<DamageType> GetEnemiesArmors(SceneName sceneName) const;

    std::map<SceneName, std::string> biomeNames;
    std::vector<BiomeEnemyData> biomesData;

private:
    using Factor = BiomeEnemyData::DamageTypeMultFactor;

    std::span<const Factor> FactorsOf(SceneName sceneName) const;
    std::vector<DamageType> DamageTypesWhere(SceneName sceneName, bool (*isListed)(const Factor&)) const;
};

} // namespace Duskar::Configs
