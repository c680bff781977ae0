/*
 * Runs the hero's respawn as one timed coroutine, started by the death event of the player stats.
 * It switches control off, waits, moves and revives the hero, then gives control back in the
 * reverse sense. The waits add up: the popup opens at 0.5 s, the hero is moved and revived at 1.5
 * s, regeneration starts at 2 s and control returns at 3 s.
 */
#include "Scripts/Core/PlayerCharacter/PlayerRespawnManager.h"

#include "Scripts/Base/Services/Analytics/GeneralAnalyticsDataTrackerService.h"
#include "Scripts/Base/Services/Analytics/ProgressionEventTrackerService.h"

#include "Engine/Core/Log.h"
#include "Engine/Routines/Waits.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Core/Combat/Systems/HpRegeneratorService.h"
#include "Scripts/Core/Combat/Weapons/PlayerWeaponsController.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Scripts/Meta/RespawnPopup.h"

namespace Telvo::Project::Base {

void PlayerRespawnManager::DeclareFields(Engine::Fields<PlayerRespawnManager>& fields) {
    fields.Add("playerController", &PlayerRespawnManager::playerController)
        .Add("playerHp", &PlayerRespawnManager::playerHp);
}

void PlayerRespawnManager::OnStart() {
    auto& stats = ServiceLocator::Find<Gameplay::PlayerStatsService>();
    // The callback keeps the address of the stats, so the service must outlive this subscription.
    stats.OnDied().Subscribe(*this, [this, &stats] { Run(RespawnAsync(&stats)); });
}

Engine::Task<> PlayerRespawnManager::RespawnAsync(Gameplay::PlayerStatsService* stats) {
    if (_isRespawning) {
        co_return;
    }
    // Set before the first wait, so a second death that arrives while this run is suspended
    // returns at the check above.
    _isRespawning = true;
    Engine::Log::Info("[RESPAWN]: player died");
    ServiceLocator::Find<Analytics::ProgressionEventTrackerService>().PlayerDied();
    ServiceLocator::Find<Analytics::GeneralAnalyticsDataTrackerService>().PlayerDied();
    playerController->AnimationStatesController().SetDeadState(true);
    playerController->weaponsController->CanAttack = false;
    // Also stops the movement's updates of the running flag while the hero lies dead.
    playerController->movementController->CanMove = false;
    co_await Engine::Milliseconds(500);

    ServiceLocator::Find<Telvo::Base::PopupManager>().OpenPopUp<Meta::RespawnPopup>();
    co_await Engine::Milliseconds(1000);

    // The position is read here, 1.5 s after the death, so a scene set up in the meantime decides
    // where the hero returns. Moving comes before the resurrection, so the hit points come back at
    // the spawn point and not where the hero fell.
    playerController->Spawn(_spawnPosition);
    stats->DoResurrection();
    // The stats change behind the view's back, so its bar would go on showing 0.
    playerHp->UpdateView();
    co_await Engine::Milliseconds(500);

    // No hit has landed here; the call serves to start regeneration from the restored hit points,
    // with the stats as they are now.
    ServiceLocator::Find<Duskar::Core::Combat::HpRegeneratorService>().TookDamage(*playerHp,
                                                                                  playerHp->AllStatsAccessor());
    co_await Engine::Milliseconds(1000);

    playerController->weaponsController->CanAttack = true;
    playerController->movementController->CanMove = true;
    // Lowering the flag raises the decision event, and the presenter chooses again from the idle
    // and running flags kept since the death. A hero that died running starts in the running
    // state, until the next movement update reads the stick.
    playerController->AnimationStatesController().SetDeadState(false);
    _isRespawning = false;
}

} // namespace Telvo::Project::Base
