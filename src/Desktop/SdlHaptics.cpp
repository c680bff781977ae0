/*
 * Plays haptic presets as short rumbles on one device, which is looked for once, at construction.
 * The search hands back a function that holds the opened device, and Play calls it with a strength
 * and a length. When nothing was found the function is empty, and Play does nothing.
 */
#include "Desktop/SdlHaptics.h"

#include <SDL.h>

namespace Desktop {
namespace {

using Rumble = std::function<void(float, unsigned)>;

/// A phone's vibrator is one of these.
Rumble FindHapticDevice() {
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        // The simple rumble has to be initialised before it can be played, so a device that fails
        // this is passed over.
        if (device != nullptr && SDL_HapticRumbleInit(device) == 0) {
            return [device](float strength, unsigned milliseconds) {
                SDL_HapticRumblePlay(device, strength, milliseconds);
            };
        }
    }
    return {};
}

Rumble FindGamepad() {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        SDL_Joystick* pad = SDL_JoystickOpen(index);
        if (pad != nullptr && SDL_JoystickHasRumble(pad) == SDL_TRUE) {
            // The pad stays open, as the function goes on using its handle.
            return [pad](float strength, unsigned milliseconds) {
                // The strength must lie between 0 and 1, or it wouldn't fit 16 bits: 0.25 gives
                // 16383. Both motors get the same level.
                const auto level = static_cast<Uint16>(strength * 0xFFFF);
                SDL_JoystickRumble(pad, level, level, milliseconds);
            };
        }
        SDL_JoystickClose(pad);
    }
    return {};
}

} // namespace

SdlHaptics::SdlHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_JOYSTICK) != 0) {
        return;
    }
    // Pads come first, so a vibrator is used only when no pad can rumble.
    _rumble = FindGamepad();
    if (!_rumble) {
        // While joysticks are watched, SDL wakes a thousand times a second, even when the app is paused.
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        _rumble = FindHapticDevice();
    }
}

void SdlHaptics::Play(Engine::HapticPreset preset) {
    if (!_rumble) {
        return;
    }
    switch (preset) {
    case Engine::HapticPreset::Selection:
        return _rumble(0.25f, 20);
    case Engine::HapticPreset::LightImpact:
        return _rumble(0.4f, 40);
    case Engine::HapticPreset::MediumImpact:
        return _rumble(0.7f, 80);
    }
}

} // namespace Desktop
