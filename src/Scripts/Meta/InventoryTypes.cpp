#include "Scripts/GameTypes.h"
#include "Scripts/Meta/ChestOpenedPopup.h"
#include "Scripts/Meta/RespawnPopup.h"
#include "Scripts/Meta/UiRewardIconPresenter.h"
#include "Scripts/Meta/WeaponUnlockedPopup.h"

namespace Duskar::InterfaceTypes {

void AddInventory(Engine::TypeRegistry& types) {
    types.Add<Telvo::Meta::RespawnPopup>();
    types.Add<Telvo::Meta::WeaponUnlockedPopup>();
    types.Add<Telvo::Meta::ChestOpenedPopup>();
    types.Add<Telvo::Meta::UiRewardIconPresenter>();
}

} // namespace Duskar::InterfaceTypes
