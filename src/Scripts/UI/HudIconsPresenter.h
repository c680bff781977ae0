#pragma once

#include "Engine/Scene/Component.h"

namespace Duskar::UI {

/// The HUD's three round buttons below the clock: the inventory, the settings and the explanation of day and night.
/// Each opens its popup, which sets itself up.
class HudIconsPresenter final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<HudIconsPresenter>& fields);

    void OnInventoryButtonClicked();
    void OnSettingsButtonClicked();
    void OnDayNightInfoButtonClicked();
};

} // namespace Duskar::UI
