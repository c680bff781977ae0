/*
 * Keeps the function given to Setup, runs it on a tap and shows or hides the indicator by what it
 * returns.
 */
#include "Scripts/Meta/SettingsPopupTogglePresenter.h"

namespace Telvo::Meta {

void SettingsPopupTogglePresenter::DeclareFields(Engine::Fields<SettingsPopupTogglePresenter>& fields) {
    fields.Add("toggleIndicator", &SettingsPopupTogglePresenter::toggleIndicator)
        .Operation("OnToggleClicked", &SettingsPopupTogglePresenter::OnToggleClicked);
}

void SettingsPopupTogglePresenter::Setup(bool isActive, std::function<bool()> onToggleClicked) {
    _onToggleClicked = std::move(onToggleClicked);
    toggleIndicator->SetActive(isActive);
}

void SettingsPopupTogglePresenter::OnToggleClicked() {
    // A tap before Setup finds no function here, and calling an empty std::function would throw.
    if (_onToggleClicked) {
        toggleIndicator->SetActive(_onToggleClicked());
    }
}

} // namespace Telvo::Meta
