/*
 * Keeps the weapon icons in step with the loadout. OnStart finds the loadout, draws every slot
 * once and then redraws all of them on each equip or unequip, whichever weapon the event names.
 */
#include "Scripts/UI/HudWeaponsBarPresenter.h"

#include "Scripts/Base/Services/WeaponLoadoutService.h"

namespace Duskar::UI {

void HudWeaponsBarPresenter::DeclareFields(Engine::Fields<HudWeaponsBarPresenter>& fields) {
    fields.Add("iconPresenters", &HudWeaponsBarPresenter::iconPresenters);
}

void HudWeaponsBarPresenter::OnStart() {
    _weaponLoadoutService = &ServiceLocator::Find<Telvo::Project::Base::WeaponLoadoutService>();
    // Shows what was equipped before the bar started, for which no event will come.
    RefreshAll();
    // Owned by the bar, so both handlers go with it; the loadout lives for the launch.
    _weaponLoadoutService->WeaponEquipped.Subscribe(*this, [this](int /*weaponId*/) { RefreshAll(); });
    _weaponLoadoutService->WeaponUnEquipped.Subscribe(*this, [this](int /*weaponId*/) { RefreshAll(); });
}

void HudWeaponsBarPresenter::RefreshAll() {
    const auto& equipped = _weaponLoadoutService->EquippedWeapons();
    for (const auto& icon : iconPresenters) {
        const auto* const weapon = equipped.Find(icon->Slot());
        // An empty slot gives no weapon, and an equipped one may have no data; either way the icon
        // shows the lock.
        const auto* const data = weapon != nullptr ? _weaponLoadoutService->GetWeaponData(*weapon) : nullptr;
        if (data != nullptr) {
            icon->SetupWithIcon(*data);
        } else {
            icon->SetupLock();
        }
    }
}

} // namespace Duskar::UI
