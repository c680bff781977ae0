/*
 * Builds the systems of one launch, drives them frame by frame and takes them down in a fixed
 * order. Step advances the clock before anything else, so all stages of a frame read the same
 * time, and the effects of input, physics and updates are there for the routines, tweens and late
 * updates that follow. The rest of the engine reaches these systems through _current.
 */
#include "Engine/Runtime.h"

#include "Engine/Animation/Animator.h"
#include "Engine/CameraRig/CameraDirector.h"
#include "Engine/Content/ContentLibrary.h"
#include "Engine/Core/LaunchStatic.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Routines/RoutineScheduler.h"
#include "Engine/Scene/ComponentScheduler.h"
#include "Engine/Scene/World.h"
#include "Engine/Tweening/TweenPlayer.h"
#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Runtime::Runtime(const Device& device, ContentSource content)
    : _device(device), _routines(std::make_unique<RoutineScheduler>(_clock)),
      _tweens(std::make_unique<TweenPlayer>(_clock)), _components(std::make_unique<ComponentScheduler>()),
      _input(std::make_unique<InputSystem>()), _content(std::make_unique<ContentLibrary>(std::move(content))),
      _world(std::make_unique<World>(*_content)) {
    // A throw here leaves _current at the first runtime, since no destructor runs for an object
    // whose constructor threw.
    if (_current != nullptr) {
        throw std::logic_error("an app is already launched in this process");
    }
    _current = this;
}

Runtime::~Runtime() {
    // First all the game code that quitting runs, while everything that it may use still exists.
    _world->TellAllOfDestruction();
    _routines->StopRoutines();
    _tweens->Clear();

    _world.reset();
    while (!_endActions.empty()) {
        // Taken off the list before it runs, so an action may add another, which then runs next.
        const auto action = std::move(_endActions.back());
        _endActions.pop_back();
        action();
    }
    _content.reset();
    // Last, because Current() throws from here on and the teardown above may still call it.
    _current = nullptr;
}

void Runtime::LoadFirstScene(const std::string& name) {
    const Task<> load = Scenes::Load(name, LoadMode::Single);
    while (!load.IsDone()) {
        Step({});
    }
    load.Result();
}

void Runtime::Step(Duration elapsed) {
    if (_isPaused) {
        return;
    }
    elapsed = std::max(elapsed, Duration());
    // The cap also limits how many physics steps a slow frame can cause; unscaledNow gets the full
    // time.
    _clock.delta = std::min(elapsed, Time::LongestFrame);
    _clock.now += _clock.delta;
    _clock.unscaledNow += elapsed;
    ++_clock.frame;

    _input->Dispatch();
    _components->RunPendingStarts();
    // If a step were 20 ms, a frame of 50 ms would run two and leave 10 ms for the next frame.
    for (_physicsBacklog += _clock.delta; _physicsBacklog >= Time::PhysicsStepDuration;
         _physicsBacklog -= Time::PhysicsStepDuration) {
        _components->RunPhysicsStep();
        if (PhysicsWorld* physics = PhysicsWorld::IfMade()) {
            physics->AfterPhysicsStep();
        }
    }
    _components->RunUpdates();
    _routines->ResumeDueRoutines();
    _tweens->Advance();
    Animator::AdvanceAll();
    ParticleSystem::StepAll();
    _components->RunLateUpdates();
    CameraDirector::UpdateRigs();
    Canvas::LayOutAll();
    if (_world->EndFrame()) {
        // The new scene is drawn in this frame too.
        Canvas::LayOutAll();
    }
}

void Runtime::SetPaused(bool paused) {
    if (paused != _isPaused) {
        _isPaused = paused;
        _input->ReleaseAll();
        _world->ReportPause(paused);
    }
}

void Runtime::ThrowNotLaunched() {
    throw std::logic_error("no app is launched");
}

void Detail::AtEndOfLaunch(std::function<void()> action) {
    Runtime::Current().AtEnd(std::move(action));
}

} // namespace Engine
