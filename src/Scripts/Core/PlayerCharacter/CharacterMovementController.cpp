/*
 * Moves the hero every frame from the stick, the capped speed and gravity, and reports to the
 * animation flags whether it is running. `Setup` must come first, as it supplies the flags and the
 * speed that `OnUpdate` uses. Turning acts on the active body alone, while the displacement goes
 * to the character controller.
 */
#include "Scripts/Core/PlayerCharacter/CharacterMovementController.h"

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Scripts/Models/CharacterStatsModel.h"
#include "Scripts/Models/ConfigurationsMaster.h"

#include <algorithm>

namespace Telvo::Gameplay {

void CharacterMovementController::DeclareFields(Engine::Fields<CharacterMovementController>& fields) {
    fields.Add("avatarProvider", &CharacterMovementController::avatarProvider)
        .Add("actionAsset", &CharacterMovementController::actionAsset)
        .Add("cc", &CharacterMovementController::cc)
        .Add("gravity", &CharacterMovementController::gravity);
}

void CharacterMovementController::OnCreate() {
    _moveAction = actionAsset->FindAction("Move");
    // A controller assigned in the fields wins; otherwise the one on this object is taken.
    if (!cc) {
        cc = GetObject().GetComponent<Engine::CharacterController>();
    }
}

void CharacterMovementController::Setup(Animation::PlayerAnimationStatesController& animationStatesController) {
    _animationStatesController = &animationStatesController;
    // Marks the hero as standing before the first update, so the presenter finds a flag to decide
    // on.
    _animationStatesController->SetIdleState(true);
    _initialized = true;
    DayNightCycleService::IsDay().Subscribe(*this, [this](bool isDay) {
        avatarProvider.dayThing->GetObject().SetActive(isDay);
        avatarProvider.nightThing->GetObject().SetActive(!isDay);
    });
    // The cap is read once, while the speed follows the stat: with a cap of 8, a stat of 10 gives
    // 8 and a stat of 6 gives 6.
    const float cap = ServiceLocator::Find<Models::ConfigurationsMaster>().characterStatsModel->movementSpeedCap;
    ServiceLocator::Find<PlayerStatsService>().MovementSpeed().Subscribe(
        *this, [this, cap](float speed) { _horizontalSpeed = std::min(speed, cap); });
}

void CharacterMovementController::OnUpdate() {
    // The pause also holds back gravity and the running flag, which keeps its last value.
    if (!_initialized || !CanMove) {
        return;
    }
    const float deltaTime = Engine::Time::Delta();
    _isGrounded = cc->IsGrounded();
    if (_isGrounded && _verticalVelocity < 0) {
        // A small downward speed keeps the hero pressed to the ground. Without the reset, gravity
        // would go on adding up: after two seconds of standing at 9.81, a step off a ledge would
        // start at about 19.6 downward.
        _verticalVelocity = -2;
    } else {
        _verticalVelocity -= gravity * deltaTime;
    }
    const Engine::Vec2 input = _moveAction->Value();
    const Engine::Vec3 ground(input.x * _horizontalSpeed, 0, input.y * _horizontalSpeed);
    const bool moves = Engine::SquaredLength(ground) > 0;
    _animationStatesController->SetRunningState(moves);
    // A zero vector has no direction to look in, so a hero at rest keeps its heading.
    if (moves) {
        Engine::Transform& body = *avatarProvider.GetActiveOne();
        // Covers a share of the remaining turn each frame: at 60 frames per second 12/60, a fifth.
        body.SetRotation(Engine::Slerp(body.Rotation(), Engine::LookRotation(ground), deltaTime * 12));
    }
    // Called without input too, so that gravity still acts on a standing hero.
    cc->Move({ground.x * deltaTime, _verticalVelocity * deltaTime, ground.z * deltaTime});
}

void CharacterMovementController::RotateToDirection(const Engine::Transform& target) {
    Engine::Transform& body = *avatarProvider.GetActiveOne();
    const Engine::Vec3 offset = target.Position() - body.Position();
    const Engine::Vec3 flat(offset.x, 0, offset.z);
    // Compares squared lengths: a target within 0.1 units horizontally gives no usable heading, so
    // the body stays as it is.
    if (Engine::SquaredLength(flat) <= 0.01f) {
        return;
    }
    const float heading = Engine::ToEuler(Engine::LookRotation(flat)).y;
    body.SetRotation(Engine::FromEuler({0, heading, 0}));
}

Engine::Vec3 CharacterMovementController::FeetPos() const {
    const Engine::AxisBox bounds = cc->Bounds();
    return bounds.center - Engine::Up * bounds.extents.y;
}

} // namespace Telvo::Gameplay
