#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/CharacterController.h"
#include "Scripts/Core/Combat/PassiveMapEntity.h"

#include <string_view>

namespace Telvo::Gameplay {
class PlayerHpView;
namespace Animation {
class CharacterAnimationEventController;
}
} // namespace Telvo::Gameplay

namespace Duskar::Core::Combat {

/// The enemy that fights back. Around its spawn point it idles and wanders; when the hero walks into its detection
/// volume it chases it along the navigation mesh, stops at its closing range and strikes through the animation events
/// of its body; it gives up beyond a follow range that is longer by night, and after a hero that it struck has died it
/// walks home at a higher speed and leaves the hero alone for a while. When it gets stuck it steps aside, to the left
/// and to the right by turns.
///
/// Lifetime: its spawner sets it up at every spawn. It listens to its body's strike and end-of-attack events and to the
/// hero's death only while its object is live and it has been set up, once each however often it is set up, so an
/// enemy hidden and shown again fights on as before. All it starts belongs to it, so a scene unloaded in the middle of
/// a chase, a strike or a death leaves nothing behind.
class AttackerEnemyPresenter : public PassiveMapEntity {
public:
    enum class EnemyState { Idle = 0, Wander = 1, Chase = 2, Attack = 3, Returning = 4 };

    /// How long the hero is left alone after its death.
    static constexpr float PlayerDiedIgnoreDuration = 5;
    static constexpr float ReturnSpeedMultiplier = 1.5f;
    /// How near the spawn point ends the way home.
    static constexpr float SpawnArrivalThreshold = 1.5f;
    /// The shortest time between two paths of a chase.
    static constexpr float RepathInterval = 0.4f;
    /// How far the target may move before the path is worked out again.
    static constexpr float RepathTargetMoveThreshold = 1.5f;
    static constexpr float NavSampleRadius = 2;
    static constexpr float CornerReachThreshold = 0.35f;
    /// How long it must make little headway before it steps aside.
    static constexpr float StuckTimeToTrigger = 0.5f;
    static constexpr float SidestepDuration = 0.4f;
    /// Within this of its target it stands still.
    static constexpr float ArrivalDeadzone = 0.3f;

    /// The body's animator triggers; its idling and running states on layer 0 carry the same names.
    static constexpr std::string_view IdleAnimationTrigger = "idle";
    static constexpr std::string_view RunAnimationTrigger = "run";
    static constexpr std::string_view AttackAnimationTrigger = "attack";

    static void DeclareFields(Engine::Fields<AttackerEnemyPresenter>& fields);

    AttackerEnemyPresenter& Setup(StatsList newStats, StatModifierData newRewardStat, Configs::EnemyType enemyType,
                                  ::Project::Base::SceneName biome) override;

    /// The bottom centre of the character controller.
    Engine::Vec3 FeetPos() const;
    /// Turns at once, about the vertical only, to face the target; not for one within 0.1 horizontally.
    void RotateToDirection(const Engine::Transform& target);
    /// From the detection volume: the hero coming in starts a chase, unless it is being left alone.
    void OnTriggerEnterExternal(Engine::Collider& other);
    void OnTriggerExitExternal(Engine::Collider& other);

    EnemyState State() const { return _state; }
    /// Where it wanders to.
    const Engine::Vec3& WanderTarget() const { return _targetPosition; }
    const Engine::Vec3& SpawnPosition() const { return _spawnPosition; }
    bool IsIgnoringPlayer() const { return _ignoringPlayer; }
    /// The follow range that holds now, by day or by night.
    float LosePlayerDistance() const;
    bool IsSidestepping() const { return _sidestepTimeRemaining > 0; }
    const Engine::Vec3& SidestepDirection() const { return _sidestepDirection; }
    /// The corners of the path that it follows; empty when it goes straight.
    const std::vector<Engine::Vec3>& PathCorners() const { return _pathCorners; }

    float movementSpeed = 3;
    /// Seconds between the end of one strike and the next.
    float attackCooldown = 1;
    /// The reach at which a strike lands.
    float attackRange = 1.8f;
    /// Where it stops chasing and strikes; a little short of `attackRange`.
    float closingRange = 1.5f;

private:
    void OnEnable() override;
    void OnObjectDisabled() override;
    void OnUpdate() override;

    void Subscribe();
    void Unsubscribe();

    void IdleStep(float deltaTime);
    void WanderStep(float deltaTime);
    void ChaseStep(float deltaTime);
    void ReturningStep(float deltaTime);
    void EnterIdle();
    void EnterChase();

    Engine::Task<> AttackPlayer(bool considerCooldown);
    Engine::Task<> EnableControllerLater();
    void OnMeleeAttackMoment(int attackNumber);
    void OnMeleeAttackAnimationEnds();
    void OnPlayerDied();
    bool PlayerWithin(float distance) const;

    void ChangeAnimation(std::string_view trigger);
    void SteerAndMove(const Engine::Vec3& target, float speed, float deltaTime);
    Engine::Vec3 GetSteeringDirection(const Engine::Vec3& target);
    void RecalculatePath(const Engine::Vec3& target);
    void BeginSidestep(const Engine::Vec3& blockedDirection);
    void RotateTowards(const Engine::Vec3& direction, float deltaTime);

    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<Telvo::Gameplay::Animation::CharacterAnimationEventController> animationEventController;
    Engine::Handle<Engine::CharacterController> characterController;

    float wanderRadius = 8;
    float minIdleTime = 3;
    float maxIdleTime = 7;
    float minWalkTime = 1;
    float maxWalkTime = 2.5f;
    float rotationSpeed = 8;

    float _losePlayerDistanceInDay = 10;
    float _losePlayerDistanceAtNight = 20;
    bool _ignoringPlayer = false;
    float _ignorePlayerTimer = 0;

    Engine::NavMeshPath _navMeshPath;
    std::vector<Engine::Vec3> _pathCorners;
    int _currentCornerIndex = 0;
    Engine::Vec3 _lastPathTarget{};
    EnemyState _pathOwnerState = EnemyState::Idle;
    double _nextRepathTime = 0;

    float _stuckAccumulator = 0;
    float _sidestepTimeRemaining = 0;
    Engine::Vec3 _sidestepDirection{};
    int _sidestepAlternator = 1;

    Engine::Handle<Telvo::Gameplay::PlayerHpView> _playerHpView;
    Engine::Vec3 _spawnPosition{};
    EnemyState _state = EnemyState::Idle;
    Engine::Vec3 _targetPosition{};
    float _stateTimer = 0;
    bool _charControllerAvailable = false;
    bool _attackedPlayer = false;
    Engine::RoutineHandle _enablingController;

    /// Set by the first `Setup`: from then on it listens whenever it is live.
    bool _isSetUp = false;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Duskar::Core::Combat
