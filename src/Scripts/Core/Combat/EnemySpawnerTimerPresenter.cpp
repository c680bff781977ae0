/*
 * Runs the countdown as a routine that redraws the number and the ring once a second.
 */
#include "Scripts/Core/Combat/EnemySpawnerTimerPresenter.h"

#include <string>

namespace Duskar::Core::Combat {

void EnemySpawnerTimerPresenter::DeclareFields(Engine::Fields<EnemySpawnerTimerPresenter>& fields) {
    fields.Add("timerText", &EnemySpawnerTimerPresenter::timerText)
        .Add("timerImage", &EnemySpawnerTimerPresenter::timerImage);
}

void EnemySpawnerTimerPresenter::Setup(int time) {
    // Two routines would both lower `_timer` and count too fast.
    _countdown.Stop();
    _countdown = Run(CountDown(time));
}

Engine::Task<> EnemySpawnerTimerPresenter::CountDown(int time) {
    _timer = time;
    TurnToCamera();
    // From 10, the ring goes 1, 0.9 and so on to 0.1; the loop ends at 0 without drawing it.
    const auto initial = static_cast<float>(_timer);
    while (_timer > 0) {
        timerText->text = std::to_string(_timer);
        timerImage->fillAmount = static_cast<float>(_timer) / initial;
        co_await Engine::Milliseconds(1000);
        --_timer;
    }
}

} // namespace Duskar::Core::Combat
