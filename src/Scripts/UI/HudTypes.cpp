/*
 * Registers the component types of the HUD with the engine's type registry, in one function that
 * takes the registry from its caller. A new HUD component needs a line here as well as its own
 * DeclareFields.
 */
#include "Scripts/GameTypes.h"
#include "Scripts/Meta/CoinPresenter.h"
#include "Scripts/UI/BloodOverlayPresenter.h"
#include "Scripts/UI/FixedPositionFloatingIndicatorsPresenter.h"
#include "Scripts/UI/HudDayNightPresenter.h"
#include "Scripts/UI/HudIconsPresenter.h"
#include "Scripts/UI/HudWeaponsBarPresenter.h"
#include "Scripts/UI/SplashCanvasPresenter.h"
#include "Scripts/UI/WorldPosFloatingIndicatorsPresenter.h"

namespace Duskar::InterfaceTypes {

void AddHud(Engine::TypeRegistry& types) {
    types.Add<UI::BloodOverlayPresenter>();
    types.Add<UI::SplashCanvasPresenter>();
    types.Add<UI::HudDayNightPresenter>();
    types.Add<UI::HudIconsPresenter>();
    types.Add<UI::HudWeaponsBarPresenter>();
    // Its header comes in through that of the weapons bar, which holds handles to these icons.
    types.Add<UI::HudWeaponIconPresenter>();
    types.Add<Telvo::Project::Meta::CoinPresenter>();
    types.Add<UI::HudFloatingIndicator>();
    types.Add<UI::WorldPosFloatingIndicator>();
    types.Add<UI::FixedPositionFloatingIndicatorsPresenter>();
    types.Add<UI::WorldPosFloatingIndicatorsPresenter>();
}

} // namespace Duskar::InterfaceTypes
