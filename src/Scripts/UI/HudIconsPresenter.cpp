/*
 * Connects three HUD buttons to their popups. Each handler is published by name as an operation,
 * finds the popup manager at the moment of the click and asks it to open one popup type.
 */
#include "Scripts/UI/HudIconsPresenter.h"

#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Meta/DayAndNightIntroPopup.h"
#include "Scripts/Meta/InventoryPopup.h"
#include "Scripts/Meta/SettingsPopup.h"

namespace Duskar::UI {

using Telvo::Base::PopupManager;

// The buttons are bound through these names, so a renamed operation needs its bindings renamed as
// well.
void HudIconsPresenter::DeclareFields(Engine::Fields<HudIconsPresenter>& fields) {
    fields.Operation("OnInventoryButtonClicked", &HudIconsPresenter::OnInventoryButtonClicked)
        .Operation("OnSettingsButtonClicked", &HudIconsPresenter::OnSettingsButtonClicked)
        .Operation("OnDayNightInfoButtonClicked", &HudIconsPresenter::OnDayNightInfoButtonClicked);
}

void HudIconsPresenter::OnInventoryButtonClicked() {
    // The manager is looked up per click and not kept, so this component holds no state.
    ServiceLocator::Find<PopupManager>().OpenPopUp<Telvo::Meta::InventoryPopup>();
}

void HudIconsPresenter::OnSettingsButtonClicked() {
    ServiceLocator::Find<PopupManager>().OpenPopUp<Telvo::Meta::SettingsPopup>();
}

void HudIconsPresenter::OnDayNightInfoButtonClicked() {
    ServiceLocator::Find<PopupManager>().OpenPopUp<Telvo::Meta::DayAndNightIntroPopup>();
}

} // namespace Duskar::UI
