/*
 * Tests gradients and the particle system: emission, lifetime, colour, motion and the squares
 * handed to the draw list. Each particle test takes a quiet system from Make(), sets the few
 * fields it is about, and steps time in tenths of a second before reading counts, colours,
 * positions or vertices. Fields set before the first step still count, since a system does not
 * start playing until then.
 */
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/DrawList.h"
#include "Support/EngineTest.h"

#include <chrono>

namespace Testing {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

TEST(Gradients, BlendColourAndAlphaBetweenTheirOwnKeysInAnyOrderAndHoldBeyondThem) {
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    // Colour and alpha are looked up separately. At 0.65 the colour is (0.65 - 0.2) / 0.6 = 0.75
    // of the way to blue, while the alpha lies between its keys at 0.5 and 1, giving 0.35.
    const Gradient gradient{{{blue, 0.8f}, {red, 0.2f}}, {{1, 0}, {0.5f, 0.5f}, {0, 1}}};
    const struct {
        float t;
        Color expected;
    } cases[] = {
        {-1, red},
        {0, red},
        {0.2f, Color{1, 0, 0, 0.8f}},
        {0.5f, Color{0.5f, 0, 0.5f, 0.5f}},
        {0.65f, Color{0.25f, 0, 0.75f, 0.35f}},
        {1, blue.WithAlpha(0)},
        {2, blue.WithAlpha(0)},
    };
    for (const auto& [t, expected] : cases) {
        const Color got = gradient.Evaluate(t);
        EXPECT_THAT(Vec4(got.r, got.g, got.b, got.a), IsNear(Vec4(expected.r, expected.g, expected.b, expected.a)))
            << "at " << t;
    }
    EXPECT_EQ(Gradient().Evaluate(0.3f), Colors::White);
}

class Particles : public EngineTest {
protected:
    /// Tenths of a second, which the tests count in.
    void StepTenths(int tenths) { Step(tenths, 100ms); }

