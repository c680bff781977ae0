/*
 * Drives the gains of a camera noise from a routine that runs once a frame until its time is up.
 * Shake decides whether a request may replace the running routine, and ShakeRoutine keeps the
 * faded amplitude that the next request is measured against.
 */
#include "Scripts/Base/Services/CameraShakeService.h"

#include "Engine/Math/Numbers.h"

namespace CoreGame::Utils {

void CameraShakeService::DeclareFields(Engine::Fields<CameraShakeService>& fields) {
    fields.Add("cameraNoise", &CameraShakeService::cameraNoise);
}

void CameraShakeService::Shake(float amplitude, float frequency, float duration) {
    // Compares with the faded strength, not the starting one: a shake of 1 that has faded to 0.4
    // gives way to one of 0.5. An equal one replaces it too.
    if (amplitude < _currentAmplitude) {
        return;
    }
    _shakeRoutine.Stop();
    _shakeRoutine = Run(ShakeRoutine(amplitude, frequency, duration));
}

Engine::Task<> CameraShakeService::ShakeRoutine(float amplitude, float frequency, float duration) {
    SetGains(amplitude, frequency);
    _shakeTimer = 0;
    while (_shakeTimer < duration) {
        _shakeTimer += Engine::Time::Delta();
        co_await Engine::NextFrame();
        // With a duration of 0.5 and 0.2 elapsed, 0.6 of both gains is left. The clamp keeps a
        // last frame that overshoots the duration from turning them negative.
        const float left = 1 - Engine::Clamp01(_shakeTimer / duration);
        _currentAmplitude = amplitude * left;
        SetGains(_currentAmplitude, frequency * left);
    }
    // A shake of no length never reaches the loop, and must not leave the one that it replaced blocking weaker ones.
    _currentAmplitude = 0;
    SetGains(0, 0);
}

void CameraShakeService::SetGains(float amplitude, float frequency) {
    cameraNoise->amplitudeGain = amplitude;
    cameraNoise->frequencyGain = frequency;
}

} // namespace CoreGame::Utils
