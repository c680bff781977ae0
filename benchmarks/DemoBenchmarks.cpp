#include "Allocations.h"
#include "Desktop/DesktopApp.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scenes.h"
#include "ResourceCollectionDemo/Resources/ResourceNode.h"
#include "ResourceCollectionDemo/Utils/DemoTypes.h"
#include "Support/Harness.h"
#include "Support/Screen.h"

namespace Benchmarks {
namespace {

/// The resource-collection demo with its station panel open and a node just hit, so that its loot, its number and
/// its health bar are on the screen.
void StartDemo(Testing::Harness& harness) {
    harness.Launch(Desktop::InstalledContent(ResourceCollectionDemo::DemoTypes(), "demo-content"));
    harness.LoadScene("ResourceDemo");
    harness.StepSeconds(2);
    harness.Tap(Engine::InputControl::Space);
    const auto node = Engine::FindComponent<ResourceCollectionDemo::ResourceNode>();
    harness.Tap(Engine::Vec2(Engine::Camera::Main()->WorldToScreen(node->GetTransform().Position())));
    harness.StepSeconds(0.5f);
}

/// One whole frame of the demo, drawn and finished.
void DemoRenderedFrame(benchmark::State& state) {
    Testing::Screen screen;
    Testing::Harness harness;
    harness.UseShell(screen.window);
    StartDemo(harness);
    screen.renderer.WarmUp();
    MeasureFrames(state, [&] {
        harness.Step();
        screen.Draw();
    });
    if (const auto errors = harness.Log().TakeErrors(); !errors.empty()) {
        throw std::runtime_error("the demo logged an error: " + errors.front());
    }
}

BENCHMARK(DemoRenderedFrame)->Name("demo_rendered_frame")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Benchmarks
