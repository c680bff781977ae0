/*
 * Turns each kind of wait into an entry with the current runtime's RoutineScheduler, which resumes
 * the routine in a later frame.
 */
#include "Engine/Routines/Waits.h"

#include "Engine/Routines/RoutineScheduler.h"
#include "Engine/Runtime.h"

namespace Engine {

void Delay::Begin(Routine& routine) const {
    // A routine that resumed 4 ms late and now waits for 100 ms is due in 96 ms.
    const Duration length = _length - routine.Lateness();
    routine.Suspend([length](RoutineHandle handle) { Runtime::Current().Routines().ResumeAfter(handle, length); });
}

void NextFrame::Begin(Routine& routine) {
    routine.Suspend([](RoutineHandle handle) { Runtime::Current().Routines().ResumeNextFrame(handle); });
}

void Until::Begin(Routine& routine) {
    routine.Suspend([this](RoutineHandle handle) { Runtime::Current().Routines().ResumeNextFrame(handle, this); });
}

// An error counts as over, so that the routine resumes and await_resume throws it there.
bool Until::IsOver() noexcept {
    try {
        return _condition();
    } catch (...) {
        _error = std::current_exception();
        return true;
    }
}

void Until::await_resume() const {
    if (_error) {
        std::rethrow_exception(_error);
    }
}

} // namespace Engine
