#pragma once

#include "Engine/Scene/SceneObject.h"

#include <functional>

namespace Telvo::Meta {

/// One switch of the settings popup: a button whose indicator shows whether the setting is on. What a tap changes is
/// given by the popup; the indicator follows what that change reports.
class SettingsPopupTogglePresenter final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<SettingsPopupTogglePresenter>& fields);

    /// `onToggleClicked` flips the setting and returns its new state.
    void Setup(bool isActive, std::function<bool()> onToggleClicked);
    /// Bound to the switch's button.
    void OnToggleClicked();

private:
    Engine::Handle<Engine::SceneObject> toggleIndicator;
    std::function<bool()> _onToggleClicked;
};

} // namespace Telvo::Meta
