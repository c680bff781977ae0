#pragma once

#include "Engine/Routines/Task.h"

namespace Orvane::AssetProviding::Utility {

class TaskUtilities {
public:
    /// Tests `condition` on a worker thread, at once and then every 100 ms, so whatever it reads must be safe to read
    /// there. The task ends on the frame loop, or within this call when the first test holds; the condition's error
    /// fails it.
    static Engine::Task<> WaitUntil(std::function<bool()> condition);
};

} // namespace Orvane::AssetProviding::Utility
