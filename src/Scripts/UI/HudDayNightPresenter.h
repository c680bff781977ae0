#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"

namespace Duskar::UI {

/// The day and night clock at the top of the HUD: the sun or the moon, how much of the phase is left as a bar and in
/// whole seconds, and the button that skips ten of them. It follows the clock's static observables for as long as it
/// lives, which is as long as the HUD.
class HudDayNightPresenter final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<HudDayNightPresenter>& fields);

    /// Bound to the skip button.
    void OnSkipTimerClicked();

    /// The bar's share for `secondsLeft` of a phase of `phaseLength` seconds; a phase of no length shows an empty bar.
    static float PhaseShare(int secondsLeft, int phaseLength);

private:
    void OnStart() override;
    void ShowTimer(int secondsLeft);
    void ShowPhase(bool isDay);

    Engine::Handle<Engine::Image> sunImg;
    Engine::Handle<Engine::Image> moonImg;
    Engine::Handle<Engine::Slider> timerSlider;
    Engine::Handle<Engine::Label> timerText;
};

} // namespace Duskar::UI
