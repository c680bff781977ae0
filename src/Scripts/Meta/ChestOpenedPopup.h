#pragma once

#include "Foundation/UIManagement/AnimatedPopupWindow/AnimatedPopupWindow.h"
#include "Scripts/Core/Combat/StatModifierData.h"
#include "Scripts/Meta/UiRewardIconPresenter.h"

namespace Telvo::Meta {

/// Lists what an opened night chest gave: first its weapons with their levels, then its stats. Only the player closes
/// it.
class ChestOpenedPopup final : public Orvane::UIManagement::AnimatedPopupWindow {
public:
    struct WeaponReward {
        int weaponId = 0;
        int level = 0;
    };

    static void DeclareFields(Engine::Fields<ChestOpenedPopup>& fields);

    /// Replaces the list. Stat entries without a stat type are left out.
    void Setup(const std::vector<Duskar::Core::Combat::StatModifierData>& rewardStats,
               const std::vector<WeaponReward>& weaponRewards);

private:
    UiRewardIconPresenter& AddIcon();

    Engine::Handle<Engine::Transform> rewardsParent;
    /// Copied once for each reward; the original stays where it is authored, hidden.
    Engine::Handle<UiRewardIconPresenter> iconPresenter;
};

} // namespace Telvo::Meta
