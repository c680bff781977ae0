/*
 * Keeps the hero's flags and raises the decision event once they are written, so a listener reads
 * the new values. Idle and running are set as opposites, while attack and death are independent of
 * them.
 */
#include "Scripts/Core/PlayerCharacter/Animation/PlayerAnimationStatesController.h"

namespace Telvo::Gameplay::Animation {

void PlayerAnimationStatesController::SetIdleState(bool value) {
    _currentState = PlayerAnimationState::Idle;
    isIdle = value;
    isRunning = !value;
    OnDecideState.Raise(*this);
}

void PlayerAnimationStatesController::SetRunningState(bool value) {
    // Recorded even when the flag stays the same. Movement calls this on every update it carries
    // out, so `wasAttacking` turns false soon after an attack ends, without an event.
    _currentState = PlayerAnimationState::Run;
    if (value != isRunning) {
        isRunning = value;
        isIdle = !value;
        OnDecideState.Raise(*this);
    }
}

void PlayerAnimationStatesController::SetClawAttackState(bool value) {
    _currentState = PlayerAnimationState::Attack;
    if (value != isAttacking) {
        isAttacking = value;
        OnDecideState.Raise(*this);
    }
}

void PlayerAnimationStatesController::SetDeadState(bool value) {
    _currentState = PlayerAnimationState::Dead;
    if (value != isDead) {
        isDead = value;
        OnDecideState.Raise(*this);
    }
}

} // namespace Telvo::Gameplay::Animation
