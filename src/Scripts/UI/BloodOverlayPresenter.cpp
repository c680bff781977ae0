/*
 * Pulses a canvas group's alpha around a base that rises from 0 to 0.3 after the start.
 */
#include "Scripts/UI/BloodOverlayPresenter.h"

#include "Engine/Tweening/Tween.h"

#include <cmath>

namespace Duskar::UI {

void BloodOverlayPresenter::DeclareFields(Engine::Fields<BloodOverlayPresenter>& fields) {
    fields.Add("canvas", &BloodOverlayPresenter::canvas);
}

void BloodOverlayPresenter::OnStart() {
    baseAlpha = 0;
    // The tween drives baseAlpha, not the canvas, because OnUpdate overwrites the canvas's alpha
    // each time.
    Engine::Tween::Member(Engine::Handle(*this), &BloodOverlayPresenter::baseAlpha, 0.3f, 2);
}

void BloodOverlayPresenter::OnUpdate() {
    // Once the base is 0.3, the alpha swings between 0.25 and 0.35.
    canvas->alpha = baseAlpha + 0.05f * static_cast<float>(std::sin(Engine::Time::Now()));
}

} // namespace Duskar::UI
