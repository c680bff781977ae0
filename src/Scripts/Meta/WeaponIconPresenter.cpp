/*
 * Copies what a weapon tile shows out of the weapon's controller and configuration, and passes
 * taps on to the function it was given. The level is written as text once, so the tile needs
 * another Setup after the weapon levels up.
 */
#include "Scripts/Meta/WeaponIconPresenter.h"

#include "Scripts/Models/ColorPalletUtils.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/StatsIconsContainer.h"

namespace Telvo::Meta {

void WeaponIconPresenter::DeclareFields(Engine::Fields<WeaponIconPresenter>& fields) {
    fields.Add("weaponLevelText", &WeaponIconPresenter::weaponLevelText)
        .Add("weaponIcon", &WeaponIconPresenter::weaponIcon)
        .Add("damageTypeIcon", &WeaponIconPresenter::damageTypeIcon)
        .Add("rarityBackground", &WeaponIconPresenter::rarityBackground)
        .Operation("OnClicked", &WeaponIconPresenter::OnClicked);
}

void WeaponIconPresenter::Setup(const Duskar::Core::Combat::WeaponDataController& weaponDataController,
                                std::function<void()> onClicked, bool withBackground) {
    const auto& config = weaponDataController.WeaponConfig();
    _onClicked = std::move(onClicked);
    // The type and id are copied, so their getters work without going back to the controller.
    _damageType = config.damageType;
    _weaponId = config.id;
    weaponLevelText->text = std::to_string(weaponDataController.Level().Value());
    weaponIcon->sprite = config.icon;
    const auto& icons = *ServiceLocator::Find<Models::ConfigurationsMaster>().statsIconsContainer;
    damageTypeIcon->sprite = icons.GetDamageTypeIcon(config.damageType);
    // Without a background the colour is left as it was, not reset.
    if (withBackground) {
        rarityBackground->color = Configs::ColorPalletUtils::GetColor(config.rarity);
    }
}

void WeaponIconPresenter::OnClicked() {
    // An empty function is an ordinary case: the weapon info popup passes none for its own tile.
    if (_onClicked) {
        _onClicked();
    }
}

} // namespace Telvo::Meta
