/*
 * Holds the hero's starting stats and two tuning numbers as an asset.
 */
#pragma once

#include "Engine/Content/Asset.h"
#include "Scripts/Core/Combat/StatModifierData.h"

namespace Duskar::Configs {

/// The hero's base data.
class CharacterStatsModel : public Engine::Asset {
public:
    // The field names are plain strings, separate from the members, so renaming a member does not
    // rename the field it is registered under.
    static void DeclareFields(Engine::Fields<CharacterStatsModel>& fields) {
        fields.Add("initialStats", &CharacterStatsModel::initialStats)
            .Add("nightStatsMultiplier", &CharacterStatsModel::nightStatsMultiplier)
            .Add("movementSpeedCap", &CharacterStatsModel::movementSpeedCap);
    }

    /// The stats of a new game.
    std::vector<Core::Combat::StatModifierData> initialStats;
    float nightStatsMultiplier = 3;
    float movementSpeedCap = 12;
};

} // namespace Duskar::Configs
