// One iteration is one path; docs/architecture.md lists it.

#include "Allocations.h"
#include "Desktop/DesktopApp.h"
#include "Engine/Navigation/NavMesh.h"
#include "Scripts/GameTypes.h"
#include "Support/Harness.h"

namespace Benchmarks {
namespace {

using namespace Engine;

/// The way from the camp of the first area to its stone circle, some 50 m off round the trees, on the tiles that the
/// build baked: as far as a blood trail reaches.
void NavPath(benchmark::State& state) {
    Testing::Harness harness;
    harness.Launch(Desktop::InstalledContent(Duskar::GameTypes()));
    harness.LoadScene("Scene_1");

    NavMeshPath path;
    MeasureFrames(state, [&] {
        NavMesh::CalculatePath({0.5f, 0, 1}, {-21, 0, 44}, NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.Corners().data());
    });
    if (path.Status() != NavMeshPathStatus::PathComplete) {
        throw std::runtime_error("the way across the first area was not found");
    }
}

BENCHMARK(NavPath)->Name("nav_path")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Benchmarks
