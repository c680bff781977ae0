#pragma once

#include "Engine/Audio/SoundManager.h"
#include "Scripts/Core/LightManagement/ThingProvider.h"
#include "Scripts/Core/PlayerCharacter/Animation/CharacterAnimationEventController.h"
#include "Scripts/Core/PlayerCharacter/Animation/PlayerAnimationStateBase.h"
#include "Scripts/Core/PlayerCharacter/Animation/PlayerAnimationStatesController.h"

#include <memory>

namespace Telvo::Gameplay::Animation {

/// Turns the hero's animation flags into the states of the current body's animator, and plays the footsteps and the
/// night body's roars from the clips' events.
///
/// Its states are rebuilt on the active body's animator 100 ms after `Setup` and after every change of phase; the
/// new body is then told the current state at once, so a hero that was running goes on running in the new body.
class PlayerAnimationStatePresenter final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<PlayerAnimationStatePresenter>& fields);

    /// Called once, by the hero's root.
    void Setup(PlayerAnimationStatesController& animationStatesController);

private:
    template <class T>
    void ActiveState();
    void DecideState(const PlayerAnimationStatesController& flags);
    Engine::Task<> SetThingsUp();
    void FeetTouchesGround() const;
    void Roar(int attackNumber);

    ThingProvider<Engine::Handle<Engine::Animator>> playerAnimatorProvider;
    ThingProvider<Engine::Handle<CharacterAnimationEventController>> playerAnimationEventsProvider;
    Engine::Handle<Engine::AudioClip> feetSfx;
    /// Indexed by the attack number of the night body's attack-start event.
    std::vector<Engine::Handle<Engine::AudioClip>> roars;

    PlayerAnimationStatesController* _animationStatesController = nullptr;
    std::vector<std::unique_ptr<PlayerAnimationStateBase>> _states;
    Engine::PlayOptions _roarSoundOptions;
    Engine::Subscription _decideSubscription;
};

} // namespace Telvo::Gameplay::Animation
