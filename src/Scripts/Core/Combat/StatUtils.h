#pragma once

#include "Scripts/Core/Combat/StatModifierData.h"

namespace Duskar::Core::Combat {

class StatUtils {
public:
    /// Whether entries of this stat belong to a damage type.
    static constexpr bool DamageTypeRequired(StatType statType) {
        return statType == StatType::Damage || statType == StatType::Armor;
    }
};

} // namespace Duskar::Core::Combat
