/*
 * Lists the authored fields of a stat entry, and gives the rule for merging two entries and a text
 * form for messages.
 */
#include "Scripts/Core/Combat/StatModifierData.h"

#include "Engine/Core/Format.h"
#include "Scripts/Core/Combat/StatUtils.h"

namespace Duskar::Core::Combat {

void StatModifierData::DeclareFields(Engine::Fields<StatModifierData>& fields) {
    fields.Add("statType", &StatModifierData::statType)
        .Add("value", &StatModifierData::value)
        .Add("valueType", &StatModifierData::valueType)
        .Add("damageType", &StatModifierData::damageType);
}

bool StatModifierData::CanAssign(const StatModifierData& a, const StatModifierData& b) {
    // The damage type is compared only for damage and armor. Two Hp entries match whatever theirs
    // are, while damage entries of two different types stay apart.
    return a.statType == b.statType && (!StatUtils::DamageTypeRequired(a.statType) || a.damageType == b.damageType);
}

std::string StatModifierData::GetPrintable() const {
    return Engine::Format("StatModifierData: statType = {0} | value = {1} | damageType = {2}", Engine::NameOf(statType),
                          value, Engine::NameOf(damageType));
}

} // namespace Duskar::Core::Combat
