#pragma once

#include "Engine/Device/RandomSource.h"
#include "Engine/Particles/Gradient.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

/// Where a particle is born, in the system's own space, and the way that it sets off.
enum class ParticleShape {
    /// In a ball of the radius, away from its middle.
    Sphere,
    /// On a disc of the radius across its base, up the system's +Y, spreading by up to `angle` toward the rim.
    Cone,
    /// On a ring of the radius around its Y axis, outward and level.
    Circle,
};

enum class SimulationSpace {
    /// Particles move with the system, as if painted on it.
    Local,
    /// Particles stay where they were born; a moving system leaves a trail.
    World,
};

/// How a particle's square is turned.
enum class ParticleAlignment {
    /// Toward the camera, whichever way the system turns.
    View,
    /// In the system's own X-Y plane, so that it turns and scales with the system: a slash or a ripple. Its front faces
    /// the system's -Z, which matters only to an opaque material.
    Local,
};

/// Sparks, motes and puffs: many short-lived points, each drawn as a small square that faces the camera or lies in the
/// system's plane.
///
/// A system emits at a rate over its duration, and in bursts at set times of it, and starts over when it loops. Every
/// particle takes a lifetime, speed, size, turn and one of the start colours at random, and then follows its velocity,
/// gravity and orbit, spinning, until its life is over; its size and colour change with the share of its life that
/// has passed.
/// All of a system's particles are drawn as one mesh, made anew for each picture, with the material's blending; an
/// additive material with `glow` blooms.
///
/// The particle stage of the frame steps every live system once, in game time, with random numbers of its own that
/// are seeded from the device's when it is created, so the same seed gives the same particles. That stage also sees
/// whether it has stopped or begun being live since the last: a system that has been disabled loses its particles and
/// stops, and one that plays on enable starts again once it is live. (Disabled and enabled again within one frame,
/// it notices neither.) For a pool, keep the objects, and move and `Play()` them again; playing never allocates once
/// the pool of particles has grown to its largest.
class ParticleSystem final : public Renderer {
public:
    struct Burst {
        static void DeclareFields(Fields<Burst>& fields) {
            fields.Add("time", &Burst::time).Add("count", &Burst::count);
        }
        /// In seconds from the beginning of each round.
        float time = 0;
        int count = 10;
    };

    static void DeclareFields(Fields<ParticleSystem>& fields);

    /// The particle stage.
    static void StepAll();

    ParticleSystem();

    /// Starts the emission over from the beginning. Particles that are still alive live on.
    void Play();
    /// Emits no more; what is alive lives out its life.
    void Stop() { _isEmitting = false; }
    /// Takes all the particles away at once.
    void Clear() { _particles.clear(); }
    /// So many at once, at the system's place, whether it is playing or not, and as far as `maxParticles` allows.
    void Emit(int count);

    /// While it emits, or has particles alive.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    bool IsEmitting() const { return _isEmitting; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// Where each particle is, in the world.
    std::vector<Vec3> ParticlePositions() const;
    /// As each will be drawn at the moment.
    std::vector<Color> ParticleColors() const;

    void Submit(DrawList& list) override;

    /// Seconds of one round of emission.
    float duration = 5;
    bool looping = true;
    bool playOnEnable = true;

    /// Each a range from the first number to the second.
    Vec2 startLifetime{1, 1};
    /// In metres a second, along the way that the shape sends it.
    Vec2 startSpeed{1, 1};
    /// In metres across.
    Vec2 startSize{0.2f, 0.2f};
    /// Each particle takes one of them; white when there are none.
    std::vector<Color> startColors;
    /// Past it, emission waits until some have died.
    int maxParticles = 200;

    /// Particles a second.
    float rateOverTime = 10;
    std::vector<Burst> bursts;

    ParticleShape shape = ParticleShape::Sphere;
    float radius = 0.5f;
    /// In degrees, for a cone.
    float angle = 25;
    /// The share of the radius, in from its edge, where particles are born: 0 on the edge, 1 anywhere within.
    float radiusThickness = 1;

    /// How many times the earth's pull draws them down the world's Y; below 0 they rise.
    float gravity = 0;
    /// Metres a second that every particle moves as well, along the system's axes.
    Vec3 velocity;
    /// Degrees a second about the system's Y axis, through its middle; with a rising velocity, a spiral.
    float orbitalSpeed = 0;
    SimulationSpace simulationSpace = SimulationSpace::Local;

    ParticleAlignment alignment = ParticleAlignment::View;
    /// Degrees about the way that the square faces, from the first number to the second.
    Vec2 startRotation{0, 0};
    /// Degrees a second, the same way.
    Vec2 rotationSpeed{0, 0};

    /// Factors of the start size, spread evenly over a life; the size holds when it is empty.
    std::vector<float> sizeOverLifetime;
    /// Multiplies the start colour over a life.
    Gradient colorOverLifetime;
    /// From 0 to 1: how much it adds to the bloom, with an additive material.
    float glow = 0;

private:
    struct Particle {
        /// In the space of the simulation.
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age;
        float lifetime;
        float size;
        /// In radians.
        float angle;
        float spin;
    };

    void OnCreate() override;
    void OnDestroy() override;

    void CatchUpWithLiveness();
    void Advance(float seconds);
    void EmitOver(float from, float to);
    void Move(float seconds);
    void EmitOne();
    Vec3 ToWorld(const Vec3& position) const;
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    std::vector<Particle> _particles;
    SeededRandom _random{0};
    bool _isEmitting = false;
    bool _wasLive = false;
    /// Seconds since it began to play.
    float _time = 0;
    /// The fraction of a particle that the rate has owed so far.
    float _owed = 0;

    /// For drawing; kept so that their room is kept.
    Mesh _mesh;
    std::vector<Vertex> _vertices;
    std::vector<int> _triangles;
    std::vector<std::pair<float, const Particle*>> _drawOrder;
};

} // namespace Engine
