#pragma once

#include "Engine/Routines/Waits.h"

namespace Engine {

/// Resumes the routines whose waits are over, once a frame, in a stable order. It owns those that nobody else owns.
class RoutineScheduler : public Object {
public:
    explicit RoutineScheduler(const FrameClock& clock) : _clock(clock) {}

    void ResumeAfter(RoutineHandle routine, Duration length) {
        _waits.push_back({routine, _clock.frame + 1, _clock.now + length, nullptr});
    }
    /// With a `condition`, in the first later frame in which it holds.
    void ResumeNextFrame(RoutineHandle routine, Until* condition = nullptr) {
        _waits.push_back({routine, _clock.frame + 1, NoDueTime, condition});
    }
    void ResumeInNextTurn(RoutineHandle routine) { _waits.push_back({routine, _clock.frame, NoDueTime, nullptr}); }

    void ResumeDueRoutines();

private:
    static constexpr Duration NoDueTime = Duration::min();

    struct Wait {
        RoutineHandle routine;
        std::uint64_t firstFrame;
        Duration dueTime;
        /// Lives in the routine's frame.
        Until* condition;
    };

    const FrameClock& _clock;
    std::vector<Wait> _waits;
    std::vector<Wait> _thisTurn;
};

} // namespace Engine
