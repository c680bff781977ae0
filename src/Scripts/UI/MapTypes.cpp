/*
 * Registers the minimap, the enemies' weakness display and the scene entrance popup with the
 * engine's type registry.
 */
#include "Scripts/GameTypes.h"
#include "Scripts/Meta/EnemiesWeaknessPresenter.h"
#include "Scripts/Meta/SceneEntrancePopup.h"
#include "Scripts/UI/MiniMapPresenter.h"

namespace Duskar::InterfaceTypes {

void AddMap(Engine::TypeRegistry& types) {
    types.Add<UI::MiniMapPresenter>();
    types.Add<Telvo::Meta::EnemiesWeaknessPresenter>();
    types.Add<Telvo::Meta::SceneEntrancePopup>();
}

} // namespace Duskar::InterfaceTypes
