#pragma once

#include "Engine/Input/InputActionSet.h"
#include "Engine/Physics/CharacterController.h"
#include "Scripts/Core/LightManagement/ThingProvider.h"
#include "Scripts/Core/PlayerCharacter/Animation/PlayerAnimationStatesController.h"

namespace Telvo::Gameplay {

/// Moves the hero with the "Move" action through its character controller, with gravity; turns the body of the
/// current phase toward the way it goes, shows the day body by day and the night body by night, and takes its speed
/// from the player stats, capped by the configuration.
///
/// Idle until `Setup`, and for good once it has been disabled; `CanMove` pauses it in between. Only the active body
/// turns, so the two bodies keep headings of their own.
class CharacterMovementController final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<CharacterMovementController>& fields);

    /// Called once, by the hero's root.
    void Setup(Animation::PlayerAnimationStatesController& animationStatesController);
    /// Turns the current body at once to face the target, about the vertical only.
    void RotateToDirection(const Engine::Transform& target);
    /// The bottom centre of the character controller.
    Engine::Vec3 FeetPos() const;

    bool CanMove = true;
    bool IsGrounded() const { return _isGrounded; }
    /// The body of the time of day: the one that moves now.
    const Engine::Handle<Engine::Transform>& ActiveAvatar() const { return avatarProvider.GetActiveOne(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { _initialized = false; }

    ThingProvider<Engine::Handle<Engine::Transform>> avatarProvider;
    Engine::Handle<Engine::InputActionSet> actionAsset;
    Engine::Handle<Engine::CharacterController> cc;
    float gravity = 9.81f;

    bool _isGrounded = false;
    Engine::Handle<Engine::InputAction> _moveAction;
    float _verticalVelocity = 0;
    float _horizontalSpeed = 1;
    Animation::PlayerAnimationStatesController* _animationStatesController = nullptr;
    bool _initialized = false;
};

} // namespace Telvo::Gameplay
