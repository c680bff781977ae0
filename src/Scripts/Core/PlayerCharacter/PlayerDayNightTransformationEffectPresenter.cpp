/*
 * Plays a sound and shows effects on the hero when day turns to night or back. `Arm` delays the
 * subscription, `OnPhase` swallows the first report, and later reports start `ShowEffects`.
 */
#include "Scripts/Core/PlayerCharacter/PlayerDayNightTransformationEffectPresenter.h"

#include "Engine/Audio/SoundManager.h"
#include "Scripts/Core/LightManagement/DayNightCycleService.h"

namespace Telvo::Gameplay {

void PlayerDayNightTransformationEffectPresenter::DeclareFields(
    Engine::Fields<PlayerDayNightTransformationEffectPresenter>& fields) {
    fields.Add("vfxs", &PlayerDayNightTransformationEffectPresenter::vfxs)
        .Add("howl", &PlayerDayNightTransformationEffectPresenter::howl)
        .Add("rooster", &PlayerDayNightTransformationEffectPresenter::rooster);
}

Engine::Task<> PlayerDayNightTransformationEffectPresenter::Arm() {
    co_await Engine::Seconds(3);
    // Subscribing reports the phase that is current now, so a change during the three-second wait
    // is also swallowed as the first report.
    DayNightCycleService::IsDay().Subscribe(*this, [this](bool isDay) { OnPhase(isDay); });
}

void PlayerDayNightTransformationEffectPresenter::OnPhase(bool isDay) {
    if (_firstTime) {
        _firstTime = false;
        return;
    }
    Engine::PlayOptions options;
    options.volume = 0.7f;
    Engine::Sounds().Play(isDay ? rooster : howl, options);
    Run(ShowEffects(vfxs));
}

// The list is taken by value, so the coroutine holds its own handles across the wait.
Engine::Task<>
PlayerDayNightTransformationEffectPresenter::ShowEffects(std::vector<Engine::Handle<Engine::SceneObject>> vfxs) {
    for (const auto& vfx : vfxs) {
        vfx->SetActive(true);
    }
    co_await Engine::Milliseconds(3000);
    for (const auto& vfx : vfxs) {
        // An effect may have been destroyed during the wait, so each handle is tested again before
        // use.
        if (vfx) {
            vfx->SetActive(false);
        }
    }
}

} // namespace Telvo::Gameplay
