#pragma once

#include "Engine/Core/Event.h"

namespace Telvo::Gameplay::Animation {

/// The hero's four animation flags, which the movement, the claw slot and the respawn set, and the event that asks the
/// presenter to decide the animator's state. It lives as long as the hero.
class PlayerAnimationStatesController {
public:
    enum class PlayerAnimationState { Idle = 0, Run = 1, Attack = 2, Dead = 3 };

    /// Raised at every change of a flag, and at every `SetIdleState`.
    Engine::Event<PlayerAnimationStatesController&> OnDecideState;

    void SetIdleState(bool value);
    void SetRunningState(bool value);
    void SetClawAttackState(bool value);
    void SetDeadState(bool value);

    bool isIdle = false;
    bool isRunning = false;
    bool isAttacking = false;
    bool isDead = false;
    /// Whether the setter called last was the attack's.
    // NOLINTNEXTLINE(readability-identifier-naming): it reads as the flag that it stands for
    bool wasAttacking() const { return _currentState == PlayerAnimationState::Attack; }

private:
    PlayerAnimationState _currentState = PlayerAnimationState::Idle;
};

} // namespace Telvo::Gameplay::Animation
