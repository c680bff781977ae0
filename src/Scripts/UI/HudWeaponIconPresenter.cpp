/*
 * Switches one weapon slot between a locked look and that of an equipped weapon. Both setup
 * methods first end the old level subscription, then set every part of the slot, so they can
 * follow each other in any order and be repeated. The stored weapon pointer tells the info button
 * what to open.
 */
#include "Scripts/UI/HudWeaponIconPresenter.h"

#include "Engine/Scene/SceneObject.h"

#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Meta/WeaponInfoPopup.h"

#include "Engine/Core/Format.h"

namespace Duskar::UI {

void HudWeaponIconPresenter::DeclareFields(Engine::Fields<HudWeaponIconPresenter>& fields) {
    fields.Add("slot", &HudWeaponIconPresenter::slot)
        .Add("lockIcon", &HudWeaponIconPresenter::lockIcon)
        .Add("infoBtn", &HudWeaponIconPresenter::infoBtn)
        .Add("weaponIcon", &HudWeaponIconPresenter::weaponIcon)
        .Add("weaponLvl", &HudWeaponIconPresenter::weaponLvl)
        .Operation("OnInfoBtnClicked", &HudWeaponIconPresenter::OnInfoBtnClicked);
}

void HudWeaponIconPresenter::SetupLock() {
    _levelSubscription.End();
    weaponIcon->GetObject().SetActive(false);
    lockIcon->SetActive(true);
    weaponLvl->GetObject().SetActive(false);
    infoBtn->SetActive(false);
    // Null marks the slot as empty, which OnInfoBtnClicked tests.
    _weaponDataController = nullptr;
}

void HudWeaponIconPresenter::SetupWithIcon(const Core::Combat::WeaponDataController& weaponDataController) {
    // Ended before the new weapon is shown, so the former one cannot write its level over it.
    _levelSubscription.End();
    // Kept as a plain pointer without ownership, and used again at a later click.
    _weaponDataController = &weaponDataController;
    weaponIcon->GetObject().SetActive(true);
    lockIcon->SetActive(false);
    infoBtn->SetActive(true);
    weaponIcon->sprite = weaponDataController.WeaponConfig().icon;
    weaponLvl->GetObject().SetActive(true);
    // The greeting shows the level at once.
    _levelSubscription = weaponDataController.Level().Subscribe(*this, [this](int level) { ShowLevel(level); });
}

void HudWeaponIconPresenter::OnInfoBtnClicked() {
    if (_weaponDataController == nullptr) {
        return;
    }
    ServiceLocator::Find<Telvo::Base::PopupManager>().OpenPopUp<Telvo::Meta::WeaponInfoPopup>().Setup(
        *_weaponDataController, {}, {});
}

void HudWeaponIconPresenter::ShowLevel(int level) {
    weaponLvl->text = Engine::Format("Lvl. {0}", level);
}

} // namespace Duskar::UI
