#pragma once

#include "Engine/Json/Codec.h"
#include "Engine/Routines/Task.h"
#include "Engine/Scene/Transform.h"

#include <array>

namespace Engine {

struct AuthoredType;
class Collider;

/// A piece of a scene object that the engine calls. Its object owns it; everybody else holds a `Handle`.
///
/// All authored fields and references of a scene or a copy are set before any callback runs. The constructor also
/// runs for templates, which are never active, so it should do no more than give fields their defaults.
/// An error that escapes a callback is logged, and the frame goes on.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& GetObject() const { return *_object; }
    Transform& GetTransform() const { return *_transform; }
    const AuthoredType& Type() const { return *_type; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy: the state in which it gets its callbacks.
    bool IsLive() const { return _isLive; }

    /// Removes this component, and not its object, at the end of the frame.
    void Destroy();
    /// Whether this frame is the last of the component, of its object or of an object above that.
    bool IsBeingDestroyed() const;

protected:
    Component() = default;

private:
    friend class ComponentScheduler;
    friend class PhysicsWorld;
    friend class SceneObject;
    friend class World;

    // Private, so that no override calls them: the defaults of the repeated ones take the component off their list.

    /// Once, when its object is first active; at once for an active copy. It runs for a disabled component too.
    virtual void OnCreate() {}
    /// Whenever it becomes live.
    virtual void OnEnable() {}
    /// Once, at the beginning of the first frame in which it is live, before its first update or physics step.
    virtual void OnStart() {}
    virtual void OnPhysicsStep();
    virtual void OnUpdate();
    /// After the frame's updates, routines and tweens.
    virtual void OnLateUpdate();
    virtual void OnAppPause(bool /*paused*/) {}
    /// Whenever it stops being live, also just before it is destroyed.
    virtual void OnDisable() {}
    /// Once, if it was created. Everything that goes in the same frame still exists.
    virtual void OnDestroy() {}
    /// On the components of a trigger's object, after a physics step, for a solid collider or a character controller
    /// that has come in, is still inside or has left. One that is disabled, deactivated or destroyed leaves at once.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// Runs the callbacks that the state of the component and its object call for. It may be called at any time.
    void CatchUp();
    void TellOfDestruction();
    template <class... Args>
    void Call(void (Component::*callback)(Args...), Args... args) noexcept {
        try {
            (this->*callback)(args...);
        } catch (...) {
            LogEscapedError();
        }
    }
    void LogEscapedError() const;

    static constexpr std::size_t RepeatedCallbackCount = 3;
    static constexpr std::int32_t NotListed = -1;
    static constexpr std::int32_t NeverListed = -2;

    Transform* _transform = nullptr;
    SceneObject* _object = nullptr;
    const AuthoredType* _type = nullptr;
    /// Its place in each of the scheduler's lists.
    std::array<std::int32_t, RepeatedCallbackCount> _places{NotListed, NotListed, NotListed};
    bool _isEnabled = true;
    bool _isLive = false;
    bool _wasCreated = false;
    bool _wasStarted = false;
    bool _isDoomed = false;
    bool _wasDestroyed = false;
};

} // namespace Engine
