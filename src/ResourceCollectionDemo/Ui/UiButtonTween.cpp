/*
 * Answers a button's click with a sound, a dip in scale and a haptic, each under its own switch.
 * The click subscription lasts from enable to disable, and every dip is measured from the size
 * that OnStart recorded.
 */
#include "ResourceCollectionDemo/Ui/UiButtonTween.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "ResourceCollectionDemo/Managers/AudioManager.h"
#include "ResourceCollectionDemo/Managers/VibrationManager.h"

namespace ResourceCollectionDemo {

using namespace Engine;

void UiButtonTween::DeclareFields(Fields<UiButtonTween>& fields) {
    fields.Add("hasScaleTween", &UiButtonTween::hasScaleTween)
        .Add("scaleAmount", &UiButtonTween::scaleAmount)
        .Add("duration", &UiButtonTween::duration)
        .Add("loops", &UiButtonTween::loops)
        .Add("ease", &UiButtonTween::ease)
        .Add("useUnscaledTime", &UiButtonTween::useUnscaledTime)
        .Add("doKillOnClick", &UiButtonTween::doKillOnClick)
        .Add("hasSfx", &UiButtonTween::hasSfx)
        .Add("sfxKey", &UiButtonTween::sfxKey)
        .Add("disableHaptic", &UiButtonTween::disableHaptic);
}

void UiButtonTween::OnCreate() {
    btn = GetObject().GetComponent<Button>();
    // Without a button there is nothing to listen to, so the component switches itself off;
    // OnEnable checks the handle again on its own.
    if (!btn) {
        Log::Warning("UiButtonTween requires a Button component.");
        SetEnabled(false);
    }
}

void UiButtonTween::OnEnable() {
    if (btn) {
        _clickSubscription = btn->clicked.Subscribe(*this, [this] { Click(); });
    }
}

void UiButtonTween::Click() {
    if (hasSfx) {
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlaySound(sfxKey);
        }
    }
    if (hasScaleTween) {
        if (doKillOnClick && activeTween.IsActive()) {
            activeTween.Kill();
            activeTween = {};
        }
        // A dip that was cut short leaves the button smaller, so the next one starts from the
        // recorded size.
        GetTransform().SetLocalScale(originalScale);
        // With scaleAmount 0.2 the goal is 0.8 of the size. Two yoyo loops go down and back, 0.05
        // s each way, 0.1 s in all; an even number of loops is what ends at full size. A
        // scaleAmount of 1.5 would give -0.5, which the clamp turns into 0.
        Tween dip = Tween::Scale(GetTransform(), originalScale * std::clamp(1 - scaleAmount, 0.0f, 1.0f), duration)
                        .WithEase(ease)
                        .WithLoops(loops, Loop::Yoyo);
        if (useUnscaledTime) {
            dip = dip.InUnscaledTime();
        }
        activeTween = dip.OnComplete([this] { activeTween = {}; });
    }
    if (!disableHaptic) {
        if (const VibrationManager* vibration = VibrationManager::Instance()) {
            vibration->DoVibrate(HapticPreset::LightImpact);
        }
    }
}

} // namespace ResourceCollectionDemo
