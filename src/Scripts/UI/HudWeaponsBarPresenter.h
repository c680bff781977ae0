#pragma once

#include "Scripts/UI/HudWeaponIconPresenter.h"

namespace Telvo::Project::Base {
class WeaponLoadoutService;
}

namespace Duskar::UI {

/// The row of weapon slots along the bottom of the HUD. After every equip and unequip it shows each slot afresh from
/// the loadout, so a weapon moved between slots leaves no trace where it was.
class HudWeaponsBarPresenter final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<HudWeaponsBarPresenter>& fields);

private:
    void OnStart() override;
    void RefreshAll();

    /// Refreshed in this order.
    std::vector<Engine::Handle<HudWeaponIconPresenter>> iconPresenters;

    Telvo::Project::Base::WeaponLoadoutService* _weaponLoadoutService = nullptr;
};

} // namespace Duskar::UI
