/*
 * Passes hits, healing and health queries on to the player stats, and redraws the bar after each
 * change made through it. `Setup` must run first, since the queries dereference the service it
 * stores.
 */
#include "Scripts/Core/PlayerCharacter/PlayerHpView.h"

#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"

namespace Telvo::Gameplay {

void PlayerHpView::DeclareFields(Engine::Fields<PlayerHpView>& fields) {
    fields.Add("hpBarPresenter", &PlayerHpView::hpBarPresenter)
        .Add("shaderFlashProvider", &PlayerHpView::shaderFlashProvider);
}

void PlayerHpView::Setup(PlayerStatsService& damageableComponent, std::function<StatsList()> allStatsAccessor) {
    // Stored before the bar is set up, because the bar receives this view and can ask it for hit
    // points.
    _playerStatsService = &damageableComponent;
    AllStatsAccessor = std::move(allStatsAccessor);
    hpBarPresenter->Setup(*this);
    _playerStatsService->OnHpStatIncreased.Subscribe(*this, [this] { hpBarPresenter->UpdateView(); });
}

float PlayerHpView::Hp() const {
    return _playerStatsService->Hp();
}

float PlayerHpView::MaxHp() const {
    return _playerStatsService->MaxHp();
}

bool PlayerHpView::IsAlive() const {
    // Exactly 0 hit points counts as dead.
    return _playerStatsService->Hp() > 0;
}

void PlayerHpView::TakeDamage(float value) {
    shaderFlashProvider.GetActiveOne()->Flash(1, -1);
    _playerStatsService->TakeDamage(value);
    // Redrawn after the stats have changed, or the bar would show the value from before the hit.
    hpBarPresenter->UpdateView();
}

void PlayerHpView::HealUp(float value) {
    _playerStatsService->HealUp(value);
    hpBarPresenter->UpdateView();
}

} // namespace Telvo::Gameplay
