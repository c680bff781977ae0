/*
 * Ties the names that animation clips call to the methods that raise the matching events.
 */
#include "Scripts/Core/PlayerCharacter/Animation/CharacterAnimationEventController.h"

namespace Telvo::Gameplay::Animation {

// The strings are a contract with the clips: a method may be renamed freely, but its string must
// stay.
void CharacterAnimationEventController::DeclareFields(Engine::Fields<CharacterAnimationEventController>& fields) {
    // The names under which the clips call them.
    fields.Operation("OnMeleeAttackEvent", &CharacterAnimationEventController::OnMeleeAttackEvent)
        .Operation("OnMeleeAttackEndsEvent", &CharacterAnimationEventController::OnMeleeAttackEndsEvent)
        .Operation("OnFeetTouchesGroundEvent", &CharacterAnimationEventController::OnFeetTouchesGroundEvent)
        .Operation("OnStartingMeleeAttack", &CharacterAnimationEventController::OnStartingMeleeAttack);
}

} // namespace Telvo::Gameplay::Animation
