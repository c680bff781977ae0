#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Core/Combat/IDamageable.h"
#include "Scripts/Core/Combat/StatModifierData.h"

namespace Duskar::Core::Combat {

/// The hit-point bar in the world over anything that takes hits, with an optional badge for its reward. It stays
/// parallel to the view. Its owner redraws it after every change of the hit points.
class HpBarPresenter final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<HpBarPresenter>& fields);

    /// Binds and redraws at once. The bound object must outlive the bar, or be bound again.
    void Setup(IDamageable& damageable);
    void UpdateView();
    /// A weapon id below 1 shows the stat; `weaponLevel` is not shown.
    void SetupRewardPresenter(const StatModifierData& statReward, int weaponId, int weaponLevel);
    /// Hides the badge's icon and text, for an enemy that rewards nothing.
    void HideReward();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Engine::Handle<Engine::Label> hpTxt;
    Engine::Handle<Engine::Image> hbBar;
    Engine::Handle<Engine::Image> rewardIcon;
    Engine::Handle<Engine::Label> rewardValue;

    IDamageable* _damageable = nullptr;
    Engine::Handle<Engine::Transform> _cam;
};

} // namespace Duskar::Core::Combat
