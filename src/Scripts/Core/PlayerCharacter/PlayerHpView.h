#pragma once

#include "Scripts/Core/Combat/HpBarPresenter.h"
#include "Scripts/Core/LightManagement/ShaderFlash.h"
#include "Scripts/Core/LightManagement/ThingProvider.h"

namespace Telvo::Gameplay {

class PlayerStatsService;

/// The hero as the world sees it when it hits, heals or brings the hero back: it forwards to the player stats,
/// flashes the active body when hit and keeps the hero's bar current. Listeners to the hero's death subscribe to the
/// player stats; this view's own `OnDied` is never raised.
class PlayerHpView final : public Engine::Component, public Duskar::Core::Combat::IDamageable {
public:
    using StatsList = std::vector<Duskar::Core::Combat::StatModifierData>;

    static void DeclareFields(Engine::Fields<PlayerHpView>& fields);

    /// Called once, by the hero's root.
    void Setup(PlayerStatsService& damageableComponent, std::function<StatsList()> allStatsAccessor);

    Engine::Event<>& OnDied() override { return _onDied; }
    float Hp() const override;
    float MaxHp() const override;
    bool IsAlive() const override;
    void TakeDamage(float value) override;
    void HealUp(float value) override;
    /// Redraws the bar, for a change of the hit points that did not come through this view.
    void UpdateView() { hpBarPresenter->UpdateView(); }

    /// The stats that hits on the hero are resolved against.
    std::function<StatsList()> AllStatsAccessor;

private:
    Engine::Event<> _onDied;
    Engine::Handle<Duskar::Core::Combat::HpBarPresenter> hpBarPresenter;
    ThingProvider<Engine::Handle<::Project::Base::Graphics::ShaderFlash>> shaderFlashProvider;
    PlayerStatsService* _playerStatsService = nullptr;
};

} // namespace Telvo::Gameplay
