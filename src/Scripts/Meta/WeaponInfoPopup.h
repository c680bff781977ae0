#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Foundation/UIManagement/AnimatedPopupWindow/AnimatedPopupWindow.h"
#include "Scripts/Meta/WeaponIconPresenter.h"

#include <functional>

namespace Telvo::Meta {

/// A weapon's page: its picture, name, rarity, damage type, level, cooldown, damage now and at the next level, and
/// the button that equips or unequips it. Opened from the inventory it also turns to the next and previous weapon
/// that the inventory's filter shows; opened from the weapon bar it shows the one weapon.
class WeaponInfoPopup final : public Orvane::UIManagement::AnimatedPopupWindow {
public:
    using WeaponDataController = Duskar::Core::Combat::WeaponDataController;

    static void DeclareFields(Engine::Fields<WeaponInfoPopup>& fields);

    /// May be called again to show another weapon. Without `onNext` the page-turning buttons are hidden.
    void Setup(const WeaponDataController& weaponDataController, std::function<void()> onNext,
               std::function<void()> onPrev);

    void OnNext();
    void OnPrev();
    void OnEquipBtnClicked();

private:
    bool IsEquipped() const;
    void RefreshEquipButton();

    Engine::Handle<WeaponIconPresenter> weaponIconPresenter;
    Engine::Handle<Engine::Label> weaponNameText;
    Engine::Handle<Engine::Label> rarityText;
    Engine::Handle<Engine::Label> damageTypeText;
    /// Both authored texts are formats whose "{0}" takes the level and the cooldown.
    Engine::Handle<Engine::Label> evolveText;
    Engine::Handle<Engine::Label> cooldownText;
    Engine::Handle<Engine::Label> currentDamage;
    Engine::Handle<Engine::Label> nextLevelDamage;
    Engine::Handle<Engine::Label> equipButtonText;
    std::vector<Engine::Handle<Engine::SceneObject>> nextBtns;
    std::vector<Engine::Handle<Engine::Image>> damageTypeIcons;

    /// Kept from the authored labels before the first `Setup` writes over them.
    std::optional<std::string> _evolveFormat;
    std::optional<std::string> _cooldownFormat;
    bool _goingToEquip = true;
    int _weaponId = 0;
    std::function<void()> _onNext;
    std::function<void()> _onPrev;
};

} // namespace Telvo::Meta
