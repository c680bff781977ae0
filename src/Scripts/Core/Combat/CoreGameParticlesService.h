#pragma once

#include "Engine/Core/ObjectPool.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Routines/Task.h"
#include "Scripts/Base/Services.h"
#include "Scripts/Core/Combat/Weapons/FloatingStoneTrailPresenter.h"

#include <optional>

namespace Telvo::Gameplay {

/// Keeps reusable copies of the two effects of every attack: the claw slash and the trail of a thrown stone. It lies
/// under the start-up object, so it outlives scene loads, and is registered as a service by the start-up.
///
/// A slash taken from its pool plays at once and goes back by itself at most 100 ms after it has finished. Trails are
/// never given back: the stone they follow is destroyed with them.
class CoreGameParticlesService final : public Engine::Component, public Service {
public:
    static void DeclareFields(Engine::Fields<CoreGameParticlesService>& fields);

    Engine::ObjectPool<Engine::ParticleSystem>& ClawSlashPool() { return *_clawSlashPool; }
    Engine::ObjectPool<Duskar::Core::Combat::FloatingStoneTrailPresenter>& FloatingStonesTrailPool() {
        return *_floatingStonesTrailPool;
    }

    /// Plays it and every effect below it from the start.
    static void PlayWithChildren(Engine::ParticleSystem& effect);

private:
    void OnCreate() override;
    Engine::Task<> ReturnWhenDone(Engine::Handle<Engine::ParticleSystem> slash);

    Engine::Handle<Engine::ParticleSystem> clawSlashTemplate;
    Engine::Handle<Duskar::Core::Combat::FloatingStoneTrailPresenter> trailTemplate;

    std::optional<Engine::ObjectPool<Engine::ParticleSystem>> _clawSlashPool;
    std::optional<Engine::ObjectPool<Duskar::Core::Combat::FloatingStoneTrailPresenter>> _floatingStonesTrailPool;
};

} // namespace Telvo::Gameplay
