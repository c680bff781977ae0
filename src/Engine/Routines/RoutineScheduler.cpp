#include "Engine/Routines/RoutineScheduler.h"

#include <algorithm>

namespace Engine {

void RoutineScheduler::ResumeDueRoutines() {
    _thisTurn.swap(_waits);
    for (const Wait& wait : _thisTurn) {
        if (!wait.routine.IsRunning()) {
            continue;
        }
        const bool isDue = wait.firstFrame <= _clock.frame && wait.dueTime <= _clock.now;
        if (!isDue || (wait.condition != nullptr && !wait.condition->IsOver())) {
            _waits.push_back(wait);
        } else if (wait.dueTime == NoDueTime) {
            wait.routine.Resume();
        } else {
            // At most one frame is made up for, or a loop of waits shorter than a frame would run up a debt.
            wait.routine.Resume(std::min(_clock.now - wait.dueTime, _clock.delta));
        }
    }
    _thisTurn.clear();
}

} // namespace Engine
