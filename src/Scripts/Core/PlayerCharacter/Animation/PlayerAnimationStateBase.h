#pragma once

#include "Engine/Animation/Animator.h"

#include <typeindex>
#include <vector>

namespace Telvo::Gameplay::Animation {

/// One state of a body's animator, which drives one parameter of it. The presenter makes a set of them on the animator
/// of the current body, and activates one at a time.
class PlayerAnimationStateBase {
public:
    enum class ActivationMode { Boolean = 0, Trigger = 1 };

    virtual ~PlayerAnimationStateBase() = default;

    /// The classes of the states that stay active when this one becomes active.
    virtual const std::vector<std::type_index>& ExceptionList() const { return _exceptionList; }
    /// The animator parameter's name.
    virtual const std::string& StateName() const = 0;
    virtual const std::string& SpeedMultiplierParameterName() const { return _speedMultiplierParameterName; }

    virtual void Active();
    virtual void DeActive();

    bool IsActive = false;

protected:
    PlayerAnimationStateBase(Engine::Handle<Engine::Animator> animator, ActivationMode activationMode)
        : Animator(animator), _activationMode(activationMode) {}

    virtual void SetStateName(std::string name) = 0;
    virtual void SetSpeedMultiplierParameterName(std::string name) { _speedMultiplierParameterName = std::move(name); }

    const Engine::Handle<Engine::Animator> Animator;

private:
    std::vector<std::type_index> _exceptionList;
    std::string _speedMultiplierParameterName;
    ActivationMode _activationMode;
};

} // namespace Telvo::Gameplay::Animation
