#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Telvo::Gameplay::Animation {

/// Hears a character's animation events, which its clips call by name, and raises each again as an event. It sits on
/// each of the hero's bodies and on every attacking enemy.
class CharacterAnimationEventController final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<CharacterAnimationEventController>& fields);

    /// With the attack number, at the moment a strike lands.
    Engine::Event<int> OnMeleeAttackMoment;
    Engine::Event<> OnMeleeAttackAnimationEnds;
    Engine::Event<> OnFeetTouchesGround;
    /// With the attack number, as a strike begins.
    Engine::Event<int> OnStartingMeleeAttackEvt;

    void OnMeleeAttackEvent(int attackNumber) { OnMeleeAttackMoment.Raise(attackNumber); }
    void OnMeleeAttackEndsEvent() { OnMeleeAttackAnimationEnds.Raise(); }
    void OnFeetTouchesGroundEvent() { OnFeetTouchesGround.Raise(); }
    void OnStartingMeleeAttack(int attackNumber) { OnStartingMeleeAttackEvt.Raise(attackNumber); }
};

} // namespace Telvo::Gameplay::Animation
