/*
 * Starts routines on behalf of an object and ends those it owns.
 */
#include "Engine/Core/Object.h"

#include "Engine/Routines/Task.h"

namespace Engine {

Object::~Object() {
    StopRoutines();
}

RoutineHandle Object::Run(TaskBase&& task) {
    const RoutineHandle routine = Launch(std::move(task));
    routine.OfferOwner(*this);
    return routine;
}

void Object::StopRoutines() {
    // Relies on Stop to move _firstRoutine on; otherwise this never ends.
    while (_firstRoutine != nullptr) {
        _firstRoutine->Stop();
    }
}

} // namespace Engine
