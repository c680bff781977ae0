#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Device/Device.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class ComponentScheduler;
class ContentLibrary;
class InputSystem;
class RoutineScheduler;
class TweenPlayer;
class World;
struct ContentSource;

/// One launch of an app: its clock, its scenes and everything that runs in them.
///
/// A process has at most one at a time, and the engine's free functions act on that one. Destroying it is quitting:
/// every component is told, and whatever was static for the launch is reset.
class Runtime {
public:
    Runtime(const Device& device, ContentSource content);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static bool Exists() { return _current != nullptr; }
    /// Throws when nothing is launched.
    static Runtime& Current() {
        if (_current == nullptr) [[unlikely]] {
            ThrowNotLaunched();
        }
        return *_current;
    }

    /// Runs frames that take no game time until the scene has started. Throws when it is faulty.
    void LoadFirstScene(const std::string& name);
    /// Runs one frame, up to drawing. `elapsed` is the real time since the last one. Does nothing while paused.
    void Step(Duration elapsed);
    /// Tells the enabled components at once when the state changes.
    void SetPaused(bool paused);
    bool IsPaused() const { return _isPaused; }

    const Device& GetDevice() const { return _device; }
    const FrameClock& Clock() const { return _clock; }
    RoutineScheduler& Routines() { return *_routines; }
    TweenPlayer& Tweens() { return *_tweens; }
    ComponentScheduler& Components() { return *_components; }
    InputSystem& Input() { return *_input; }
    ContentLibrary& Content() { return *_content; }
    World& GetWorld() { return *_world; }

    /// The actions run last first, after the scenes are gone.
    void AtEnd(std::function<void()> action) { _endActions.push_back(std::move(action)); }

private:
    [[noreturn]] static void ThrowNotLaunched();

    static inline Runtime* _current = nullptr;

    Device _device;
    FrameClock _clock;
    Duration _physicsBacklog{};
    bool _isPaused = false;
    std::vector<std::function<void()>> _endActions;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<TweenPlayer> _tweens;
    std::unique_ptr<ComponentScheduler> _components;
    std::unique_ptr<InputSystem> _input;
    std::unique_ptr<ContentLibrary> _content;
    std::unique_ptr<World> _world;
};

} // namespace Engine
