/*
 * Builds both pools when the component is created, so neither may be asked for before that. Taking
 * a slash starts a routine that later hands it back, while a trail is merely switched on and off
 * by its pool's callbacks.
 */
#include "Scripts/Core/Combat/CoreGameParticlesService.h"

#include "Engine/Routines/Waits.h"
#include "Engine/Scene/Instantiate.h"

namespace Telvo::Gameplay {

using Duskar::Core::Combat::FloatingStoneTrailPresenter;

void CoreGameParticlesService::DeclareFields(Engine::Fields<CoreGameParticlesService>& fields) {
    fields.Add("clawSlashTemplate", &CoreGameParticlesService::clawSlashTemplate)
        .Add("trailTemplate", &CoreGameParticlesService::trailTemplate);
}

void CoreGameParticlesService::PlayWithChildren(Engine::ParticleSystem& effect) {
    for (const auto& system : effect.GetObject().GetComponentsInChildren<Engine::ParticleSystem>()) {
        system->Play();
    }
}

void CoreGameParticlesService::OnCreate() {
    _clawSlashPool.emplace(Engine::ObjectPool<Engine::ParticleSystem>::Options{
        .create = [this] { return Engine::Handle(Engine::Instantiate(*clawSlashTemplate, &GetObject())); },
        .onGet =
            [this](Engine::ParticleSystem& slash) {
                // A reused slash was switched off by `ReturnWhenDone`, so it has to be active
                // again before it plays.
                slash.GetObject().SetActive(true);
                PlayWithChildren(slash);
                Run(ReturnWhenDone(slash));
            },
    });
    _floatingStonesTrailPool.emplace(Engine::ObjectPool<FloatingStoneTrailPresenter>::Options{
        .create = [this] { return Engine::Handle(Engine::Instantiate(*trailTemplate)); },
        .onGet = [](FloatingStoneTrailPresenter& trail) { trail.GetObject().SetActive(true); },
        .onRelease = [](FloatingStoneTrailPresenter& trail) { trail.GetObject().SetActive(false); },
    });
}

// Waits before the first check, so a slash that ends after 250 ms goes back at 300. The handle is
// tested after each wait because the slash may have been destroyed meanwhile.
Engine::Task<> CoreGameParticlesService::ReturnWhenDone(Engine::Handle<Engine::ParticleSystem> slash) {
    do {
        co_await Engine::Milliseconds(100);
    } while (slash && slash->IsPlaying());
    if (slash) {
        slash->GetObject().SetActive(false);
        _clawSlashPool->Release(slash);
    }
}

} // namespace Telvo::Gameplay
