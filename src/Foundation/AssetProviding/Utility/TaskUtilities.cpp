/*
 * Lets a routine wait for a condition that a separate thread tests. The worker settles a promise,
 * with success or with the condition's exception, and the routine watches the matching future.
 * Both use locals of the routine, which therefore have to outlive the worker.
 */
#include "Foundation/AssetProviding/Utility/TaskUtilities.h"

#include <condition_variable>
#include <future>
#include <latch>
#include <mutex>
#include <thread>

namespace Orvane::AssetProviding::Utility {
namespace {

constexpr std::chrono::milliseconds TestInterval(100);

/// True when `result` is settled.
bool Test(const std::function<bool()>& condition, std::promise<void>& result) {
    try {
        if (!condition()) {
            return false;
        }
        result.set_value();
    } catch (...) {
        // An exception settles the result as well: it ends the testing and reaches the waiting
        // routine through the future.
        result.set_exception(std::current_exception());
    }
    return true;
}

void Sleep(const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate is always false, so the wait lasts the full interval unless a stop is
    // requested. A plain sleep would delay the join by up to 100 ms.
    std::condition_variable_any().wait_for(lock, stop, TestInterval, [] { return false; });
}

} // namespace

Engine::Task<> TaskUtilities::WaitUntil(std::function<bool()> condition) {
    std::promise<void> result;
    std::future<void> outcome = result.get_future();
    std::latch firstTest(1);
    // The last local, so however this routine ends, the worker is stopped and joined before the others go.
    const std::jthread worker([&](const std::stop_token& stop) {
        bool isSettled = Test(condition, result);
        firstTest.count_down();
        while (!isSettled) {
            Sleep(stop);
            // The stop is looked at first, so that the condition isn't called again once the
            // routine is ending.
            isSettled = stop.stop_requested() || Test(condition, result);
        }
    });

    const auto isSettled = [&] { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    // Blocks the caller for the length of one test, so that a condition that already holds needs
    // no pass through the frame loop.
    firstTest.wait();
    if (!isSettled()) {
        co_await Engine::Until(isSettled);
    }
    // Rethrows what the condition threw, if anything.
    outcome.get();
}

} // namespace Orvane::AssetProviding::Utility
