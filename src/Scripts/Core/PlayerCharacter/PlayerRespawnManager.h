#pragma once

#include "Engine/Routines/Task.h"
#include "Engine/Scene/Component.h"

namespace Telvo::Gameplay {
class PlayerCharacterPresenter;
class PlayerHpView;
class PlayerStatsService;
} // namespace Telvo::Gameplay

namespace Telvo::Project::Base {

/// Brings the hero back after each death: it plays the fall, takes weapons and movement away, shows the respawn
/// countdown, puts the hero at the spawn point of the last scene that was set up with part of its hit points, restarts
/// its regeneration and hands control back, 3 s after the death. Deaths during a respawn are ignored.
///
/// Lives with the hero for the whole launch.
class PlayerRespawnManager final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<PlayerRespawnManager>& fields);

    /// Every scene set-up calls it with its spawn point.
    void SetSpawnPosition(const Engine::Vec3& position) { _spawnPosition = position; }
    Engine::Task<> RespawnAsync(Gameplay::PlayerStatsService* stats);

private:
    void OnStart() override;

    Engine::Handle<Gameplay::PlayerCharacterPresenter> playerController;
    Engine::Handle<Gameplay::PlayerHpView> playerHp;

    Engine::Vec3 _spawnPosition{};
    bool _isRespawning = false;
};

} // namespace Telvo::Project::Base
