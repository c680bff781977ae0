/*
 * Plays a sound for each click, then asks the lock whether the click may reach the base button.
 */
#include "Scripts/Utils/UiButtonImproved.h"

#include "Engine/Core/Random.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/GeneralSettings.h"
#include "Scripts/Utils/UiButtonsLock.h"

namespace Telvo::Ui::Utils {

void UiButtonImproved::DeclareFields(Engine::Fields<UiButtonImproved>& fields) {
    fields.Inherit<Button>()
        .Add("clickSfx", &UiButtonImproved::clickSfx)
        .Add("randomPitch", &UiButtonImproved::randomPitch);
}

void UiButtonImproved::OnPointerClick() {
    if (!clickSfx) {
        // Kept in the field, so the configuration is looked up only while no clip is set.
        clickSfx = ServiceLocator::Find<Models::ConfigurationsMaster>().generalSettings->generalClickSfx;
    }
    // A copy, so that the random pitch offsets don't add up from click to click.
    Engine::PlayOptions options = _playOptions;
    if (randomPitch) {
        options.pitch += Engine::Random::Range(-0.15f, 0.15f);
    }
    Engine::Sounds().Play(clickSfx, options);
    if (!UiButtonsLock::IsLocked(*this)) {
        Button::OnPointerClick();
    }
}

} // namespace Telvo::Ui::Utils
