#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace Benchmarks {

/// How often this thread has called `operator new`.
std::size_t AllocationCount();

/// Times `frame`, after a warm-up, and reports how often a steady frame allocates.
template <class Frame>
void MeasureFrames(benchmark::State& state, Frame frame) {
    constexpr int WarmUpFrames = 5;
    for (int i = 0; i < WarmUpFrames; ++i) {
        frame();
    }
    const std::size_t before = AllocationCount();
    for ([[maybe_unused]] const auto iteration : state) {
        frame();
    }
    const auto allocations = static_cast<double>(AllocationCount() - before);
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

} // namespace Benchmarks
