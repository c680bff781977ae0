/*
 * Turns each announced player hit into a pooled particle effect, a sound for the claw and a camera
 * jolt. The pools are made in OnCreate and the listener is registered in OnStart, because OnHit
 * uses the pools without a check. An effect goes from its pool through Show to ReturnWhenDone,
 * which waits for it to finish and hands it back.
 */
#include "Scripts/Core/Combat/Weapons/HitImpactPresenter.h"

#include "Engine/Core/Random.h"
#include "Engine/Routines/Waits.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Base/GeneralEventBus.h"
#include "Scripts/Base/Services/CameraShakeService.h"
#include "Scripts/Core/Combat/CoreGameParticlesService.h"
#include "Scripts/Core/Combat/Systems/CombatService.h"

#include <any>

namespace Duskar::Core::Combat {

using Telvo::Project::Base::GeneralEventBus;

void HitImpactPresenter::DeclareFields(Engine::Fields<HitImpactPresenter>& fields) {
    fields.Add("clawImpactSfx", &HitImpactPresenter::clawImpactSfx)
        .Add("hitSpark", &HitImpactPresenter::hitSpark)
        .Add("stoneBurst", &HitImpactPresenter::stoneBurst)
        .Add("shakeAmplitude", &HitImpactPresenter::shakeAmplitude)
        .Add("shakeSeconds", &HitImpactPresenter::shakeSeconds);
}

void HitImpactPresenter::OnCreate() {
    // The returned lambda takes the original by value, since the pool calls it long after this
    // function has ended.
    const auto poolOf = [this](Engine::Handle<Engine::ParticleSystem> original) {
        return Pool::Options{
            .create = [this, original] { return Engine::Handle(Engine::Instantiate(*original, &GetObject())); }};
    };
    _sparks.emplace(poolOf(hitSpark));
    _bursts.emplace(poolOf(stoneBurst));
}

void HitImpactPresenter::OnStart() {
    _cameraNoise = Engine::FindComponent<Engine::CameraNoise>();
    // The payload has to be exactly a PlayerDamageDoneData, as PlayerWeaponsController fires it;
    // std::any_cast throws on another type.
    GeneralEventBus::RegisterListener(GeneralEventBus::EventId::PlayerDamageDone, *this, [this](const std::any& data) {
        OnHit(std::any_cast<const PlayerDamageDoneData&>(data));
    });
}

void HitImpactPresenter::OnHit(const PlayerDamageDoneData& hit) {
    // Any slot but the claw gets the burst without a sound from here; the floating stone plays its
    // own on landing.
    if (hit.slot == PlayerWeaponSlot::Claw) {
        Engine::Sounds().Play(clawImpactSfx, {.volume = 0.8F, .pitch = 1 + Engine::Random::Range(-0.1F, 0.1F)});
        Show(*_sparks, hit.targetPosition);
    } else {
        Show(*_bursts, hit.targetPosition);
    }
    // A killing hit has started the death's shake before this hears of it, and the shake service lets any shake
    // replace one that has not yet run its first frame. So the jolt asks the camera: it never cuts a stronger shake
    // short.
    if (!_cameraNoise || _cameraNoise->amplitudeGain < shakeAmplitude) {
        ServiceLocator::Find<CoreGame::Utils::CameraShakeService>().Shake(shakeAmplitude, 1, shakeSeconds);
    }
}

void HitImpactPresenter::Show(Pool& pool, const Engine::Vec3& where) {
    Engine::Handle<Engine::ParticleSystem> effect = pool.Get();
    // ReturnWhenDone switched a reused effect off, so it has to be switched on again, and moved
    // before it plays so that it starts at the hit.
    effect->GetObject().SetActive(true);
    effect->GetTransform().SetPosition(where);
    Telvo::Gameplay::CoreGameParticlesService::PlayWithChildren(*effect);
    Run(ReturnWhenDone(&pool, effect));
}

Engine::Task<> HitImpactPresenter::ReturnWhenDone(Pool* pool, Engine::Handle<Engine::ParticleSystem> effect) {
    // Waits before the first test, then looks every 100 ms: an effect of 250 ms goes back at about
    // 300 ms.
    do {
        co_await Engine::Milliseconds(100);
    } while (effect && effect->IsPlaying());
    // An effect destroyed in the meantime must not go back to the pool.
    if (effect) {
        effect->GetObject().SetActive(false);
        pool->Release(effect);
    }
}

} // namespace Duskar::Core::Combat
