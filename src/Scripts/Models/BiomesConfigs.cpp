/*
 * Answers damage questions about an area from a table of rows per scene. Every lookup goes through
 * FactorsOf, which yields an empty range for an unlisted scene, so callers need no separate check.
 * The multiplier query takes the first row of a damage type, while the two list queries filter all
 * rows of the scene.
 */
#include "Scripts/Models/BiomesConfigs.h"

#include <algorithm>

namespace Duskar::Configs {

void BiomesConfigs::BiomeEnemyData::DamageTypeMultFactor::DeclareFields(Engine::Fields<DamageTypeMultFactor>& fields) {
    fields.Add("factorType", &DamageTypeMultFactor::factorType)
        .Add("damageType", &DamageTypeMultFactor::damageType)
        .Add("multiplier", &DamageTypeMultFactor::multiplier);
}

void BiomesConfigs::BiomeEnemyData::DeclareFields(Engine::Fields<BiomeEnemyData>& fields) {
    fields.Add("sceneName", &BiomeEnemyData::sceneName).Add("damageFactors", &BiomeEnemyData::damageFactors);
}

void BiomesConfigs::DeclareFields(Engine::Fields<BiomesConfigs>& fields) {
    fields.Add("biomeNames", &BiomesConfigs::biomeNames).Add("biomesData", &BiomesConfigs::biomesData);
}

// The row's factorType is not consulted, so if one damage type has both a weakness row and an
// armor row, whichever stands first sets the multiplier.
float BiomesConfigs::GetDamageMultiplier(SceneName sceneName, DamageType damageType) const {
    const auto factors = FactorsOf(sceneName);
    const auto factor = std::ranges::find(factors, damageType, &Factor::damageType);
    return factor != factors.end() ? factor->multiplier : 1;
}

std::vector<DamageType> BiomesConfigs::GetEnemiesWeaknesses(SceneName sceneName) const {
    return DamageTypesWhere(sceneName, [](const Factor& factor) {
        return factor.factorType == BiomeEnemyData::FactorType::Weakness && factor.multiplier > 1;
    });
}

std::vector<DamageType> BiomesConfigs::GetEnemiesArmors(SceneName sceneName) const {
    return DamageTypesWhere(sceneName, [](const Factor& factor) {
        // A multiplier of 0 appears in neither list, though GetDamageMultiplier still returns it.
        return factor.factorType == BiomeEnemyData::FactorType::Armor && factor.multiplier > 0 &&
               factor.multiplier <= 1;
    });
}

// The span views the asset's own vector without copying, so it must not be kept across a change to
// biomesData.
std::span<const BiomesConfigs::Factor> BiomesConfigs::FactorsOf(SceneName sceneName) const {
    const auto entry = std::ranges::find(biomesData, sceneName, &BiomeEnemyData::sceneName);
    return entry != biomesData.end() ? std::span(entry->damageFactors) : std::span<const Factor>();
}

// Keeps table order and does not remove duplicates: two matching rows of one type give two
// entries.
std::vector<DamageType> BiomesConfigs::DamageTypesWhere(SceneName sceneName, bool (*isListed)(const Factor&)) const {
    std::vector<DamageType> damageTypes;
    for (const Factor& factor : FactorsOf(sceneName)) {
        if (isListed(factor)) {
            damageTypes.push_back(factor.damageType);
        }
    }
    return damageTypes;
}

} // namespace Duskar::Configs
