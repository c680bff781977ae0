/*
 * Fills the popup with one icon per reward, each a copy of a hidden template placed under a common
 * parent.
 */
#include "Scripts/Meta/ChestOpenedPopup.h"

#include "Engine/Scene/Instantiate.h"

namespace Telvo::Meta {

using Duskar::Core::Combat::StatType;

void ChestOpenedPopup::DeclareFields(Engine::Fields<ChestOpenedPopup>& fields) {
    fields.Inherit<AnimatedPopupWindow>()
        .Add("rewardsParent", &ChestOpenedPopup::rewardsParent)
        .Add("iconPresenter", &ChestOpenedPopup::iconPresenter);
}

void ChestOpenedPopup::Setup(const std::vector<Duskar::Core::Combat::StatModifierData>& rewardStats,
                             const std::vector<WeaponReward>& weaponRewards) {
    // Clears the icons of an earlier call. The template must not be a child of this parent, or it
    // would be destroyed too.
    for (const auto& child : rewardsParent->GetObject().Children()) {
        child->Destroy();
    }
    for (const WeaponReward& reward : weaponRewards) {
        AddIcon().Setup(reward.weaponId, reward.level);
    }
    for (const auto& entry : rewardStats) {
        if (entry.statType != StatType::Undefined) {
            AddIcon().Setup(entry);
        }
    }
}

UiRewardIconPresenter& ChestOpenedPopup::AddIcon() {
    auto& copy = Engine::Instantiate(*iconPresenter, &rewardsParent->GetObject());
    // The copy is hidden like its template, so it has to be switched on.
    copy.GetObject().SetActive(true);
    return copy;
}

} // namespace Telvo::Meta
