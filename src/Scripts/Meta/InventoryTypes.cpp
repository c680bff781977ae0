/*
 * Registers the inventory, chest, respawn, settings and stats interface classes with the engine's
 * type registry, all through one call to AddInventory.
 */
#include "Scripts/GameTypes.h"
#include "Scripts/Meta/ChestOpenedPopup.h"
#include "Scripts/Meta/InventoryPopup.h"
#include "Scripts/Meta/PlayerStatsPopup.h"
#include "Scripts/Meta/RespawnPopup.h"
#include "Scripts/Meta/SettingsPopup.h"
#include "Scripts/Meta/SettingsPopupTogglePresenter.h"
#include "Scripts/Meta/UiRewardIconPresenter.h"
#include "Scripts/Meta/WeaponIconPresenter.h"
#include "Scripts/Meta/WeaponInfoPopup.h"
#include "Scripts/Meta/WeaponUnlockedPopup.h"

namespace Duskar::InterfaceTypes {

// Each class is named as a template argument, so another one needs its header included above as
// well as a line here. The tile class is added ahead of the inventory that copies it.
void AddInventory(Engine::TypeRegistry& types) {
    types.Add<Telvo::Meta::RespawnPopup>();
    types.Add<Telvo::Meta::WeaponUnlockedPopup>();
    types.Add<Telvo::Meta::ChestOpenedPopup>();
    types.Add<Telvo::Meta::UiRewardIconPresenter>();
    types.Add<Telvo::Meta::WeaponIconPresenter>();
    types.Add<Telvo::Meta::WeaponInfoPopup>();
    types.Add<Telvo::Meta::InventoryPopup>();
    types.Add<Telvo::Meta::SettingsPopupTogglePresenter>();
    types.Add<Telvo::Meta::SettingsPopup>();
    types.Add<Telvo::Meta::PlayerStatsPopup>();
}

} // namespace Duskar::InterfaceTypes
