#pragma once

#include "Engine/Content/Sprite.h"
#include "Scripts/Core/Combat/StatModifierData.h"

namespace Duskar::Configs {

/// The icons of stats and damage types. A stat without a row has no icon.
class StatsIconsContainer : public Engine::Asset {
public:
    using Icon = Engine::Handle<Engine::Sprite>;

    struct StatIconData {
        static void DeclareFields(Engine::Fields<StatIconData>& fields);

        Core::Combat::StatType statType = Core::Combat::StatType::Undefined;
        DamageType damageType = DamageType::Undefined;
        Icon icon;
    };

    static void DeclareFields(Engine::Fields<StatsIconsContainer>& fields);

    /// For damage and armor, the row's damage type must match too.
    Icon GetIcon(const Core::Combat::StatModifierData& smd) const;
    Icon GetIcon(Core::Combat::StatType stt) const;
    /// The blood icon stands in for an undefined type.
    Icon GetDamageTypeIcon(DamageType damageType) const;

    Icon bloodGeneralIcon;
    Icon wildGeneralIcon;
    Icon astralGeneralIcon;
    std::vector<StatIconData> statIcons;
};

} // namespace Duskar::Configs
