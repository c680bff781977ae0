#include "Desktop/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Desktop {

Engine::Duration FramePacer::WaitForNextFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        // Counted from when the last frame was due, so that oversleeping does not add up; a slow frame is not made up
        // for.
        _due = std::max(_due + Engine::Duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(_due);
    }
    const Clock::time_point now = Clock::now();
    return now - std::exchange(_last, now);
}

} // namespace Desktop
