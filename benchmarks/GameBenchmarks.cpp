#include "Allocations.h"
#include "Scripts/Core/LightManagement/DayNightCycleService.h"
#include "Support/Harness.h"
#include "Support/Screen.h"

namespace Benchmarks {
namespace {

using Telvo::Gameplay::DayNightCycleService;

/// One whole frame of the real game, drawn and finished, at night, when the most effects are on.
void RenderedFrame(benchmark::State& state) {
    Testing::Screen screen;
    Testing::Harness harness;
    harness.UseShell(screen.window);
    harness.StartGame();
    screen.renderer.WarmUp();

    auto& clock = ServiceLocator::Find<DayNightCycleService>();
    clock.SkipTimer(-1);
    harness.StepSeconds(4);
    clock.RequestPause();

    MeasureFrames(state, [&] {
        harness.Step();
        screen.Draw();
    });
    if (const auto errors = harness.Log().TakeErrors(); !errors.empty()) {
        throw std::runtime_error("the game logged an error: " + errors.front());
    }
}

BENCHMARK(RenderedFrame)->Name("rendered_frame")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Benchmarks
