/*
 * Queued input is handed out by Dispatch, each event under its own guard, and a control change
 * reaches the actions before the router. Stick positions skip the queue and reach the actions at
 * once. Presses are kept as frame stamps, which WentDownThisFrame compares with the current frame.
 */
#include "Engine/Input/InputSystem.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Engine {

void InputSystem::ReleaseAll() {
    // Dropping what is queued first keeps an old press from being delivered ahead of the releases,
    // which themselves wait for the next Dispatch.
    _pending.clear();
    _router.ForgoClick();
    const auto names = EnumNames<InputControl>();
    for (std::size_t control = 0; !names[control].empty(); ++control) {
        Post(ControlChanged{static_cast<InputControl>(control), false});
    }
}

void InputSystem::Dispatch() {
    // The queue is emptied before delivery, so an event that a handler posts waits for the next
    // Dispatch.
    for (const InputEvent& event : std::exchange(_pending, {})) {
        std::visit([this](const auto& kind) { Log::Guarded("the handling of input", [&] { Deliver(kind); }); }, event);
    }
}

void InputSystem::MoveStick(const Vec2& position) {
    // (3, 4) becomes (0.6, 0.8), while (0.3, 0.4) is passed on as it is.
    TellActions(StickMoved{SquaredLength(position) > 1 ? Normalized(position) : position});
}

template <class Change>
void InputSystem::TellActions(const Change& change) {
    std::erase_if(_actions, [](const auto& action) { return !action; });
    // A copy, as a handler may make or enable actions.
    for (const Handle<InputAction>& action : std::vector(_actions)) {
        if (action) {
            Log::Guarded("a handler of input", [&] { action->Hear(change); });
        }
    }
}

bool InputSystem::WentDownThisFrame(InputControl control) const {
    return _downFrames.at(static_cast<std::size_t>(control)) == Time::Frame() + 1;
}

void InputSystem::Deliver(const ControlChanged& change) {
    if (change.isDown) {
        // One more than the frame, so that the zero of a control never pressed matches no frame.
        _downFrames.at(static_cast<std::size_t>(change.control)) = Time::Frame() + 1;
    }
    // The stamp is already set here, so a handler that asks WentDownThisFrame about this press
    // gets true.
    TellActions(change);
    if (change.control == InputControl::Press) {
        change.isDown ? _router.Press() : _router.Release();
    }
}

} // namespace Engine
