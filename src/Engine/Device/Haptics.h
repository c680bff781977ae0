#pragma once

namespace Engine {

enum class HapticPreset { Selection, LightImpact, MediumImpact };

/// The device's vibration; it does nothing where there is none.
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Play(HapticPreset preset) = 0;
};

void PlayHaptic(HapticPreset preset);

} // namespace Engine
