#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Json/Codec.h"

namespace Engine {

/// Something that the player can do, by name, with the controls that do it. It hears nothing until it is enabled.
class InputAction : public Object {
public:
    struct Binding {
        static void DeclareFields(Fields<Binding>& fields);
        void OnAfterLoad();

        /// "<Keyboard>/w", "<Pointer>/press", or "<Stick>/position" for the on-screen stick.
        std::string path;
        /// What it adds to the action's value while it is down. The stick adds where it stands instead.
        Vec2 direction{1, 0};
    };

    /// Throws for a path that names no control.
    InputAction(std::string name, const std::vector<Binding>& bindings);

    const std::string& Name() const { return _name; }
    void Enable();

    /// The sum of the directions of the controls that are down and of the stick's position, no longer than 1.
    Vec2 Value() const;
    /// Both can hold in one frame. A stick that leaves its middle counts as a control that goes down.
    bool WasPressedThisFrame() const { return _pressFrame == Time::Frame(); }
    bool WasReleasedThisFrame() const { return _releaseFrame == Time::Frame(); }

    /// Raised at the beginning of a frame, when the first of its controls has gone down.
    Event<> performed;

private:
    friend class InputSystem;

    static constexpr std::uint64_t Never = ~std::uint64_t{0};

    void Hear(const ControlChanged& change);
    void Hear(const StickMoved& move);
    bool IsHeld() const;
    void NoteChange(bool wasHeld);

    struct BoundControl {
        InputControl control;
        Vec2 direction;
        bool isDown = false;
    };

    std::string _name;
    std::vector<BoundControl> _controls;
    bool _hearsStick = false;
    Vec2 _stick;
    bool _isEnabled = false;
    std::uint64_t _pressFrame = Never;
    std::uint64_t _releaseFrame = Never;
};

} // namespace Engine
