#include "Engine/CameraRig/CameraNoise.h"

#include "Engine/Math/Noise.h"

#include <cmath>

namespace Engine {

void CameraNoise::DeclareFields(Fields<CameraNoise>& fields) {
    fields.Add("amplitudeGain", &CameraNoise::amplitudeGain)
        .Add("frequencyGain", &CameraNoise::frequencyGain)
        .Add("amplitude", &CameraNoise::amplitude)
        .Add("frequency", &CameraNoise::frequency);
}

Quat CameraNoise::Advance() {
    // Added up rather than taken from the clock, so that a changing frequency makes no jump.
    constexpr float Period = 4096;
    _phase = std::fmod(_phase + 2 * frequency * frequencyGain * Time::Delta(), Period);
    const auto swing = [this](int axis) { return 2 * SmoothNoise({_phase, 0}, axis) - 1; };
    return FromEuler(amplitude * amplitudeGain * Vec3(swing(0), swing(1), swing(2)));
}

} // namespace Engine
