/*
 * Shows one weapon in detail and lets the player equip it, take it off or page to another. Setup
 * writes every label and may be called again for a different weapon; paging itself is left to the
 * two functions that the caller supplies. The equip button is worked out from the loadout service
 * after each Setup and each tap, so the popup keeps no record of its own of what is equipped in
 * which slot.
 */
#include "Scripts/Meta/WeaponInfoPopup.h"

#include "Engine/Core/Format.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Models/ColorPalletUtils.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/StatsIconsContainer.h"
#include "Scripts/Utils/TextLabelUtils.h"

#include <algorithm>

namespace Telvo::Meta {

using Project::Base::WeaponLoadoutService;
using Ui::Utils::TextLabelUtils;

namespace {

/// The authored text with every "{0}" replaced; an author's text without one stays as it is.
std::string FillIn(const std::string& format, const std::string& value) {
    std::string text = format;
    constexpr std::string_view Placeholder = "{0}";
    // The search goes on behind the inserted value, so a value that itself held the placeholder
    // could not make the loop endless. With "Lv {0}/{0}" and "12" the first match is at 3, the
    // search resumes at 5 and finds the second at 6.
    for (auto at = text.find(Placeholder); at != std::string::npos; at = text.find(Placeholder, at + value.size())) {
        text.replace(at, Placeholder.size(), value);
    }
    return text;
}

} // namespace

void WeaponInfoPopup::DeclareFields(Engine::Fields<WeaponInfoPopup>& fields) {
    fields.Inherit<AnimatedPopupWindow>()
        .Add("weaponIconPresenter", &WeaponInfoPopup::weaponIconPresenter)
        .Add("weaponNameText", &WeaponInfoPopup::weaponNameText)
        .Add("rarityText", &WeaponInfoPopup::rarityText)
        .Add("damageTypeText", &WeaponInfoPopup::damageTypeText)
        .Add("evolveText", &WeaponInfoPopup::evolveText)
        .Add("cooldownText", &WeaponInfoPopup::cooldownText)
        .Add("currentDamage", &WeaponInfoPopup::currentDamage)
        .Add("nextLevelDamage", &WeaponInfoPopup::nextLevelDamage)
        .Add("equipButtonText", &WeaponInfoPopup::equipButtonText)
        .Add("nextBtns", &WeaponInfoPopup::nextBtns)
        .Add("damageTypeIcons", &WeaponInfoPopup::damageTypeIcons)
        .Operation("OnNext", &WeaponInfoPopup::OnNext)
        .Operation("OnPrev", &WeaponInfoPopup::OnPrev)
        .Operation("OnEquipBtnClicked", &WeaponInfoPopup::OnEquipBtnClicked);
}

void WeaponInfoPopup::Setup(const WeaponDataController& weaponDataController, std::function<void()> onNext,
                            std::function<void()> onPrev) {
    // The authored texts are saved on the first call only, because the labels that hold them are
    // overwritten below. Read again on a second call, they would have lost their placeholder and
    // would keep the first weapon's numbers. One check covers both formats, as they are stored
    // together.
    if (!_evolveFormat) {
        _evolveFormat = evolveText->text;
        _cooldownFormat = cooldownText->text;
    }
    const auto& config = weaponDataController.WeaponConfig();
    _onNext = std::move(onNext);
    _onPrev = std::move(onPrev);
    // Has to be set before RefreshEquipButton runs, which looks for this id in the loadout.
    _weaponId = config.id;

    // The tile gets no function, so tapping it here does nothing, but it does get its rarity
    // colour.
    weaponIconPresenter->Setup(weaponDataController, nullptr, true);
    weaponNameText->text = config.weaponName;
    rarityText->text = Engine::NameOf(config.rarity);
    rarityText->color = Configs::ColorPalletUtils::GetColor(config.rarity);
    damageTypeText->text = Engine::NameOf(config.damageType);
    const auto& icons = *ServiceLocator::Find<Models::ConfigurationsMaster>().statsIconsContainer;
    for (const auto& image : damageTypeIcons) {
        image->sprite = icons.GetDamageTypeIcon(config.damageType);
    }

    const int level = weaponDataController.Level().Value();
    evolveText->text = FillIn(*_evolveFormat, std::to_string(level));
    cooldownText->text = FillIn(*_cooldownFormat, Engine::Format("{}", weaponDataController.WeaponCooldown()));
    currentDamage->text = TextLabelUtils::GetValueRoundedReadyToPrint(weaponDataController.GetDamage(level));
    // For a weapon at level 4 the two labels show its damage at level 4 and at level 5.
    nextLevelDamage->text = TextLabelUtils::GetValueRoundedReadyToPrint(weaponDataController.GetDamage(level + 1));

    RefreshEquipButton();
    // Whether the buttons are shown depends on `onNext` alone; `onPrev` is not looked at.
    for (const auto& button : nextBtns) {
        button->SetActive(static_cast<bool>(_onNext));
    }
}

void WeaponInfoPopup::OnNext() {
    if (_onNext) {
        _onNext();
    }
}

void WeaponInfoPopup::OnPrev() {
    if (_onPrev) {
        _onPrev();
    }
}

void WeaponInfoPopup::OnEquipBtnClicked() {
    auto& loadout = ServiceLocator::Find<WeaponLoadoutService>();
    // The flag was set together with the button's text, so a tap does what the button said, even
    // if the loadout has changed since.
    if (_goingToEquip) {
        loadout.EquipWeapon(_weaponId);
    } else {
        loadout.UnEquipWeapon(_weaponId);
    }
    // The loadout chooses the slot, and may refuse: what the button says next comes from where the weapon is now.
    RefreshEquipButton();
}

bool WeaponInfoPopup::IsEquipped() const {
    const auto& equipped = ServiceLocator::Find<WeaponLoadoutService>().EquippedWeapons();
    // The loadout's entries are searched by their value, the weapon id, so the slot that holds the
    // weapon does not matter. An empty loadout gives false.
    return std::ranges::any_of(equipped, [this](const auto& entry) { return entry.second == _weaponId; });
}

void WeaponInfoPopup::RefreshEquipButton() {
    // The flag and the text are changed only here, which keeps them in step.
    _goingToEquip = !IsEquipped();
    equipButtonText->text = _goingToEquip ? "EQUIP" : "UNEQUIP";
}

} // namespace Telvo::Meta
