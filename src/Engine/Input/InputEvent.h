#pragma once

#include "Engine/Math/Vectors.h"

#include <variant>

namespace Engine {

/// What a binding can name: "<Keyboard>/escape", "<Keyboard>/upArrow", "<Pointer>/press". The on-screen stick,
/// "<Stick>/position", is not among them: it is no button, and it is moved by the interface rather than by the device.
enum class InputControl { Press, Escape, Space, W, A, S, D, UpArrow, DownArrow, LeftArrow, RightArrow };

/// A key, or the pointer's primary button, which a finger counts as. A held key does not repeat.
struct ControlChanged {
    InputControl control;
    bool isDown;
};

/// Where the on-screen stick stands: no longer than 1, zero at rest, screen up +Y. The stick tells the input system
/// itself, as the pointer moves it; the device never posts one.
struct StickMoved {
    Vec2 position;
};

/// In pixels from the bottom left.
struct PointerMoved {
    Vec2 position;
};

/// In notches; away from the player is up.
struct WheelTurned {
    float amount;
};

using InputEvent = std::variant<ControlChanged, PointerMoved, WheelTurned>;

} // namespace Engine
