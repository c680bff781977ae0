/*
 * Fills a popup from a weapon's controller and its config, then starts a timed routine that closes
 * it. Setup keeps the controller's address rather than a copy, so the controller must outlive each
 * use of that pointer.
 */
#include "Scripts/Meta/WeaponUnlockedPopup.h"

#include "Engine/Core/Format.h"

namespace Telvo::Meta {

void WeaponUnlockedPopup::DeclareFields(Engine::Fields<WeaponUnlockedPopup>& fields) {
    fields.Inherit<AnimatedPopupWindow>()
        .Add("weaponIcon", &WeaponUnlockedPopup::weaponIcon)
        .Add("weaponLvl", &WeaponUnlockedPopup::weaponLvl)
        .Add("damageType", &WeaponUnlockedPopup::damageType)
        .Add("title", &WeaponUnlockedPopup::title);
}

void WeaponUnlockedPopup::Setup(const Duskar::Core::Combat::WeaponDataController& dataController,
                                const std::string& titleTxt) {
    WeaponDataController = &dataController;
    const auto& config = dataController.WeaponConfig();
    weaponIcon->sprite = config.icon;
    weaponLvl->text = Engine::Format("Lvl. {0}", dataController.Level().Value());
    damageType->text = Engine::Format("Type: {0}", Engine::NameOf(config.damageType));
    title->text = titleTxt;
    Run(CloseLater());
}

// Ends through the back button's handler instead of a separate closing path. InternalOnDestroy
// stops the popup's routines, which covers a popup destroyed during the wait.
Engine::Task<> WeaponUnlockedPopup::CloseLater() {
    co_await Engine::Seconds(5);
    OnBackButtonPressed();
}

} // namespace Telvo::Meta
