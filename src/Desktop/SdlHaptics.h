#pragma once

#include "Engine/Device/Haptics.h"

#include <functional>

namespace Desktop {

/// Rumbles the first device that can, if there is one at the launch. It must not outlive the window.
class SdlHaptics final : public Engine::Haptics {
public:
    SdlHaptics();

    void Play(Engine::HapticPreset preset) override;

private:
    /// Takes a strength from 0 to 1 and milliseconds; empty without a device. SDL closes the device when it quits.
    std::function<void(float, unsigned)> _rumble;
};

} // namespace Desktop
