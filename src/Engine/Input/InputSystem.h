#pragma once

#include "Engine/Input/InputAction.h"
#include "Engine/UI/PointerRouter.h"

#include <array>

namespace Engine {

/// Collects the device's input, and at the beginning of the next frame hands it, event by event, to the interface and
/// to the enabled actions. So a press and its release both count, however short the time between them.
class InputSystem {
public:
    void Post(const InputEvent& event) { _pending.push_back(event); }
    /// Lets go of everything without clicking, for when the releases would not be heard.
    void ReleaseAll();

    void Add(InputAction& action) { _actions.emplace_back(action); }
    void Dispatch();

    /// For the on-screen stick, which moves while the pointer's events are handed out. The actions hear it at once.
    void MoveStick(const Vec2& position);
    /// In pixels from the bottom left, as the last event left it.
    const Vec2& PointerPosition() const { return _pointer; }
    /// Whether a key, or the pointer's primary button, went down during this frame's input.
    bool WentDownThisFrame(InputControl control) const;

private:
    template <class Change>
    void TellActions(const Change& change);
    void Deliver(const ControlChanged& change);
    void Deliver(const PointerMoved& move) {
        _pointer = move.position;
        _router.Move(move.position);
    }
    void Deliver(const WheelTurned& turn) { _router.Scroll(turn.amount); }

    std::vector<InputEvent> _pending;
    std::vector<Handle<InputAction>> _actions;
    PointerRouter _router;
    Vec2 _pointer;
    /// The frame in which each control last went down.
    std::array<std::uint64_t, 32> _downFrames{};
};

} // namespace Engine
