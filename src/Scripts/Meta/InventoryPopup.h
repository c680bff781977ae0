#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Foundation/UIManagement/AnimatedPopupWindow/AnimatedPopupWindow.h"
#include "Scripts/Meta/WeaponIconPresenter.h"
#include "Scripts/Meta/WeaponInfoPopup.h"

namespace Telvo::Meta {

/// The owned weapons as a grid of tiles that a damage type may filter, and the hero's combat totals: damage per
/// second, hit points, regeneration, and damage and armor of each damage type. A tap on a tile opens its weapon's page
/// over the inventory, which turns through the tiles that the filter showed at the time.
///
/// The tiles and totals are made when it opens and are not refreshed while it is open.
class InventoryPopup final : public Orvane::UIManagement::AnimatedPopupWindow {
public:
    using WeaponDataController = Duskar::Core::Combat::WeaponDataController;
    using DamageType = Duskar::Configs::DamageType;

    static void DeclareFields(Engine::Fields<InventoryPopup>& fields);

    /// Bound to each filter button with its damage type's number; the selected type again clears the filter.
    void OnFilterButtonClicked(int damageTypeInt);
    void OnInfoClicked();
    void OnMoreStatsButtonClicked();

    /// Summed over the equipped weapons: (the hero's damage of the weapon's type + the weapon's damage) / its
    /// cooldown. A weapon without a cooldown adds nothing, rather than an endless or undefined number.
    static float DamagePerSecond();

private:
    void OnStart() override;
    void BuildIcons();
    void ShowTotals();
    /// Fills `page` with the weapon, and has it turn through the tiles that the filter shows now.
    void OnWeaponPresenterIconClicked(const Engine::Handle<WeaponInfoPopup>& page, const WeaponDataController& weapon);
    void SetupNextWeapon(const Engine::Handle<WeaponInfoPopup>& page,
                         const std::vector<Engine::Handle<WeaponIconPresenter>>& activeIcons, int currentIndex);

    Engine::Handle<Engine::Label> dpsText;
    Engine::Handle<Engine::Label> hpText;
    Engine::Handle<Engine::Label> hpRegenText;
    Engine::Handle<Engine::Label> bloodDamageText;
    Engine::Handle<Engine::Label> wildDamageText;
    Engine::Handle<Engine::Label> astralDamageText;
    Engine::Handle<Engine::Label> bloodArmorText;
    Engine::Handle<Engine::Label> wildArmorText;
    Engine::Handle<Engine::Label> astralArmorText;
    /// Copied once per owned weapon; it lies outside the grid, hidden.
    Engine::Handle<WeaponIconPresenter> weaponIconPresenter;
    Engine::Handle<Engine::Transform> weaponIconsParent;
    /// Image i belongs to damage type i + 1.
    std::vector<Engine::Handle<Engine::Image>> filterBtnImgs;
    Engine::Color filterBtnNormalColor;
    Engine::Color filterBtnSelectedColor;

    DamageType _selectedDamageType = DamageType::Undefined;
    std::vector<Engine::Handle<WeaponIconPresenter>> _icons;
    /// The page opened last from this inventory.
    Engine::Handle<WeaponInfoPopup> _weaponInfoPopup;
};

} // namespace Telvo::Meta
