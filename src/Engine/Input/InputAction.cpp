/*
 * Turns control and stick changes into an action's value, presses and releases. The constructor
 * resolves binding paths to controls, and Enable registers the action with the input system. Each
 * Hear then updates the held state and passes what it was before to NoteChange, which acts only
 * when the action as a whole becomes held or let go.
 */
#include "Engine/Input/InputAction.h"

#include "Engine/Core/Format.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Runtime.h"

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

constexpr std::string_view StickPath = "<Stick>/position";

std::string PathOf(InputControl control) {
    std::string name = NameOf(control);
    // Only the first letter changes, so UpArrow becomes "<Keyboard>/upArrow".
    name[0] = static_cast<char>(std::tolower(name[0]));
    return (control == InputControl::Press ? "<Pointer>/" : "<Keyboard>/") + name;
}

InputControl ControlAt(const std::string& path) {
    const auto names = EnumNames<InputControl>();
    // The empty name after the last control ends the search.
    for (std::size_t value = 0; !names[value].empty(); ++value) {
        if (PathOf(static_cast<InputControl>(value)) == path) {
            return static_cast<InputControl>(value);
        }
    }
    throw std::invalid_argument(Format("'{}' names no control", path));
}

} // namespace

void InputAction::Binding::DeclareFields(Fields<Binding>& fields) {
    fields.Add("path", &Binding::path).Add("direction", &Binding::direction);
}

void InputAction::Binding::OnAfterLoad() {
    // For its error, which then names the place in the file.
    if (path != StickPath) {
        ControlAt(path);
    }
}

InputAction::InputAction(std::string name, const std::vector<Binding>& bindings) : _name(std::move(name)) {
    for (const Binding& binding : bindings) {
        if (binding.path == StickPath) {
            _hearsStick = true;
        } else {
            _controls.push_back({ControlAt(binding.path), binding.direction});
        }
    }
}

void InputAction::Enable() {
    // The exchange makes a repeated call do nothing, so the action is added only once.
    if (!std::exchange(_isEnabled, true)) {
        Runtime::Current().Input().Add(*this);
    }
}

Vec2 InputAction::Value() const {
    Vec2 sum = _stick;
    for (const BoundControl& bound : _controls) {
        sum += bound.isDown ? bound.direction : Vec2(0);
    }
    // Only longer sums are cut: (1, 1) becomes about (0.71, 0.71), while a stick at (0.5, 0) keeps
    // its length.
    return SquaredLength(sum) > 1 ? Normalized(sum) : sum;
}

void InputAction::Hear(const ControlChanged& change) {
    const bool wasHeld = IsHeld();
    for (BoundControl& bound : _controls) {
        // No early exit, as several bindings may name the same control.
        if (bound.control == change.control) {
            bound.isDown = change.isDown;
        }
    }
    NoteChange(wasHeld);
}

void InputAction::Hear(const StickMoved& move) {
    if (_hearsStick) {
        const bool wasHeld = IsHeld();
        _stick = move.position;
        NoteChange(wasHeld);
    }
}

bool InputAction::IsHeld() const {
    // Does not ask Value, because opposite directions can sum to zero while both controls are
    // down.
    return SquaredLength(_stick) > 0 || std::ranges::any_of(_controls, &BoundControl::isDown);
}

void InputAction::NoteChange(bool wasHeld) {
    if (wasHeld && !IsHeld()) {
        _releaseFrame = Time::Frame();
    } else if (!wasHeld && IsHeld()) {
        // Set before the event is raised, so that handlers already find WasPressedThisFrame true.
        _pressFrame = Time::Frame();
        performed.Raise();
    }
}

} // namespace Engine
