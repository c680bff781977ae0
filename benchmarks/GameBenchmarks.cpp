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
    for (const std::string& error : harness.Log().TakeErrors()) {
        state.SkipWithError(error.c_str());
    }
}

BENCHMARK(RenderedFrame)->Name("rendered_frame")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Benchmarks
