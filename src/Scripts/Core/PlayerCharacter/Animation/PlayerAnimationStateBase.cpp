/*
 * Switches a state by writing the animator parameter that `StateName` names, either a boolean or a
 * trigger. `IsActive` guards both directions, so repeating a call does not fire the trigger again.
 */
#include "Scripts/Core/PlayerCharacter/Animation/PlayerAnimationStateBase.h"

namespace Telvo::Gameplay::Animation {

void PlayerAnimationStateBase::Active() {
    if (IsActive) {
        return;
    }
    if (_activationMode == ActivationMode::Boolean) {
        if (!Animator->GetBool(StateName())) {
            Animator->SetBool(StateName(), true);
        }
    } else {
        Animator->SetTrigger(StateName());
    }
    IsActive = true;
}

void PlayerAnimationStateBase::DeActive() {
    if (!IsActive) {
        return;
    }
    if (_activationMode == ActivationMode::Boolean) {
        if (Animator->GetBool(StateName())) {
            Animator->SetBool(StateName(), false);
        }
    } else {
        // Withdraws a trigger that is still pending, so it cannot start the state afterwards.
        Animator->ResetTrigger(StateName());
    }
    IsActive = false;
}

} // namespace Telvo::Gameplay::Animation
