#include "Engine/Math/Numbers.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Map/WorldGraph.h"
#include "Scripts/Core/PlayerCharacter/CharacterMovementController.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Support/Harness.h"
#include "Support/Screen.h"

#include <benchmark/benchmark.h>

namespace Benchmarks {
namespace {

using Duskar::Core::World::SceneNode;
using Duskar::Core::World::WorldBox;
using Duskar::Core::World::WorldGraph;
using Engine::Distance;
using Engine::Dot;
using Engine::Vec3;

/// A walk of the hero over one side of a node's box: from well inside, over the side, well beyond it and back.
struct Crossing {
    Vec3 from;
    Vec3 to;
    /// Over a border into another node rather than to the edge of the world.
    bool isBetweenNodes = false;
};

constexpr float WalkDepth = 20;
constexpr float RunSpeed = 7;

/// Where the hero crosses the side of `node` that faces along `normal` (one of ±x, ±z): through the middle of the part
/// that it shares with the first node beyond it, or through the side's middle at the edge of the world.
Crossing CrossingOf(const WorldGraph& world, const SceneNode& node, const Vec3& normal, float height) {
    const Vec3 across = normal.x != 0 ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    const auto depth = [&](const WorldBox& box) { return Dot(Vec3{1, 0, 1} - across, box.extents); };
    const auto side = [&](const WorldBox& box) { return Dot(across, box.extents); };
    const WorldBox& box = node.sceneBounds;
    const float face = Dot(normal, box.center) + depth(box);
    float middle = Dot(across, box.center);
    bool isBetweenNodes = false;
    for (const auto& other : world.scenes) {
        const WorldBox& next = other->sceneBounds;
        const bool beyond = other.Get() != &node && std::abs(face + 0.5F - Dot(normal, next.center)) <= depth(next);
        // The stretch that the two sides share.
        const float low = std::max(Dot(across, box.center) - side(box), Dot(across, next.center) - side(next));
        const float high = std::min(Dot(across, box.center) + side(box), Dot(across, next.center) + side(next));
        if (beyond && low <= high) {
            middle = (low + high) / 2;
            isBetweenNodes = true;
            break;
        }
    }
    const Vec3 through = normal * face + across * middle + Vec3{0, height, 0};
    return {through - normal * WalkDepth, through + normal * WalkDepth, isBetweenNodes};
}

std::vector<Crossing> EveryBorder(const WorldGraph& world, float height) {
    std::vector<Crossing> crossings;
    for (const auto& node : world.scenes) {
        for (const Vec3& normal : {Vec3{0, 0, 1}, Vec3{1, 0, 0}, Vec3{0, 0, -1}, Vec3{-1, 0, 0}}) {
            crossings.push_back(CrossingOf(world, *node, normal, height));
        }
    }
    return crossings;
}

/// The real game and its real world: the hero runs over every side of every node and back, so that each border
/// between two areas is crossed both ways and each edge of the world is reached, with the loads and unloads that this
/// asks for. Its time is that of the slowest frame. Drawn, the walk keeps to the borders between areas, since a drawn
/// frame costs a hundred undrawn ones; `usual_ms` is then the median frame, and `worst_to_usual` how many times that
/// the slowest takes.
template <bool IsDrawn>
void StreamingWorstFrame(benchmark::State& state) {
    std::optional<Testing::Screen> screen;
    if constexpr (IsDrawn) {
        screen.emplace();
    }
    Testing::Harness harness;
    if (screen) {
        harness.UseShell(screen->window);
    }
    harness.StartGame();
    harness.StepSeconds(2);
    if (screen) {
        // As in the game, the first picture is drawn before the walk: it fills everything in view.
        screen->renderer.WarmUp();
        screen->Draw();
    }
    auto& hero = *Engine::FindComponent<Telvo::Gameplay::PlayerCharacterPresenter>();
    // Carried along the walk, not by its legs: the sides of an area are walls and water.
    hero.movementController->CanMove = false;
    const auto& world = dynamic_cast<const WorldGraph&>(harness.App().Content().Load("Tables/WorldGraph"));
    std::vector<Crossing> crossings = EveryBorder(world, hero.GetTransform().Position().y);
    if (IsDrawn) {
        std::erase_if(crossings, [](const Crossing& crossing) { return !crossing.isBetweenNodes; });
    }

    using Clock = std::chrono::steady_clock;
    std::vector<Clock::duration> frames;
    const auto walk = [&](const Vec3& from, const Vec3& to) {
        const float step = RunSpeed * std::chrono::duration<float>(Testing::Harness::FrameTime).count();
        const int steps = std::max(1, Engine::RoundToInt(Distance(from, to) / step));
        for (int i = 1; i <= steps; ++i) {
            hero.Spawn(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            const auto begin = Clock::now();
            harness.Step();
            if (screen) {
                screen->Draw();
            }
            frames.push_back(Clock::now() - begin);
        }
    };
    for ([[maybe_unused]] const auto iteration : state) {
        for (const auto& [from, to, isBetweenNodes] : crossings) {
            walk(hero.GetTransform().Position(), from);
            walk(from, to);
            walk(to, from);
        }
        state.SetIterationTime(std::chrono::duration<double>(std::ranges::max(frames)).count());
    }
    const auto milliseconds = [](Clock::duration time) {
        return std::chrono::duration<double, std::milli>(time).count();
    };
    std::vector<Clock::duration> sorted = frames;
    std::ranges::nth_element(sorted, sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2));
    const double usual = milliseconds(sorted[sorted.size() / 2]);
    state.counters["borders"] = static_cast<double>(crossings.size());
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["usual_ms"] = usual;
    state.counters["worst_to_usual"] = milliseconds(std::ranges::max(frames)) / usual;
    if (const auto errors = harness.Log().TakeErrors(); !errors.empty()) {
        throw std::runtime_error("the game logged an error: " + errors.front());
    }
}

BENCHMARK(StreamingWorstFrame<false>)
    ->Name("streaming_worst_frame")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK(StreamingWorstFrame<true>)
    ->Name("streaming_worst_drawn_frame")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace
} // namespace Benchmarks