    // Nothing is emitted until a test adds a rate, a burst or a call to Emit(), and a lifetime of
    // 10 outlasts the tests that keep it.
    static ParticleSystem& Make() {
        ParticleSystem& system = Spawn<ParticleSystem>();
        system.looping = false;
        system.duration = 1;
        system.rateOverTime = 0;
        system.startLifetime = Vec2(10);
        return system;
    }
};

TEST_F(Particles, ARateEmitsOverTheDurationABurstAtItsTimeAndEachParticleDiesOfAge) {
    ParticleSystem& system = Make();
    system.rateOverTime = 10;
    system.bursts = {{.time = 0.55f, .count = 20}};
    system.startLifetime = Vec2(1.95f);
    EXPECT_FALSE(system.IsPlaying());

    StepTenths(5);
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_NEAR(system.ParticleCount(), 5, 1);
    StepTenths(1);
    // Six from the rate and the 20 of the burst, which fell due within this step. The tolerance of
    // one allows for where in a step a birth falls.
    EXPECT_NEAR(system.ParticleCount(), 26, 1);
    StepTenths(4);
    EXPECT_NEAR(system.ParticleCount(), 30, 1);
    EXPECT_FALSE(system.IsEmitting());
    StepTenths(10);
    EXPECT_NEAR(system.ParticleCount(), 30, 1);

    // Those born in the first half second have lived out their 1.95 s by 2.5 s, and the burst soon after.
    StepTenths(5);
    EXPECT_NEAR(system.ParticleCount(), 25, 1);
    StepTenths(2);
    // The burst died at 0.55 + 1.95 = 2.5 s; what remains was born in the last quarter of the
    // emission.
    EXPECT_NEAR(system.ParticleCount(), 4, 1);
    StepTenths(4);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, ALoopBurstsEveryRoundUntilStoppedAndPlayingStartsItOver) {
    ParticleSystem& system = Make();
    system.looping = true;
    system.duration = 0.5f;
    system.bursts = {{.time = 0, .count = 3}};
    StepTenths(12);
    // Rounds begin at 0, 0.5 and 1 s, with three particles each.
    EXPECT_EQ(system.ParticleCount(), 9);

    system.Stop();
    StepTenths(10);
    EXPECT_EQ(system.ParticleCount(), 9);
    // Stopping ends the emission, but the system counts as playing while particles live.
    EXPECT_TRUE(system.IsPlaying());
    system.Clear();
    EXPECT_FALSE(system.IsPlaying());

    system.Play();
    StepTenths(1);
    EXPECT_EQ(system.ParticleCount(), 3);
    system.maxParticles = 50;
    system.Emit(1000);
    EXPECT_EQ(system.ParticleCount(), 50);
    StepTenths(10);
    EXPECT_EQ(system.ParticleCount(), 50);
}

TEST_F(Particles, AGradientSetInPlayColoursEachParticleByTheShareOfItsLife) {
    ParticleSystem& system = Make();
    system.playOnEnable = false;
    system.startLifetime = Vec2(1);
    system.startColors = {Color{1, 1, 1, 0.8f}};
    system.Emit(2);
    StepTenths(2);
    system.colorOverLifetime = Gradient::Between(Color{1, 0, 0, 1}, Color{0, 0, 1, 0});
    StepTenths(3);
    for (const Color& color : system.ParticleColors()) {
        // At half of its life a particle has the gradient's middle, alpha 0.5, times its own alpha
        // of 0.8. Age counts from birth: measured from when the gradient was set, the share would
        // be 0.3 and the alpha 0.56.
        EXPECT_THAT(Vec4(color.r, color.g, color.b, color.a), IsNear(Vec4(0.5f, 0, 0.5f, 0.4f)));
    }
    EXPECT_EQ(system.ParticleCount(), 2);
}

TEST_F(Particles, ShapesSendParticlesTheirWayAndOnlyThoseInTheWorldStayBehind) {
    ParticleSystem& ring = Make();
    ring.shape = ParticleShape::Circle;
    ring.radiusThickness = 0;
    ring.GetTransform().SetPosition({0, 0, 5});
    ParticleSystem& cone = Make();
    cone.shape = ParticleShape::Cone;
    cone.angle = 0;
    cone.simulationSpace = SimulationSpace::World;
    cone.GetTransform().SetPosition({3, 0, 0});
    ParticleSystem& ball = Make();
    ball.startSpeed = Vec2(0);
    ball.gravity = 1;

    for (ParticleSystem* system : {&ring, &cone, &ball}) {
        system->playOnEnable = false;
        system->Emit(20);
    }
    StepTenths(10);
    for (const Vec3& place : ring.ParticlePositions()) {
        // All start on the rim, 0.5 from the centre, and move one unit outward in the second.
        EXPECT_NEAR(Distance(place, Vec3(0, 0, 5)), 1.5f, 0.01f);
        EXPECT_NEAR(place.y, 0, 0.001f);
    }
    for (const Vec3& place : cone.ParticlePositions()) {
        EXPECT_NEAR(place.y, 1, 0.01f);
        EXPECT_LE(Length(Vec2(place.x - 3, place.z)), 0.5f);
    }
    // A second of falling in tenths, each step's speed taken at its end.
    for (const Vec3& place : ball.ParticlePositions()) {
        // The steps add up to 0.1 * (0.1 + 0.2 + ... + 1.0) = 0.55.
        EXPECT_NEAR(place.y, -9.81f * 0.55f, 0.55f);
    }

    ring.GetTransform().SetPosition({0, 0, 15});
    cone.GetTransform().SetPosition({0, 0, 15});
    // No step lies between the move and this reading: the ring's particles follow the transform at
    // once, the cone's stay around x = 3.
    EXPECT_NEAR(Distance(ring.ParticlePositions().front(), Vec3(0, 0, 15)), 1.5f, 0.01f);
    EXPECT_NEAR(cone.ParticlePositions().front().y, 1, 0.01f);
    EXPECT_LE(Length(Vec2(cone.ParticlePositions().front().x - 3, cone.ParticlePositions().front().z)), 0.5f);
}

TEST_F(Particles, ADisabledSystemLosesItsParticlesAndPlaysAgainWhenEnabled) {
    ParticleSystem& system = Make();
    system.bursts = {{.time = 0, .count = 7}};
    StepTenths(1);
    EXPECT_EQ(system.ParticleCount(), 7);
    system.GetObject().SetActive(false);
    StepTenths(1);
    EXPECT_FALSE(system.IsPlaying());
    system.GetObject().SetActive(true);
    StepTenths(1);
    // Had the old particles survived being disabled, there would be 14 now, as they live for 10 s.
    EXPECT_EQ(system.ParticleCount(), 7);

    system.playOnEnable = false;
    system.SetEnabled(false);
    StepTenths(1);
    system.SetEnabled(true);
    StepTenths(1);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, EachParticleIsOneSquareFacingTheCamera) {
    ParticleSystem& system = Make();
    system.playOnEnable = false;
    system.startSize = Vec2(0.5f);
    system.Emit(3);
    StepTenths(1);

    DrawList list;
    const Quat turned = FromEuler({30, 40, 0});
    list.Begin(View({0, 0, -10}, turned, Vec2(1), 100), -Up);
    system.Submit(list);
    ASSERT_EQ(list.Items().size(), 1);
    const Mesh& mesh = *list.Items().front().mesh;
    ASSERT_EQ(mesh.Vertices().size(), 12);
    EXPECT_EQ(mesh.Triangles().size(), 18);
    const Vec3 ahead = turned * Forward;
    for (std::size_t first = 0; first < 12; first += 4) {
        const auto corner = [&](std::size_t i) { return mesh.Vertices()[first + i].position; };
        // Corners 0 and 2, and 1 and 3, are opposite. With both diagonals at right angles to the
        // view direction, the whole square faces the camera.
        EXPECT_NEAR(Dot(corner(2) - corner(0), ahead), 0, 0.001f);
        EXPECT_NEAR(Dot(corner(1) - corner(3), ahead), 0, 0.001f);
        EXPECT_NEAR(Distance(corner(0), corner(1)), 0.5f, 0.001f);
        EXPECT_NEAR(Distance(corner(0), corner(2)), 0.5f * std::sqrt(2.0f), 0.001f);
    }
}

TEST_F(Particles, ASquareInTheSystemsPlaneTurnsAndScalesWithTheSystemAndSpinsFromItsStartingTurn) {
    ParticleSystem& system = Make();
    system.playOnEnable = false;
    system.alignment = ParticleAlignment::Local;
    system.radius = 0;
    system.startSpeed = Vec2(0);
    system.startSize = Vec2(1);
    system.startRotation = Vec2(90);
    system.rotationSpeed = Vec2(-90);
    Transform& transform = system.GetTransform();
    transform.SetPosition({1, 2, 3});
    transform.SetRotation(FromEuler({0, 0, 30}));
    transform.SetLocalScale(Vec3(2));
    system.Emit(1);

    DrawList list;
    list.Begin(View({0, 0, -10}, Quat(), Vec2(1), 100), -Up);
    // Beginning the list again makes front() the mesh of this call rather than an earlier one.
    const auto corners = [&] {
        list.Begin(list.GetView(), -Up);
        system.Submit(list);
        return list.Items().front().mesh->Vertices();
    };
    const auto inSystem = [&](float x, float y) { return Vec3(transform.LocalToWorld() * Vec4(x, y, 0, 1)); };
    StepTenths(5);
    // Radius and speed are zero, so the particle stays at the system's origin. From 90 degrees at
    // -90 a second it stands at 45 after half a second, which puts the corner (0.5, 0.5) straight
    // above the centre; after a full second it is upright.
    EXPECT_THAT(corners()[2].position, IsNear(inSystem(0, std::sqrt(0.5f))));
    StepTenths(5);
    EXPECT_THAT(corners()[2].position, IsNear(inSystem(0.5f, 0.5f)));
    EXPECT_THAT(corners()[0].position, IsNear(inSystem(-0.5f, -0.5f)));
}

} // namespace
} // namespace Testing
