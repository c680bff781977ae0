/*
 * Turns changes in a component's enabled flag, its object's activity and its destruction into
 * callbacks. These changes lead to CatchUp, which compares the state that should hold with _isLive
 * and acts only on a difference, so a repeated call changes nothing.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/ComponentScheduler.h"
#include "Engine/Scene/World.h"

namespace Engine {
namespace {

ComponentScheduler& Scheduler() {
    return Runtime::Current().Components();
}

} // namespace

Component::~Component() {
    if (_isLive) {
        Scheduler().Remove(*this);
    }
}

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    CatchUp();
}

void Component::Destroy() {
    if (!std::exchange(_isDoomed, true)) {
        Runtime::Current().GetWorld().DestroyLater(*this);
    }
}

bool Component::IsBeingDestroyed() const {
    return _isDoomed || _object->IsBeingDestroyed();
}

// Reached only without an override; the first call takes the component off the list, so later
// rounds skip it.
void Component::OnPhysicsStep() {
    Scheduler().Exempt(*this, ComponentScheduler::PhysicsStep);
}

void Component::OnUpdate() {
    Scheduler().Exempt(*this, ComponentScheduler::Update);
}

void Component::OnLateUpdate() {
    Scheduler().Exempt(*this, ComponentScheduler::LateUpdate);
}

void Component::CatchUp() {
    if (!_wasCreated && !_wasDestroyed && _object->IsActiveInHierarchy()) {
        _wasCreated = true;
        Call(&Component::OnCreate);
    }
    const bool shouldLive = _wasCreated && !_wasDestroyed && _isEnabled && _object->IsActiveInHierarchy();
    if (shouldLive == _isLive) {
        return;
    }
    // Set before the callback, so that a SetEnabled from inside it compares with the new state.
    _isLive = shouldLive;
    if (_isLive) {
        Scheduler().Add(*this);
        Call(&Component::OnEnable);
    } else {
        Scheduler().Remove(*this);
        Call(&Component::OnDisable);
    }
}

void Component::TellOfDestruction() {
    if (std::exchange(_wasDestroyed, true)) {
        return;
    }
    // With _wasDestroyed set, this can only end the component's live state, never create or enable
    // it.
    CatchUp();
    if (_wasCreated) {
        Call(&Component::OnDestroy);
    }
    // Now rather than in the destructor, so that the routines' locals still find the component whole.
    StopRoutines();
}

void Component::LogEscapedError() const {
    Log::Unhandled(Format("{} on '{}'", _type->name, _object->Name()), std::current_exception());
}

} // namespace Engine
