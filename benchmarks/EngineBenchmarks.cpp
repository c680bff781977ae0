// One iteration is one frame. The limits are multiples of `floor` in the same run; docs/architecture.md lists them.

#include "Allocations.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tweening/Tween.h"
#include "Support/Harness.h"

namespace Benchmarks {

using namespace Engine;

// Not in the unnamed namespace, where the compiler would see that there is only one override, and call it directly.
struct FloorItem {
    virtual ~FloorItem() = default;
    virtual void Move(float seconds) { position += velocity * seconds; }

    Vec3 position;
    Vec3 velocity{1, 0, 1};
};

namespace {

constexpr int Count = 10'000;

void Floor(benchmark::State& state) {
    std::vector<FloorItem> items(Count);
    MeasureFrames(state, [&] {
        for (FloorItem& item : items) {
            item.Move(1 / 60.0f);
        }
        benchmark::ClobberMemory();
    });
}

/// Times the frames of an engine with `Count` objects, each prepared by `prepare`.
void MeasureObjects(benchmark::State& state, void (*prepare)(SceneObject&)) {
    Testing::Harness harness;
    harness.Launch();
    for (int i = 0; i < Count; ++i) {
        prepare(SceneObject::Create("Object"));
    }
    MeasureFrames(state, [&] { harness.Step(); });
}

class Mover : public Component {
    void OnUpdate() override {
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + _velocity * Time::Delta());
    }

    Vec3 _velocity{1, 0, 1};
};

void Updates(benchmark::State& state) {
    MeasureObjects(state, [](SceneObject& object) { object.AddComponent<Mover>(); });
}

void Tweens(benchmark::State& state) {
    MeasureObjects(state, [](SceneObject& object) {
        constexpr float LongerThanAnyRun = 1e6f;
        Tween::Position(object.GetTransform(), {100, 0, 100}, LongerThanAnyRun);
    });
}

class FrameCounter : public Component {
    void OnStart() override { Run(CountFrames()); }

    Task<> CountFrames() {
        for (int frames = 0;; ++frames) {
            benchmark::DoNotOptimize(frames);
            co_await NextFrame();
        }
    }
};

void Routines(benchmark::State& state) {
    MeasureObjects(state, [](SceneObject& object) { object.AddComponent<FrameCounter>(); });
}

BENCHMARK(Floor)->Name("floor")->Unit(benchmark::kMicrosecond);
BENCHMARK(Updates)->Name("updates")->Unit(benchmark::kMicrosecond);
BENCHMARK(Tweens)->Name("tweens")->Unit(benchmark::kMicrosecond);
BENCHMARK(Routines)->Name("routines")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Benchmarks
