/*
 * Builds a tile for each unlocked weapon and prints the hero's totals once, when the popup starts.
 * The filter then only switches existing tiles on and off, and their active state later decides
 * which weapons a page can turn through. A click opens a weapon page and binds its next and
 * previous actions to a snapshot of the visible tiles. Each turn refills the same page and binds
 * it afresh, so SetupNextWeapon and OnWeaponPresenterIconClicked call each other, one round per
 * press.
 */
#include "Scripts/Meta/InventoryPopup.h"

#include "Engine/Scene/Instantiate.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Scripts/Meta/PlayerStatsPopup.h"
#include "Scripts/Meta/WeaponsTypeAndLoreIntroPopup.h"
#include "Scripts/Utils/TextLabelUtils.h"

#include <algorithm>

namespace Telvo::Meta {

using Duskar::Core::Combat::StatType;
using Project::Base::WeaponLoadoutService;
using Telvo::Gameplay::PlayerStatsService;
using Ui::Utils::TextLabelUtils;

void InventoryPopup::DeclareFields(Engine::Fields<InventoryPopup>& fields) {
    fields.Inherit<AnimatedPopupWindow>()
        .Add("dpsText", &InventoryPopup::dpsText)
        .Add("hpText", &InventoryPopup::hpText)
        .Add("hpRegenText", &InventoryPopup::hpRegenText)
        .Add("bloodDamageText", &InventoryPopup::bloodDamageText)
        .Add("wildDamageText", &InventoryPopup::wildDamageText)
        .Add("astralDamageText", &InventoryPopup::astralDamageText)
        .Add("bloodArmorText", &InventoryPopup::bloodArmorText)
        .Add("wildArmorText", &InventoryPopup::wildArmorText)
        .Add("astralArmorText", &InventoryPopup::astralArmorText)
        .Add("weaponIconPresenter", &InventoryPopup::weaponIconPresenter)
        .Add("weaponIconsParent", &InventoryPopup::weaponIconsParent)
        .Add("filterBtnImgs", &InventoryPopup::filterBtnImgs)
        .Add("filterBtnNormalColor", &InventoryPopup::filterBtnNormalColor)
        .Add("filterBtnSelectedColor", &InventoryPopup::filterBtnSelectedColor)
        .Operation("OnFilterButtonClicked", &InventoryPopup::OnFilterButtonClicked)
        .Operation("OnInfoClicked", &InventoryPopup::OnInfoClicked)
        .Operation("OnMoreStatsButtonClicked", &InventoryPopup::OnMoreStatsButtonClicked);
}

void InventoryPopup::OnStart() {
    BuildIcons();
    ShowTotals();
}

void InventoryPopup::BuildIcons() {
    const auto& loadout = ServiceLocator::Find<WeaponLoadoutService>();
    // Whatever already lies under the parent is removed first, so the grid ends up with just the
    // tiles made below, and _icons matches them one for one.
    for (const auto& child : weaponIconsParent->GetObject().Children()) {
        child->Destroy();
    }
    _icons.clear();
    const Engine::Handle<InventoryPopup> self(this);
    for (const auto& weapon : loadout.UnlockedWeapons()) {
        auto& icon = Engine::Instantiate(*weaponIconPresenter, &weaponIconsParent->GetObject());
        // A copy is as hidden as its template. Left so, it would be missing from the grid and also
        // from paging, which takes only tiles that are active in the hierarchy.
        icon.GetObject().SetActive(true);
        _icons.emplace_back(icon);
        // The click action keeps this plain pointer and owns nothing, so the loadout has to keep
        // the weapon alive for as long as its tile can be pressed.
        const WeaponDataController* shown = weapon.get();
        icon.Setup(
            *weapon,
            [self, shown] {
                if (!self) {
                    return;
                }
                self->_weaponInfoPopup = ServiceLocator::Find<Base::PopupManager>().OpenPopUp<WeaponInfoPopup>();
                self->OnWeaponPresenterIconClicked(self->_weaponInfoPopup, *shown);
            },
            true);
    }
}

// Each weapon is divided by its own cooldown before summing. With a bonus of 10, damage 30 and
// cooldown 2, a weapon adds 20; a second one with 5, 15 and 0.5 adds 40, and the result is 60.
float InventoryPopup::DamagePerSecond() {
    const auto& loadout = ServiceLocator::Find<WeaponLoadoutService>();
    const auto& stats = ServiceLocator::Find<PlayerStatsService>();
    float dps = 0;
    for (const auto& [slot, weaponId] : loadout.EquippedWeapons()) {
        const WeaponDataController* weapon = loadout.GetWeaponData(weaponId);
        if (weapon == nullptr) {
            continue;
        }
        const float cooldown = weapon->WeaponCooldown();
        // Written as a negation so that a NaN cooldown is skipped along with zero and negative
        // ones; `cooldown <= 0` would let NaN through and spoil the whole sum.
        if (!(cooldown > 0)) {
            continue;
        }
        const float bonus = stats.GetStatValue(StatType::Damage, weapon->WeaponConfig().damageType);
        dps += (bonus + weapon->GetDamage(-1)) / cooldown;
    }
    return dps;
}

void InventoryPopup::ShowTotals() {
    const auto& loadout = ServiceLocator::Find<WeaponLoadoutService>();
    const auto& stats = ServiceLocator::Find<PlayerStatsService>();
    const auto print = TextLabelUtils::GetValueRoundedReadyToPrint;
    dpsText->text = print(DamagePerSecond());
    hpText->text = print(stats.MaxHp());
    hpRegenText->text = print(stats.GetStatValue(StatType::HpRegen, DamageType::Undefined));
    // Damage joins the hero's own stat with what the equipped weapons give for that type, while
    // armor below comes from the hero's stat alone.
    const auto damage = [&](DamageType type) {
        return print(stats.GetStatValue(StatType::Damage, type) +
                     loadout.GetEquippedWeaponsStatsValue(StatType::Damage, type));
    };
    const auto armor = [&](DamageType type) { return print(stats.GetStatValue(StatType::Armor, type)); };
    bloodDamageText->text = damage(DamageType::Blood);
    wildDamageText->text = damage(DamageType::Wild);
    astralDamageText->text = damage(DamageType::Astral);
    bloodArmorText->text = armor(DamageType::Blood);
    wildArmorText->text = armor(DamageType::Wild);
    astralArmorText->text = armor(DamageType::Astral);
}

void InventoryPopup::OnFilterButtonClicked(int damageTypeInt) {
    const auto type = static_cast<DamageType>(damageTypeInt);
    _selectedDamageType = type == _selectedDamageType ? DamageType::Undefined : type;
    for (const auto& icon : _icons) {
        // Tiles are hidden rather than destroyed, so clearing the filter brings them back without
        // rebuilding.
        icon->GetObject().SetActive(_selectedDamageType == DamageType::Undefined ||
                                    icon->DamageType() == _selectedDamageType);
    }
    for (std::size_t i = 0; i < filterBtnImgs.size(); ++i) {
        // With the type numbered 2 selected, i = 1 gives 2 == 2 and the second image is
        // highlighted. The images must therefore be listed in the order of the enum's numbers.
        const bool selected = static_cast<int>(_selectedDamageType) == static_cast<int>(i) + 1;
        filterBtnImgs[i]->color = selected ? filterBtnSelectedColor : filterBtnNormalColor;
    }
}

void InventoryPopup::OnInfoClicked() {
    ServiceLocator::Find<Base::PopupManager>().OpenPopUp<WeaponsTypeAndLoreIntroPopup>();
}

void InventoryPopup::OnMoreStatsButtonClicked() {
    ServiceLocator::Find<Base::PopupManager>().OpenPopUp<PlayerStatsPopup>();
}

// Runs for the first weapon of a page and again for each turn, so the visible tiles and the
// position among them are taken anew every time.
void InventoryPopup::OnWeaponPresenterIconClicked(const Engine::Handle<WeaponInfoPopup>& page,
                                                  const WeaponDataController& weapon) {
    if (!page) {
        return;
    }
    std::vector<Engine::Handle<WeaponIconPresenter>> activeIcons;
    std::ranges::copy_if(_icons, std::back_inserter(activeIcons),
                         [](const auto& icon) { return icon && icon->GetObject().IsActiveInHierarchy(); });
    const int weaponId = weapon.WeaponConfig().id;
    const auto found =
        std::ranges::find_if(activeIcons, [weaponId](const auto& icon) { return icon->WeaponId() == weaponId; });
    // A weapon without a visible tile counts as position 0. The list may even be empty, which is
    // why both actions test count before using it as a divisor.
    const int currentIndex = found == activeIcons.end() ? 0 : static_cast<int>(found - activeIcons.begin());
    const int count = static_cast<int>(activeIcons.size());
    // Each page turns itself, so that one left under a later page still turns after that one has closed.
    const Engine::Handle<InventoryPopup> self(this);
    page->Setup(
        weapon,
        [self, page, activeIcons, currentIndex, count] {
            if (self && count > 0) {
                self->SetupNextWeapon(page, activeIcons, (currentIndex + 1) % count);
            }
        },
        [self, page, activeIcons, currentIndex, count] {
            if (self && count > 0) {
                // Adding count keeps the dividend from going negative: from the first of 5 tiles,
                // (0 + 5 - 1) % 5 = 4, the last one. A plain 0 - 1 would give -1 % 5 = -1, which
                // is no valid index.
                self->SetupNextWeapon(page, activeIcons, (currentIndex + count - 1) % count);
            }
        });
}

void InventoryPopup::SetupNextWeapon(const Engine::Handle<WeaponInfoPopup>& page,
                                     const std::vector<Engine::Handle<WeaponIconPresenter>>& activeIcons,
                                     int currentIndex) {
    const auto& icon = activeIcons[static_cast<std::size_t>(currentIndex)];
    if (!icon) {
        return;
    }
    // The list was taken when the page was last filled, so the filter may have changed since. A
    // tile that no longer matches leaves the page as it is instead of skipping to the next match.
    if (_selectedDamageType != DamageType::Undefined && icon->DamageType() != _selectedDamageType) {
        return;
    }
    if (const WeaponDataController* weapon =
            ServiceLocator::Find<WeaponLoadoutService>().GetWeaponData(icon->WeaponId())) {
        OnWeaponPresenterIconClicked(page, *weapon);
    }
}

} // namespace Telvo::Meta
