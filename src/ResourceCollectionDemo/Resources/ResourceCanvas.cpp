/*
 * Drives a health bar made of a front fill and a trailing one. Animated changes show the bar,
 * start both fills and restart one shared hide timer, while fast changes write the fills directly
 * and leave that timer alone.
 */
#include "ResourceCollectionDemo/Resources/ResourceCanvas.h"

#include "Engine/Scene/SceneObject.h"

namespace ResourceCollectionDemo {

using namespace Engine;

void ResourceCanvas::DeclareFields(Fields<ResourceCanvas>& fields) {
    fields.Add("hideDelay", &ResourceCanvas::hideDelay)
        .Add("healthBarObject", &ResourceCanvas::healthBarObject)
        .Add("fillImage", &ResourceCanvas::fillImage)
        .Add("fillImageBackground", &ResourceCanvas::fillImageBackground)
        .Operation("TakeDamageTest", &ResourceCanvas::TakeDamageTest);
}

void ResourceCanvas::ChangeHealthValue(float newValue, float dur, bool fastMode) {
    if (fastMode) {
        if (fillImage) {
            fillImage->fillAmount = newValue;
        }
        if (fillImageBackground) {
            fillImageBackground->fillAmount = 0;
        }
        return;
    }
    if (healthBarObject) {
        healthBarObject->SetActive(true);
    }
    if (fillImage) {
        Tween::Member(fillImage, &Image::fillAmount, newValue, dur);
    }
    if (fillImageBackground) {
        // Starts 0.25 seconds late and runs for 0.15, so it settles about 0.4 seconds after the
        // change whatever `dur` is.
        Tween::Member(fillImageBackground, &Image::fillAmount, newValue, 0.15f).WithDelay(0.25f);
    }
    // Without this, the timer of an earlier change would hide the bar too soon after this one.
    _hideTimerTween.Kill();
    const Handle<SceneObject> bar = healthBarObject;
    _hideTimerTween = Tween::DelayedCall(*this, hideDelay, [bar] {
                          // The bar can be gone when the timer fires, so the handle is tested
                          // again.
                          if (bar) {
                              bar->SetActive(false);
                          }
                      }).InUnscaledTime();
}

void ResourceCanvas::TakeDamageTest() {
    const float shown = fillImage ? fillImage->fillAmount : 1;
    // Clamped, so a fill of 0.1 goes to 0 and not below.
    ChangeHealthValue(std::clamp(shown - 0.25f, 0.0f, 1.0f), 0.15f, false);
}

} // namespace ResourceCollectionDemo
