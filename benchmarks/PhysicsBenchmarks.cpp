// One iteration is one frame. The limits are multiples of `floor` in the same run; docs/architecture.md lists them.

#include "Allocations.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/Harness.h"

namespace Benchmarks {
namespace {

using namespace Engine;

/// 30 characters that walk at 5 m/s with a push downward, each turning back when it strays, among 400 boxes and
/// cylinders on a box of ground 120 m across.
void Movers(benchmark::State& state) {
    Testing::Harness harness;
    harness.Launch();
    SceneObject& ground = SceneObject::Create("Ground");
    // The box is 1 high and centred at -0.5, which puts its top at y = 0, where the movers' feet
    // start.
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().size = {120, 1, 120};

    // The fixed seed gives each run the same layout. All draws share this sequence, so an added or
    // reordered draw changes everything placed after it.
    SeededRandom random(7);
    for (int i = 0; i < 400; ++i) {
        SceneObject& obstacle = SceneObject::Create("Obstacle");
        // At y = 1 a box 2 high spans 0 to 2 and so stands on the ground.
        obstacle.GetTransform().SetPosition(
            {Random::Range(-55.0f, 55.0f, random), 1, Random::Range(-55.0f, 55.0f, random)});
        if (i % 2 == 0) {
            obstacle.AddComponent<BoxCollider>().size = {Random::Range(0.5f, 2.0f, random), 2,
                                                         Random::Range(0.5f, 2.0f, random)};
        } else {
            obstacle.AddComponent<CapsuleCollider>().radius = Random::Range(0.15f, 0.6f, random);
        }
    }

    // Parallel lists: `headings[i]` belongs to `movers[i]`.
    std::vector<CharacterController*> movers;
    std::vector<Vec3> headings;
    for (int i = 0; i < 30; ++i) {
        SceneObject& object = SceneObject::Create("Mover");
        object.GetTransform().SetPosition(
            {Random::Range(-40.0f, 40.0f, random), 0, Random::Range(-40.0f, 40.0f, random)});
        auto& mover = object.AddComponent<CharacterController>();
        mover.radius = 0.4f;
        mover.height = 1.8f;
        // Half the height, so the shape's bottom lies at the object's own position.
        mover.center = {0, 0.9f, 0};
        movers.push_back(&mover);
        const float angle = Random::Range(0.0f, 6.283f, random);
        headings.emplace_back(std::cos(angle), 0, std::sin(angle));
    }
    // The only engine frame the new objects get: the measured code moves the controllers directly
    // and never steps the harness.
    harness.Step();

    constexpr float Seconds = 1 / 60.0f;
    MeasureFrames(state, [&] {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            const Vec3 at = movers[i]->GetTransform().Position();
            // Turns back 10 m before the ground ends at 60. A mover at (51, 0, 0) gets the heading
            // (-1, 0, 0) and keeps it until it strays again. One coordinate exceeds 50 here, so
            // the vector to normalize is never zero.
            if (std::abs(at.x) > 50 || std::abs(at.z) > 50) {
                headings[i] = -Normalized(Vec3(at.x, 0, at.z));
            }
            movers[i]->Move(headings[i] * 5.0f * Seconds + Vec3(0, -0.5f * Seconds, 0));
        }
        benchmark::ClobberMemory();
    });
}

BENCHMARK(Movers)->Name("movers")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Benchmarks
