#pragma once

#include "Engine/Core/Time.h"

namespace Desktop {

/// Holds the frame loop to a rate, whether or not the display does, and measures the time between frames.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the time since the last. A rate of 0 or less is no limit.
    Engine::Duration WaitForNextFrame(int framesPerSecond);
    /// The time up to now does not count: the app was paused.
    void Restart() { _last = _due = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last = Clock::now();
    Clock::time_point _due = _last;
};

} // namespace Desktop
