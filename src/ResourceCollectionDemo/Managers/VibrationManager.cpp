/*
 * Lets a haptic preset through only while vibration is on, and turns it on from a coroutine after
 * a short wait.
 */
#include "ResourceCollectionDemo/Managers/VibrationManager.h"

#include "Engine/Routines/Waits.h"

namespace ResourceCollectionDemo {

void VibrationManager::DoVibrate(Engine::HapticPreset preset) const {
    if (VibrateEnable) {
        Engine::PlayHaptic(preset);
    }
}

Engine::Task<> VibrationManager::EnableLater() {
    co_await Engine::Seconds(EnableDelaySeconds);
    VibrateEnable = true;
}

} // namespace ResourceCollectionDemo
