/*
 * Finds icons for stats and damage types. Stat icons come from a searched list in which the first
 * match wins, while damage type icons come from three dedicated fields.
 */
#include "Scripts/Models/StatsIconsContainer.h"

#include "Scripts/Core/Combat/StatUtils.h"

#include <algorithm>

namespace Duskar::Configs {

using namespace Core::Combat;

void StatsIconsContainer::StatIconData::DeclareFields(Engine::Fields<StatIconData>& fields) {
    fields.Add("statType", &StatIconData::statType)
        .Add("damageType", &StatIconData::damageType)
        .Add("icon", &StatIconData::icon);
}

void StatsIconsContainer::DeclareFields(Engine::Fields<StatsIconsContainer>& fields) {
    fields.Add("bloodGeneralIcon", &StatsIconsContainer::bloodGeneralIcon)
        .Add("wildGeneralIcon", &StatsIconsContainer::wildGeneralIcon)
        .Add("astralGeneralIcon", &StatsIconsContainer::astralGeneralIcon)
        .Add("statIcons", &StatsIconsContainer::statIcons);
}

// A stat that needs a damage type must match on both columns. There is no fallback to a row with
// the stat alone, so a missing pair gives a null icon.
StatsIconsContainer::Icon StatsIconsContainer::GetIcon(const StatModifierData& smd) const {
    if (!StatUtils::DamageTypeRequired(smd.statType)) {
        return GetIcon(smd.statType);
    }
    const auto row = std::ranges::find_if(statIcons, [&](const StatIconData& candidate) {
        return candidate.statType == smd.statType && candidate.damageType == smd.damageType;
    });
    return row != statIcons.end() ? row->icon : nullptr;
}

// Ignores the damage type: for a stat with one row per type, this returns the icon of whichever
// row stands first.
StatsIconsContainer::Icon StatsIconsContainer::GetIcon(StatType stt) const {
    const auto row = std::ranges::find(statIcons, stt, &StatIconData::statType);
    return row != statIcons.end() ? row->icon : nullptr;
}

StatsIconsContainer::Icon StatsIconsContainer::GetDamageTypeIcon(DamageType damageType) const {
    switch (damageType) {
    case DamageType::Astral:
        return astralGeneralIcon;
    case DamageType::Wild:
        return wildGeneralIcon;
    // Blood has no case of its own and is served here, together with Undefined.
    default:
        return bloodGeneralIcon;
    }
}

} // namespace Duskar::Configs
