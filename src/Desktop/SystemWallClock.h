/*
 * Gives the system's time, which can jump either way when the clock is set.
 */
#pragma once

#include "Engine/Device/WallClock.h"

namespace Desktop {

class SystemWallClock final : public Engine::WallClock {
public:
    std::chrono::system_clock::time_point Now() override { return std::chrono::system_clock::now(); }
};

} // namespace Desktop
