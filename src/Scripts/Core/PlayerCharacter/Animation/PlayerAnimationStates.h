/*
 * Defines the animator states that the hero can be in, nearly all of them differing only in the
 * trigger name they hand to their shared base. The class itself serves as the key: the presenter
 * finds a state by its type, not by its name, so each state needs a class of its own. Only the
 * idle that follows an attack replaces the activation itself.
 */
#pragma once

#include "Scripts/Core/PlayerCharacter/Animation/PlayerAnimationStateBase.h"

namespace Telvo::Gameplay::Animation {

/// A state that drives the trigger of its name.
class NamedTriggerState : public PlayerAnimationStateBase {
public:
    explicit NamedTriggerState(Engine::Handle<Engine::Animator> animator, std::string name)
        : PlayerAnimationStateBase(animator, ActivationMode::Trigger), _stateName(std::move(name)) {}

    // Returns a reference into the state, so its text changes with `SetStateName` and it must not
    // outlive the state.
    const std::string& StateName() const override { return _stateName; }

protected:
    void SetStateName(std::string name) override { _stateName = std::move(name); }

private:
    std::string _stateName;
};

class IdleAnimationState final : public NamedTriggerState {
public:
    explicit IdleAnimationState(Engine::Handle<Engine::Animator> animator) : NamedTriggerState(animator, "idle") {}
};

class RunningAnimationState final : public NamedTriggerState {
public:
    explicit RunningAnimationState(Engine::Handle<Engine::Animator> animator)
        : NamedTriggerState(animator, "running") {}
};

class ClawAttackAnimationState final : public NamedTriggerState {
public:
    explicit ClawAttackAnimationState(Engine::Handle<Engine::Animator> animator)
        : NamedTriggerState(animator, "claw_attack") {
        // The one state here that names a speed parameter.
        SetSpeedMultiplierParameterName("attack_speed");
    }
};

/// Where the attack ends while the hero stands: the attack's own clip returns to idle, so nothing is set.
class IdleAttackAnimationState final : public NamedTriggerState {
public:
    explicit IdleAttackAnimationState(Engine::Handle<Engine::Animator> animator) : NamedTriggerState(animator, "") {}

    // Neither override calls the base, so only the flag changes and the animator gets nothing from
    // this state.
    void Active() override { IsActive = true; }
    void DeActive() override { IsActive = false; }
};

class DeadAnimationState final : public NamedTriggerState {
public:
    explicit DeadAnimationState(Engine::Handle<Engine::Animator> animator) : NamedTriggerState(animator, "dead") {}
};

} // namespace Telvo::Gameplay::Animation
