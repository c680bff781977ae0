#pragma once

#include "Engine/CameraRig/CameraNoise.h"
#include "Scripts/Base/Services.h"

namespace CoreGame::Utils {

/// Shakes the follow camera, one shake at a time, fading evenly to rest.
class CameraShakeService : public Engine::Component, public Service {
public:
    static void DeclareFields(Engine::Fields<CameraShakeService>& fields);

    /// Replaces the running shake, unless that is still stronger.
    void Shake(float amplitude = 1, float frequency = 1, float duration = 0.5f);

private:
    void OnStart() override { SetGains(0, 0); }
    Engine::Task<> ShakeRoutine(float amplitude, float frequency, float duration);
    void SetGains(float amplitude, float frequency);

    Engine::Handle<Engine::CameraNoise> cameraNoise;
    Engine::RoutineHandle _shakeRoutine;
    float _shakeTimer = 0;
    float _currentAmplitude = 0;
};

} // namespace CoreGame::Utils
