#pragma once

#include "Scripts/Core/Combat/StatModifierData.h"

namespace Telvo::Meta {

/// An authored row that ties one stat, of one damage type where it has one, to the thing that shows it.
template <class T>
struct StatTypeWithDamageAndRef {
    static void DeclareFields(Engine::Fields<StatTypeWithDamageAndRef>& fields) {
        fields.Add("statType", &StatTypeWithDamageAndRef::statType)
            .Add("damageType", &StatTypeWithDamageAndRef::damageType)
            .Add("thing", &StatTypeWithDamageAndRef::thing);
    }

    Duskar::Core::Combat::StatType statType = Duskar::Core::Combat::StatType::Undefined;
    /// Undefined for the stats that have no damage type.
    Duskar::Configs::DamageType damageType = Duskar::Configs::DamageType::Undefined;
    Engine::Handle<T> thing;
};

} // namespace Telvo::Meta
