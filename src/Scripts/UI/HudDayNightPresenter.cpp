/*
 * Mirrors the day and night clock onto the HUD. OnStart subscribes to two observables: each change
 * of the timer goes to ShowTimer, which writes the seconds and the bar, and each change of phase
 * goes to ShowPhase, which crossfades the sun and the moon. The skip button acts on the clock
 * service alone, so its effect comes back through the same subscriptions.
 */
#include "Scripts/UI/HudDayNightPresenter.h"

#include "Engine/UI/UiTween.h"
#include "Scripts/Core/LightManagement/DayNightCycleService.h"

#include <string>

namespace Duskar::UI {

using Telvo::Gameplay::DayNightCycleService;

namespace {
constexpr int SkippedSeconds = 10;
constexpr float FadeSeconds = 1;
} // namespace

void HudDayNightPresenter::DeclareFields(Engine::Fields<HudDayNightPresenter>& fields) {
    fields.Add("sunImg", &HudDayNightPresenter::sunImg)
        .Add("moonImg", &HudDayNightPresenter::moonImg)
        .Add("timerSlider", &HudDayNightPresenter::timerSlider)
        .Add("timerText", &HudDayNightPresenter::timerText)
        .Operation("OnSkipTimerClicked", &HudDayNightPresenter::OnSkipTimerClicked);
}

void HudDayNightPresenter::OnSkipTimerClicked() {
    ServiceLocator::Find<DayNightCycleService>().SkipTimer(SkippedSeconds);
}

// With 30 seconds left of 120 the share is 0.25. Both operands are cast first, as integer division
// would give 0 until the phase is full.
float HudDayNightPresenter::PhaseShare(int secondsLeft, int phaseLength) {
    if (phaseLength <= 0) {
        return 0;
    }
    return static_cast<float>(secondsLeft) / static_cast<float>(phaseLength);
}

void HudDayNightPresenter::OnStart() {
    // The clock outlives every HUD, so each subscription ends with this component rather than with the clock.
    DayNightCycleService::Timer().Subscribe(*this, [this](int secondsLeft) { ShowTimer(secondsLeft); });
    DayNightCycleService::IsDay().Subscribe(*this, [this](bool isDay) { ShowPhase(isDay); });
}

void HudDayNightPresenter::ShowTimer(int secondsLeft) {
    timerText->text = std::to_string(secondsLeft);
    // The length is read again at each tick, so the bar keeps its scale if the phase length
    // changes.
    timerSlider->SetValue(PhaseShare(secondsLeft, DayNightCycleService::MaxTime()));
}

void HudDayNightPresenter::ShowPhase(bool isDay) {
    // The two targets add up to 1: by day the sun goes to 1 and the moon to 0, by night the
    // reverse.
    Engine::UiTween::Fade(Engine::Handle<Engine::Graphic>(sunImg), isDay ? 1.0f : 0.0f, FadeSeconds);
    Engine::UiTween::Fade(Engine::Handle<Engine::Graphic>(moonImg), isDay ? 0.0f : 1.0f, FadeSeconds);
}

} // namespace Duskar::UI
