#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/LaunchStatic.h"

namespace ResourceCollectionDemo {

/// The one component of a kind that the demo's managers are reached through. It lasts for the launch and empties
/// itself when that component is destroyed, so a relaunch starts without one.
template <class T>
class SceneInstance {
public:
    /// Null when there is none.
    static T* Get() { return Slot().Get(); }
    static void Set(T& component) { Slot() = Engine::Handle<T>(component); }
    /// Forgets `component` when it is the one in use.
    static void Forget(const T& component) {
        if (Slot().Get() == &component) {
            Slot() = nullptr;
        }
    }

private:
    static Engine::Handle<T>& Slot() { return Engine::LaunchStatic<Engine::Handle<T>>(); }
};

} // namespace ResourceCollectionDemo
