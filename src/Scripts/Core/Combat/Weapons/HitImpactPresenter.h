#pragma once

#include "Engine/Audio/SoundManager.h"
#include "Engine/CameraRig/CameraNoise.h"
#include "Engine/Core/ObjectPool.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Routines/Task.h"

#include <optional>

namespace Duskar::Core::Combat {

struct PlayerDamageDoneData;

/// Makes each of the hero's hits land as one: where a weapon's hit is resolved it throws a spark (or, for a stone, a
/// burst of shards), sounds the claw's impact and gives the camera a short jolt, in the same frame as the enemy's
/// flash and punch and the claw's slash. It listens to the hits that the weapons announce and keeps its effects in
/// pools below its own object, which lives with the hero.
class HitImpactPresenter final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<HitImpactPresenter>& fields);

private:
    using Pool = Engine::ObjectPool<Engine::ParticleSystem>;

    void OnCreate() override;
    void OnStart() override;
    void OnHit(const PlayerDamageDoneData& hit);
    void Show(Pool& pool, const Engine::Vec3& where);
    Engine::Task<> ReturnWhenDone(Pool* pool, Engine::Handle<Engine::ParticleSystem> effect);

    Engine::Handle<Engine::AudioClip> clawImpactSfx;
    Engine::Handle<Engine::ParticleSystem> hitSpark;
    Engine::Handle<Engine::ParticleSystem> stoneBurst;
    float shakeAmplitude = 0.35F;
    float shakeSeconds = 0.15F;

    /// What the camera shake drives: the jolt reads it to leave a stronger shake alone.
    Engine::Handle<Engine::CameraNoise> _cameraNoise;
    std::optional<Pool> _sparks;
    std::optional<Pool> _bursts;
};

} // namespace Duskar::Core::Combat
