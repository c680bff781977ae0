/*
 * Carries particles from birth to drawing. StepAll walks the registered systems, lets each react
 * to having been turned on or off, and advances the live ones: particles already alive age and
 * move first, then the emission clock runs on and new ones are born. Positions and velocities are
 * kept in the space of the simulation, so births convert into it and drawing goes out through
 * ToWorld. Submit leaves the particles as they are and rebuilds one mesh from them. With a given
 * seed, the order in which random numbers are drawn decides how a system looks.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Engine/Core/LaunchStatic.h"
#include "Engine/Core/Random.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Rendering/DrawList.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float EarthsPull = 9.81f;
/// A shorter round would loop so often that a frame could hold thousands of them.
constexpr float ShortestRound = 0.05f;

/// The systems that have been created and not yet destroyed, live or not, in the order of their creation.
struct Created {
    // Not owned: OnCreate adds a system and OnDestroy takes it out, so a pointer must not outlive
    // that pair.
    std::vector<ParticleSystem*> systems;
};

float InRange(const Vec2& range, RandomSource& random) {
    return Random::Range(range.x, range.y, random);
}

/// The same, but drawing no number for a range of one value, so that adding such a range to the fields changes no
/// system's sequence.
float InRangeIfAny(const Vec2& range, RandomSource& random) {
    return range.x == range.y ? range.x : InRange(range, random);
}

/// The pieces of a list spread evenly from 0 to 1, blended in a straight line; `none` when it is empty.
float Along(const std::vector<float>& values, float t, float none) {
    if (values.empty()) {
        return none;
    }
    // Three values {0, 1, 0} at t = 0.75 give place 1.5, halfway between the second and the third,
    // so 0.5. At t = 1 `above` would run past the end, hence the cap below; a single value blends
    // with itself.
    const float place = Clamp01(t) * static_cast<float>(values.size() - 1);
    const auto below = static_cast<std::size_t>(TruncateToInt(place));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return Lerp(values[below], values[above], place - static_cast<float>(below));
}

} // namespace

// Names the settings alone; the particles, the clock and the owed fraction are running state and
// stay out.
void ParticleSystem::DeclareFields(Fields<ParticleSystem>& fields) {
    fields.Inherit<Renderer>()
        .Add("duration", &ParticleSystem::duration)
        .Add("looping", &ParticleSystem::looping)
        .Add("playOnEnable", &ParticleSystem::playOnEnable)
        .Add("startLifetime", &ParticleSystem::startLifetime)
        .Add("startSpeed", &ParticleSystem::startSpeed)
        .Add("startSize", &ParticleSystem::startSize)
        .Add("startColors", &ParticleSystem::startColors)
        .Add("maxParticles", &ParticleSystem::maxParticles)
        .Add("rateOverTime", &ParticleSystem::rateOverTime)
        .Add("bursts", &ParticleSystem::bursts)
        .Add("shape", &ParticleSystem::shape)
        .Add("radius", &ParticleSystem::radius)
        .Add("angle", &ParticleSystem::angle)
        .Add("radiusThickness", &ParticleSystem::radiusThickness)
        .Add("gravity", &ParticleSystem::gravity)
        .Add("velocity", &ParticleSystem::velocity)
        .Add("orbitalSpeed", &ParticleSystem::orbitalSpeed)
        .Add("simulationSpace", &ParticleSystem::simulationSpace)
        .Add("alignment", &ParticleSystem::alignment)
        .Add("startRotation", &ParticleSystem::startRotation)
        .Add("rotationSpeed", &ParticleSystem::rotationSpeed)
        .Add("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Add("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Add("glow", &ParticleSystem::glow);
}

void ParticleSystem::StepAll() {
    const float seconds = Time::Delta();
    // Nothing may create or destroy a system within this loop, because OnCreate and OnDestroy
    // change the list being walked. Liveness is settled first, so a system that has just been
    // turned on already takes its first step here.
    for (ParticleSystem* system : LaunchStatic<Created>().systems) {
        system->CatchUpWithLiveness();
        if (system->IsLive()) {
            system->Advance(seconds);
        }
    }
}

ParticleSystem::ParticleSystem() {
    material.shading = Shading::Unlit;
    material.blend = Blend::Additive;
    material.castsShadow = false;
    _mesh.MarkDynamic();
}

void ParticleSystem::OnCreate() {
    // Takes one number from the shared source for each system, so the order of creation decides
    // which seed each one gets.
    _random = SeededRandom(Random::Shared().Next());
    LaunchStatic<Created>().systems.push_back(this);
}

void ParticleSystem::OnDestroy() {
    std::erase(LaunchStatic<Created>().systems, this);
}

// Acts only on a change since the last step. `_wasLive` starts out false, so a system that is live
// at its first step counts as just turned on, and that is where playOnEnable takes effect.
void ParticleSystem::CatchUpWithLiveness() {
    if (IsLive() == _wasLive) {
        return;
    }
    _wasLive = IsLive();
    if (!_wasLive) {
        Clear();
        Stop();
    } else if (playOnEnable) {
        Play();
    }
}

// Setting the clock back to 0 lets the bursts go off again, and dropping the owed fraction makes
// each start alike.
void ParticleSystem::Play() {
    _isEmitting = true;
    _time = 0;
    _owed = 0;
}

void ParticleSystem::Emit(int count) {
    // The cap is checked before each birth. What doesn't fit is dropped, not saved up, since
    // EmitOver has already taken it off `_owed`.
    for (int i = 0; i < count && std::ssize(_particles) < maxParticles; ++i) {
        EmitOne();
    }
}

void ParticleSystem::Advance(float seconds) {
    // Moving comes before emitting, so that a newborn is first drawn at its birthplace with its
    // age at 0.
    Move(seconds);
    if (_isEmitting) {
        const float from = _time;
        _time += seconds;
        // The end is passed on before it is wrapped, so that EmitOver can see a span crossing into
        // the next round. Without looping it is cut at the duration, and nothing is owed for the
        // time after it.
        EmitOver(from, looping ? _time : std::min(_time, duration));
        if (looping) {
            // Kept within the round, where a float keeps its fraction.
            _time = std::fmod(_time, std::max(duration, ShortestRound));
        } else if (_time >= duration) {
            _isEmitting = false;
        }
    }
}

void ParticleSystem::EmitOver(float from, float to) {
    if (to <= from) {
        return;
    }
    // The fraction is carried over, or a low rate with short steps would never emit. At 10 a
    // second and steps of 0.25 s, the first step owes 2.5, emits 2 and keeps 0.5; the next one
    // emits 3.
    _owed += rateOverTime * (to - from);
    const int due = TruncateToInt(_owed);
    _owed -= static_cast<float>(due);
    Emit(due);

    // Each burst goes off once in every round that this span reaches into, the beginning of the span included.
    const float round = std::max(duration, ShortestRound);
    // With a round of 5 s, a span from 4.9 to 5.1 reaches into rounds 0 and 1, so a burst at time
    // 0 goes off at 5. Advance then wraps the clock to 0.1, past that burst.
    const int firstRound = looping ? TruncateToInt(from / round) : 0;
    const int lastRound = looping ? TruncateToInt(to / round) : 0;
    for (int each = firstRound; each <= lastRound; ++each) {
        for (const Burst& burst : bursts) {
            const float at = static_cast<float>(each) * round + burst.time;
            // The end is left out because the next span begins there; counting it in both would
            // set the burst off twice.
            if (at >= from && at < to) {
                Emit(burst.count);
            }
        }
    }
}

void ParticleSystem::Move(float seconds) {
    // Ages and removes in one pass, so that for those left age / lifetime stays below 1.
    std::erase_if(_particles, [&](Particle& particle) { return (particle.age += seconds) >= particle.lifetime; });
    if (_particles.empty()) {
        return;
    }
    const Transform& transform = GetTransform();
    const bool inWorld = simulationSpace == SimulationSpace::World;
    // A change of velocity, which adds up from step to step; in local space the world's down has
    // to be turned back into the system's axes first.
    const Vec3 fall = (inWorld ? -Up : Inverse(transform.Rotation()) * -Up) * (gravity * EarthsPull * seconds);
    // A change of position alone, never stored in a particle, so a new `velocity` setting acts at
    // once on those already alive.
    const Vec3 drift = (inWorld ? transform.Rotation() * velocity : velocity) * seconds;
    const Vec3 axis = inWorld ? transform.Rotation() * Up : Up;
    const Vec3 middle = inWorld ? transform.Position() : Vec3(0);
    const Quat orbit = AngleAxis(orbitalSpeed * seconds, axis);
    for (Particle& particle : _particles) {
        particle.angle += particle.spin * seconds;
        particle.velocity += fall;
        particle.position += particle.velocity * seconds + drift;
        if (orbitalSpeed != 0) {
            particle.position = middle + orbit * (particle.position - middle);
            // The heading turns along with the place; otherwise a particle sent outward would soon
            // be flying across the circle.
            particle.velocity = orbit * particle.velocity;
        }
    }
}

// Emit has checked the cap before this is called. The draws below follow a fixed order, and moving
// one changes what every seed gives.
void ParticleSystem::EmitOne() {
    // Within the radius, by how far in from the edge births may lie.
    const float reach = radius * (1 - Clamp01(radiusThickness) * Random::Value(_random));
    Vec3 place;
    Vec3 heading;
    if (shape == ParticleShape::Sphere) {
        heading = Normalized(Random::InsideUnitSphere(_random));
        // A heading of zero would leave the particle with no way to go, so it goes up instead.
        heading = heading == Vec3(0) ? Up : heading;
        place = heading * reach;
    } else {
        const float turn = Random::Range(0.0f, 2 * Pi, _random);
        const Vec3 outward(std::cos(turn), 0, std::sin(turn));
        place = outward * reach;
        // The lean grows with the distance from the middle: at an angle of 25, a birth halfway to
        // the rim leans by 12.5 degrees. A radius of 0 sends everything straight up and avoids
        // dividing by zero.
        const float spread = Radians(angle) * (radius > 0 ? reach / radius : 0);
        heading = shape == ParticleShape::Cone ? Up * std::cos(spread) + outward * std::sin(spread) : outward;
    }

    Particle& particle = _particles.emplace_back();
    particle.position = place;
    particle.velocity = heading * InRange(startSpeed, _random);
    if (simulationSpace == SimulationSpace::World) {
        // The place takes the system's whole transform, scale included, but the velocity only its
        // rotation, so speeds stay in metres a second.
        particle.position = Vec3(GetTransform().LocalToWorld() * Vec4(place, 1));
        particle.velocity = GetTransform().Rotation() * particle.velocity;
    }
    // The bound is kept at 1 or more, so the range isn't empty when there are no start colours.
    const int pick = Random::Range(0, std::max(static_cast<int>(startColors.size()), 1), _random);
    particle.color = startColors.empty() ? Colors::White : startColors[static_cast<std::size_t>(pick)];
    particle.age = 0;
    // ColorOf and SizeOf divide by the lifetime, so it must stay above 0.
    particle.lifetime = std::max(InRange(startLifetime, _random), 0.001f);
    particle.size = InRange(startSize, _random);
    particle.angle = Radians(InRangeIfAny(startRotation, _random));
    particle.spin = Radians(InRangeIfAny(rotationSpeed, _random));
}

Vec3 ParticleSystem::ToWorld(const Vec3& position) const {
    return simulationSpace == SimulationSpace::World ? position
                                                     : Vec3(GetTransform().LocalToWorld() * Vec4(position, 1));
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.color * colorOverLifetime.Evaluate(particle.age / particle.lifetime);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * Along(sizeOverLifetime, particle.age / particle.lifetime, 1);
}

std::vector<Vec3> ParticleSystem::ParticlePositions() const {
    std::vector<Vec3> positions;
    for (const Particle& particle : _particles) {
        positions.push_back(ToWorld(particle.position));
    }
    return positions;
}

// In the same order as ParticlePositions, so equal indices mean the same particle as long as none
// is born or dies in between.
std::vector<Color> ParticleSystem::ParticleColors() const {
    std::vector<Color> colors;
    for (const Particle& particle : _particles) {
        colors.push_back(ColorOf(particle));
    }
    return colors;
}

void ParticleSystem::Submit(DrawList& list) {
    if (_particles.empty()) {
        return;
    }
    const View& view = list.GetView();
    const bool isLocal = alignment == ParticleAlignment::Local;
    const Mat4& localToWorld = GetTransform().LocalToWorld();
    // Half a metre of the square's sides; in the system's plane they carry its scale.
    const Vec3 right =
        isLocal ? Vec3(localToWorld[0]) : Normalized(view.DirectionThrough({1, 0}) - view.DirectionThrough({-1, 0}));
    const Vec3 up =
        isLocal ? Vec3(localToWorld[1]) : Normalized(view.DirectionThrough({0, 1}) - view.DirectionThrough({0, -1}));

    // Holds pointers into `_particles`, good only until that list next changes, so it is filled
    // anew on each call.
    _drawOrder.clear();
    for (const Particle& particle : _particles) {
        _drawOrder.emplace_back(Distance(ToWorld(particle.position), view.Position()), &particle);
    }
    // What is blended over the rest has to come from back to front; what adds up doesn't mind.
    if (material.blend == Blend::Alpha) {
        std::ranges::sort(_drawOrder, std::greater{}, &std::pair<float, const Particle*>::first);
    }

    _vertices.clear();
    _triangles.clear();
    for (const auto& [distance, particle] : _drawOrder) {
        const Vec3 middle = ToWorld(particle->position);
        const float half = SizeOf(*particle) / 2;
        const Color color = ColorOf(*particle);
        const float cosine = std::cos(particle->angle);
        const float sine = std::sin(particle->angle);
        // Indices count through the whole mesh: the second square starts at 4 and its triangles
        // are 4, 5, 6 and 4, 6, 7.
        const int first = static_cast<int>(_vertices.size());
        // Clockwise as the camera sees them, before their turn.
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            const Vec2 turned(corner.x * cosine - corner.y * sine, corner.x * sine + corner.y * cosine);
            // The texture place comes from the unturned corner, (-1, 1) giving (0, 1), so the
            // picture spins with its square.
            _vertices.push_back({middle + (right * turned.x + up * turned.y) * half, -view.DirectionThrough({0, 0}),
                                 (corner + 1.0f) / 2.0f, color, glow});
        }
        _triangles.insert(_triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    _mesh.Set(_vertices, _triangles);
    // The vertices are already in world space, hence the identity matrix; the system's own would
    // move them twice.
    list.Add(_mesh, material, Mat4(1));
}

} // namespace Engine
