#include "Scripts/GameTypes.h"
#include "Scripts/UI/BloodOverlayPresenter.h"
#include "Scripts/UI/SplashCanvasPresenter.h"

namespace Duskar::InterfaceTypes {

void AddHud(Engine::TypeRegistry& types) {
    types.Add<UI::BloodOverlayPresenter>();
    types.Add<UI::SplashCanvasPresenter>();
}

} // namespace Duskar::InterfaceTypes
