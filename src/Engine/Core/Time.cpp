/*
 * Converts seconds to durations and reads the clocks of the running launch.
 */
#include "Engine/Core/Time.h"

#include "Engine/Runtime.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Duration ToDuration(float seconds) {
    constexpr double LongestSeconds = 1e9;
    // Written as a negation so that not-a-number, which fails every comparison, ends here too.
    if (!(seconds > 0)) {
        return {};
    }
    // The cut comes before rounding: 1e9 seconds is 1e18 nanoseconds, which still fits 64 bits.
    return std::chrono::microseconds(std::llround(std::min<double>(seconds, LongestSeconds) * 1e6));
}

float Time::Delta() {
    return ToSeconds(Runtime::Current().Clock().delta);
}

double Time::Now() {
    return std::chrono::duration<double>(Runtime::Current().Clock().now).count();
}

std::uint64_t Time::Frame() {
    return Runtime::Current().Clock().frame;
}

std::chrono::system_clock::time_point Time::WallNow() {
    return Runtime::Current().GetDevice().wallClock.Now();
}

} // namespace Engine
