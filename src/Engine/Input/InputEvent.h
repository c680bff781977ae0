#pragma once

#include "Engine/Math/Vectors.h"

#include <variant>

namespace Engine {

/// What a binding can name: "<Keyboard>/escape", "<Keyboard>/upArrow", "<Pointer>/press".
enum class InputControl { Press, Escape, Space, W, A, S, D, UpArrow, DownArrow, LeftArrow, RightArrow };

/// A key, or the pointer's primary button, which a finger counts as. A held key does not repeat.
struct ControlChanged {
    InputControl control;
    bool isDown;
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
