/*
 * Shows the popup for three seconds, fades it, then closes it.
 */
#include "Scripts/Meta/AutoDisableInfoPopup.h"

#include "Engine/UI/UiTween.h"

namespace Telvo::Meta {

void AutoDisableInfoPopup::DeclareFields(Engine::Fields<AutoDisableInfoPopup>& fields) {
    fields.Inherit<AnimatedPopupWindow>().Add("cg", &AutoDisableInfoPopup::cg);
}

Engine::Task<> AutoDisableInfoPopup::CloseLater() {
    co_await Engine::Seconds(ShownSeconds);
    Engine::UiTween::Fade(cg, 0, FadeSeconds).OwnedBy(*this);
    // The fade is only started above, not awaited; without this wait the popup would close before
    // fading.
    co_await Engine::Seconds(FadeSeconds);
    OnBackButtonPressed();
}

} // namespace Telvo::Meta
