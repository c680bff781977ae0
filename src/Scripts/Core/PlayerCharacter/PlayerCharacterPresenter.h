#pragma once

#include "Engine/Rendering/Light.h"
#include "Scripts/Core/Combat/Weapons/PlayerWeaponsController.h"
#include "Scripts/Core/PlayerCharacter/Animation/PlayerAnimationStatePresenter.h"
#include "Scripts/Core/PlayerCharacter/CharacterMovementController.h"
#include "Scripts/Core/PlayerCharacter/PlayerHpView.h"

namespace Telvo::Gameplay {

class PlayerStatsService;

/// The hero's root. It owns the animation flags, wires the hero's parts together when it first updates, places the
/// hero for spawns, hands out the stats that enemies' hits are resolved against, and shows the moonlight by night.
///
/// The hero lies below the start-up object and lives for the launch; each single-mode scene set-up activates it and
/// places it.
class PlayerCharacterPresenter final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<PlayerCharacterPresenter>& fields);

    Animation::PlayerAnimationStatesController& AnimationStatesController() { return *_animationStatesController; }
    /// Sets the hero's world position.
    void Spawn(const Engine::Vec3& position);
    /// A copy of the player stats' entries, without the night multipliers.
    PlayerHpView::StatsList StatsAccessor() const;

    /// Moves and turns the hero; the blood hunt takes the feet's position from it.
    Engine::Handle<CharacterMovementController> movementController;
    /// The hero's automatic weapons; the respawn switches them off while the hero is dead.
    Engine::Handle<Duskar::Core::Combat::PlayerWeaponsController> weaponsController;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnMoonlight(bool isDay);

    Engine::Handle<Animation::PlayerAnimationStatePresenter> animationStatePresenter;
    Engine::Handle<PlayerHpView> hpView;
    Engine::Handle<Engine::SceneObject> nightMoonlight;

    std::unique_ptr<Animation::PlayerAnimationStatesController> _animationStatesController;
    PlayerStatsService* _statsService = nullptr;
};

} // namespace Telvo::Gameplay
