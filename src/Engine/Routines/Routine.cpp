/*
 * Runs the life of a coroutine: linking it to an owner, stopping or finishing it, and waking those
 * that await it. A routine hangs in its owner's list, or the scheduler's when it has none. `Stop`
 * and `Finish` both go through `End`, which destroys the frame and the routine in it, so
 * afterwards they touch only the outcome.
 */
#include "Engine/Routines/Routine.h"

#include "Engine/Core/Log.h"
#include "Engine/Routines/RoutineScheduler.h"
#include "Engine/Runtime.h"

#include <utility>

namespace Engine {

void RoutineHandle::Stop() const {
    if (IsRunning()) {
        _routine->Stop();
    }
}

void RoutineHandle::ResumeSoon() const {
    if (IsRunning()) {
        Runtime::Current().Routines().ResumeInNextTurn(*this);
    }
}

void RoutineHandle::OfferOwner(Object& owner) const {
    // Only the first offer counts; it moves the routine from the scheduler's list to the owner's.
    if (IsRunning() && !_routine->_hasOwner) {
        _routine->_hasOwner = true;
        _routine->Unlink();
        _routine->Link(owner);
    }
}

RoutineOutcome::~RoutineOutcome() {
    if (error && !errorSeen) {
        Log::Unhandled("a routine", error);
    }
}

Routine::Routine(Object* owner, std::shared_ptr<RoutineOutcome> outcome)
    : _outcome(std::move(outcome)), _hasOwner(owner != nullptr) {
    Link(owner != nullptr ? *owner : Runtime::Current().Routines());
    ++_count;
}

Routine::~Routine() {
    --_count;
    Unlink();
}

void Routine::Stop() {
    Unlink();
    if (!_isWaiting) {
        // Its frame is in use further up the stack.
        _mustStop = true;
        return;
    }
    const auto outcome = End();
    // Awaiters wait for the next turn here, whereas `Finish` resumes them at once.
    for (const RoutineHandle& awaiter : std::exchange(outcome->awaiters, {})) {
        awaiter.ResumeSoon();
    }
}

void Routine::Finish() {
    const auto outcome = End();
    for (const RoutineHandle& awaiter : std::exchange(outcome->awaiters, {})) {
        awaiter.Resume();
    }
}

std::shared_ptr<RoutineOutcome> Routine::End() {
    // Moved out first, because destroying the frame destroys this object and its members.
    auto outcome = std::move(_outcome);
    outcome->isDone = true;
    // A destructor of one of the coroutine's locals may ask to stop it once more.
    _isWaiting = false;
    _frame.destroy();
    return outcome;
}

void Routine::Link(Object& owner) {
    // `_link` is the address of whichever pointer leads here, the list's head or a neighbour's
    // `_next`, so unlinking needs no search.
    _link = &owner._firstRoutine;
    _next = std::exchange(*_link, this);
    if (_next != nullptr) {
        _next->_link = &_next;
    }
}

void Routine::Unlink() {
    // `Stop` unlinks and the destructor does so again; the second call ends here.
    if (_link == nullptr) {
        return;
    }
    *_link = _next;
    if (_next != nullptr) {
        _next->_link = _link;
    }
    _link = nullptr;
    _next = nullptr;
}

} // namespace Engine
