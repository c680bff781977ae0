#pragma once

#include <chrono>

namespace Engine {

/// The device's calendar time.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::chrono::system_clock::time_point Now() = 0;
};

} // namespace Engine
