#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

/// Time is counted in whole nanoseconds, so sums of frames never drift.
using Duration = std::chrono::nanoseconds;

/// Rounded to the microsecond, which removes a float's excess (0.3f is a little over 0.3).
/// Not-a-number and negative values give 0; absurdly long ones are cut to about 30 years.
Duration ToDuration(float seconds);

inline float ToSeconds(Duration duration) {
    return std::chrono::duration<float>(duration).count();
}

/// Where a launch stands in time. Only the runtime advances it.
struct FrameClock {
    /// Game time: the sum of the frames' times, each capped, and none while the app is paused.
    Duration now{};
    Duration delta{};
    /// The same without the cap.
    Duration unscaledNow{};
    std::uint64_t frame = 0;
};

namespace Time {

inline constexpr Duration PhysicsStepDuration = std::chrono::milliseconds(20);
inline constexpr Duration LongestFrame = std::chrono::milliseconds(100);
/// The seconds of one physics step.
inline constexpr float PhysicsStep = std::chrono::duration<float>(PhysicsStepDuration).count();

/// The seconds of game time that this frame covers.
float Delta();
/// The seconds of game time since the launch.
double Now();
/// The number of this frame, counted from 1.
std::uint64_t Frame();
/// The device's calendar time. It goes on while the app is paused or closed, and the player can set it.
std::chrono::system_clock::time_point WallNow();

} // namespace Time
} // namespace Engine
