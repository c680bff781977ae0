/*
 * Runs the enemy as a state machine stepped once per update: idling and wandering count down one
 * shared timer, chasing and returning go by distance, and attacking is left to a routine and two
 * animation events. The steps that move the enemy go through `SteerAndMove`, which follows a
 * cached navigation path, or a straight line without one, and turns sideways when blocked. `Setup`
 * must come first, since `OnUpdate` does nothing before it, and movement then waits until the
 * controller is back on. The handle to the hero links detection, chase and strikes; clearing it
 * ends the pursuit.
 */
#include "Scripts/Core/Combat/AttackerEnemyPresenter.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Math/Rotations.h"
#include "Scripts/Core/Combat/Systems/CombatService.h"
#include "Scripts/Core/LightManagement/DayNightCycleService.h"
#include "Scripts/Core/PlayerCharacter/Animation/CharacterAnimationEventController.h"
#include "Scripts/Core/PlayerCharacter/PlayerHpView.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/EnemiesConfig.h"

#include <algorithm>

namespace Duskar::Core::Combat {

using Engine::Vec3;

namespace {

/// How long the controller stays off after a spawn, so that the placement holds before anything moves it.
constexpr int ControllerOffMilliseconds = 100;

/// The unit vector along `offset`, or zero for one too short to have a way.
Vec3 UnitOrZero(const Vec3& offset) {
    // The limit is on the squared length, so an offset of up to 0.01 gives zero and the division
    // never meets a zero length. An offset of (3, 0, 4) has the squared length 25 and gives (0.6,
    // 0, 0.8).
    const float squared = Engine::SquaredLength(offset);
    return squared <= 0.0001f ? Vec3(0) : offset / std::sqrt(squared);
}

} // namespace

void AttackerEnemyPresenter::DeclareFields(Engine::Fields<AttackerEnemyPresenter>& fields) {
    fields.Inherit<PassiveEnemyPresenterBase>()
        .Add("animator", &AttackerEnemyPresenter::animator)
        .Add("animationEventController", &AttackerEnemyPresenter::animationEventController)
        .Add("movementSpeed", &AttackerEnemyPresenter::movementSpeed)
        .Add("attackCooldown", &AttackerEnemyPresenter::attackCooldown)
        .Add("attackRange", &AttackerEnemyPresenter::attackRange)
        .Add("closingRange", &AttackerEnemyPresenter::closingRange)
        .Add("characterController", &AttackerEnemyPresenter::characterController);
}

AttackerEnemyPresenter& AttackerEnemyPresenter::Setup(StatsList newStats, StatModifierData newRewardStat,
                                                      Configs::EnemyType enemyType, ::Project::Base::SceneName biome) {
    PassiveMapEntity::Setup(std::move(newStats), newRewardStat, enemyType, biome);
    ChangeAnimation(IdleAnimationTrigger);
    _isSetUp = true;
    // An enemy set up while it is not live subscribes later, in `OnEnable`, which looks at the
    // flag just set.
    if (IsLive()) {
        Subscribe();
    }
    // Forgets the hero of an earlier spawn, so a new chase needs a new entry into the detection
    // volume.
    _playerHpView = nullptr;
    // Wander targets lie around this point and the way home ends at it, so the enemy must stand in
    // its place before `Setup` is called.
    _spawnPosition = Position();
    _state = EnemyState::Idle;
    _stateTimer = Engine::Random::Range(minIdleTime, maxIdleTime);
    _navMeshPath = {};
    _pathOwnerState = EnemyState::Idle;
    // Enemies set up together would otherwise work out their chase paths in the same frames.
    _nextRepathTime = Engine::Time::Now() + Engine::Random::Range(0.0f, RepathInterval);
    // A wait left from an earlier setup would switch the controller on too soon: with a second
    // setup after 60 milliseconds, it would end 40 milliseconds into the new wait of 100.
    _enablingController.Stop();
    _enablingController = Run(EnableControllerLater());

    const Configs::EnemiesConfig& config = *ServiceLocator::Find<Telvo::Models::ConfigurationsMaster>().enemiesConfig;
    // Both ranges are taken together or not at all. When either table lacks the type, the ranges
    // held so far stay, which on a first setup are 10 by day and 20 by night.
    const auto day = config.dayFollowRanges.find(enemyType);
    const auto night = config.nightFollowRanges.find(enemyType);
    if (day == config.dayFollowRanges.end() || night == config.nightFollowRanges.end()) {
        Engine::Log::Error("[AttackerEnemyPresenter]: the enemies table has no day and night follow range for {0}",
                           Engine::NameOf(enemyType));
    } else {
        _losePlayerDistanceInDay = day->second;
        _losePlayerDistanceAtNight = night->second;
    }
    _attackedPlayer = false;
    return *this;
}

Vec3 AttackerEnemyPresenter::FeetPos() const {
    // `extents.y` is half the height: a box centred at height 1.2 with an extent of 0.9 has its
    // feet at 0.3. Path searches and corner distances start here, because the corners lie on the
    // walkable ground.
    const Engine::AxisBox bounds = characterController->Bounds();
    return bounds.center - Engine::Up * bounds.extents.y;
}

void AttackerEnemyPresenter::RotateToDirection(const Engine::Transform& target) {
    const Vec3 offset = target.Position() - Position();
    const Vec3 flat(offset.x, 0, offset.z);
    if (Engine::SquaredLength(flat) <= 0.01f) {
        return;
    }
    // Only the turn about the vertical is kept; the other two angles are set to zero, so any tilt
    // the enemy had goes too.
    const float heading = Engine::ToEuler(Engine::LookRotation(flat)).y;
    GetTransform().SetRotation(Engine::FromEuler({0, heading, 0}));
}

void AttackerEnemyPresenter::OnTriggerEnterExternal(Engine::Collider& other) {
    // An entry during this time is dropped, not kept for later. When the time is up, `OnUpdate`
    // goes by the handle from before and by the follow range.
    if (_ignoringPlayer) {
        return;
    }
    if (auto* hpView = other.GetObject().GetComponent<Telvo::Gameplay::PlayerHpView>()) {
        _playerHpView = hpView;
        EnterChase();
    }
}

void AttackerEnemyPresenter::OnTriggerExitExternal(Engine::Collider& /*other*/) {
    // Leaving the volume ends nothing: only the follow range does.
}

float AttackerEnemyPresenter::LosePlayerDistance() const {
    // Asked anew at each call, so a change of the day acts on a running chase: with ranges of 10
    // and 20, a hero 15 away is followed by night and lost at daybreak.
    return Telvo::Gameplay::DayNightCycleService::IsDay().Value() ? _losePlayerDistanceInDay
                                                                  : _losePlayerDistanceAtNight;
}

void AttackerEnemyPresenter::OnEnable() {
    if (_isSetUp) {
        Subscribe();
    }
}

void AttackerEnemyPresenter::OnObjectDisabled() {
    Unsubscribe();
}

void AttackerEnemyPresenter::Subscribe() {
    // Makes repeated calls harmless. Without it a second setup would leave two subscriptions to
    // the strike event, and one swing would hit twice.
    Unsubscribe();
    _subscriptions.push_back(animationEventController->OnMeleeAttackMoment.Subscribe(
        *this, [this](int number) { OnMeleeAttackMoment(number); }));
    _subscriptions.push_back(animationEventController->OnMeleeAttackAnimationEnds.Subscribe(
        *this, [this] { OnMeleeAttackAnimationEnds(); }));
    _subscriptions.push_back(ServiceLocator::Find<Telvo::Gameplay::PlayerStatsService>().OnDied().Subscribe(
        *this, [this] { OnPlayerDied(); }));
}

void AttackerEnemyPresenter::Unsubscribe() {
    for (const Engine::Subscription& subscription : _subscriptions) {
        subscription.End();
    }
    _subscriptions.clear();
}

void AttackerEnemyPresenter::OnUpdate() {
    if (!_isSetUp) {
        return;
    }
    const float deltaTime = Engine::Time::Delta();
    // This countdown runs beside the state machine, whatever the state, so the enemy may be home
    // and idle again before it ends.
    if (_ignoringPlayer) {
        _ignorePlayerTimer -= deltaTime;
        if (_ignorePlayerTimer <= 0) {
            _ignoringPlayer = false;
            if (_playerHpView && PlayerWithin(LosePlayerDistance())) {
                EnterChase();
            } else {
                _playerHpView = nullptr;
                // Within 1.5 of the spawn point the next `ReturningStep` turns this into idling at
                // once; an enemy that has wandered further is brought back first.
                _state = EnemyState::Returning;
            }
        }
    }
    switch (_state) {
    case EnemyState::Idle:
        IdleStep(deltaTime);
        break;
    case EnemyState::Wander:
        if (_charControllerAvailable) {
            WanderStep(deltaTime);
        }
        break;
    case EnemyState::Chase:
        // The hero can be noticed before the controller is back on after a spawn. The chase then
        // holds its state and starts to move once the controller is available.
        if (_charControllerAvailable) {
            ChaseStep(deltaTime);
        }
        break;
    case EnemyState::Returning:
        if (_charControllerAvailable) {
            ReturningStep(deltaTime);
        }
        break;
    case EnemyState::Attack:
        // The strikes go by the attack routine and the body's events.
        break;
    }
}

void AttackerEnemyPresenter::IdleStep(float deltaTime) {
    _stateTimer -= deltaTime;
    ChangeAnimation(IdleAnimationTrigger);
    if (_stateTimer <= 0) {
        _state = EnemyState::Wander;
        const Engine::Vec2 point = Engine::Random::InsideUnitCircle();
        // The centre is the spawn point, not the present place, so repeated wanders do not drift
        // away. With a radius of 8, the point (0.5, -0.25) gives a target 4 along x and -2 along z
        // from the spawn point, at its height.
        _targetPosition = _spawnPosition + Vec3(point.x * wanderRadius, 0, point.y * wanderRadius);
        // The idle timer is used again, now for the length of the walk.
        _stateTimer = Engine::Random::Range(minWalkTime, maxWalkTime);
        ChangeAnimation(RunAnimationTrigger);
    }
}

void AttackerEnemyPresenter::WanderStep(float deltaTime) {
    _stateTimer -= deltaTime;
    SteerAndMove(_targetPosition, movementSpeed, deltaTime);
    // Time alone ends the walk, not arrival. At speed 3 the longest walk of 2.5 seconds covers 7.5
    // units at most, so a far target may not be reached.
    if (_stateTimer <= 0) {
        EnterIdle();
    }
}

void AttackerEnemyPresenter::ChaseStep(float deltaTime) {
    if (_ignoringPlayer) {
        _state = EnemyState::Returning;
        return;
    }
    // An attack that ends with no hero held also comes back as a chase, and this turns it into
    // idling.
    if (!_playerHpView) {
        EnterIdle();
        return;
    }
    // Height counts in this distance, unlike in `RotateToDirection`.
    const float distance = Engine::Distance(_playerHpView->GetTransform().Position(), Position());
    if (distance > LosePlayerDistance()) {
        // It stops where it stands; its later wanders lie around its spawn point again.
        _playerHpView = nullptr;
        EnterIdle();
        return;
    }
    if (distance <= closingRange) {
        // The state changes before the routine starts, so the next update does not come back here
        // and start a second strike. This first strike has no cooldown.
        _state = EnemyState::Attack;
        Run(AttackPlayer(false));
        return;
    }
    SteerAndMove(_playerHpView->GetTransform().Position(), movementSpeed, deltaTime);
}

void AttackerEnemyPresenter::ReturningStep(float deltaTime) {
    if (Engine::Distance(Position(), _spawnPosition) <= SpawnArrivalThreshold) {
        EnterIdle();
        return;
    }
    SteerAndMove(_spawnPosition, movementSpeed * ReturnSpeedMultiplier, deltaTime);
}

void AttackerEnemyPresenter::EnterIdle() {
    _state = EnemyState::Idle;
    _stateTimer = Engine::Random::Range(minIdleTime, maxIdleTime);
    ChangeAnimation(IdleAnimationTrigger);
}

void AttackerEnemyPresenter::EnterChase() {
    _state = EnemyState::Chase;
    ChangeAnimation(RunAnimationTrigger);
}

// Starts a swing but does no damage itself: that comes when the animation reaches its strike
// event. `ChaseStep` passes false for the first swing, and the end of an attack passes true for
// each further one.
Engine::Task<> AttackerEnemyPresenter::AttackPlayer(bool considerCooldown) {
    if (considerCooldown) {
        co_await Engine::Milliseconds(Engine::TruncateToInt(attackCooldown * 1000));
        // A hero that went, or an enemy that has turned to something else meanwhile, gets no late strike.
        if (!_playerHpView || _state != EnemyState::Attack) {
            co_return;
        }
    }
    // The enemy faces the hero once per swing; nothing turns it while the state is `Attack`, so a
    // hero may step round it.
    if (_playerHpView) {
        RotateToDirection(_playerHpView->GetTransform());
    }
    ChangeAnimation(AttackAnimationTrigger);
    // Set as the swing starts, whether or not it lands, so even a miss makes this enemy withdraw
    // when the hero dies.
    _attackedPlayer = true;
}

Engine::Task<> AttackerEnemyPresenter::EnableControllerLater() {
    characterController->SetEnabled(false);
    _charControllerAvailable = false;
    co_await Engine::Milliseconds(ControllerOffMilliseconds);
    characterController->SetEnabled(true);
    _charControllerAvailable = true;
}

void AttackerEnemyPresenter::OnMeleeAttackMoment(int /*attackNumber*/) {
    // The distance is measured again at the moment of the strike. With the default ranges a swing
    // begun at 1.5 still lands on a hero now at 1.7, but not on one at 2.
    if (_ignoringPlayer || !_playerHpView || !PlayerWithin(attackRange)) {
        return;
    }
    // The first stat with a damage type decides the type of the whole strike; an enemy without
    // such a stat deals nothing.
    const auto carrier = std::ranges::find_if(
        stats, [](const StatModifierData& entry) { return entry.damageType != Configs::DamageType::Undefined; });
    if (carrier == stats.end()) {
        return;
    }
    Telvo::Gameplay::PlayerHpView& hero = *_playerHpView;
    // With no accessor set, the hero goes into the attack with an empty list of stats.
    const StatsList heroStats = hero.AllStatsAccessor ? hero.AllStatsAccessor() : StatsList();
    const StatsList ownStats = stats;
    ServiceLocator::Find<CombatService>().Attack(carrier->damageType, *this, ownStats, hero, heroStats, 1);
}

void AttackerEnemyPresenter::OnMeleeAttackAnimationEnds() {
    if (_ignoringPlayer) {
        _state = EnemyState::Returning;
    } else if (_playerHpView && PlayerWithin(closingRange)) {
        // The state stays `Attack` through the cooldown, so the enemy stands still until the next
        // swing. `AttackPlayer` checks the state again after the wait.
        Run(AttackPlayer(true));
    } else {
        _state = EnemyState::Chase;
    }
}

void AttackerEnemyPresenter::OnPlayerDied() {
    // Only those that fought the hero leave it alone; the others go on as they were.
    if (!_attackedPlayer) {
        return;
    }
    // The handle to the hero is kept on purpose of the check in `OnUpdate`, which needs it to
    // decide between a new chase and the way home when the time is up.
    _ignoringPlayer = true;
    _ignorePlayerTimer = PlayerDiedIgnoreDuration;
    // Leaving `Attack` also calls off a swing still waiting for its cooldown.
    _state = EnemyState::Returning;
    ChangeAnimation(RunAnimationTrigger);
}

// Reads the hero's handle without a check, so a caller must test it first.
bool AttackerEnemyPresenter::PlayerWithin(float distance) const {
    return Engine::Distance(_playerHpView->GetTransform().Position(), Position()) <= distance;
}

void AttackerEnemyPresenter::ChangeAnimation(std::string_view trigger) {
    if (!animator) {
        return;
    }
    // An attack is triggered even if one has just played, since strikes repeat. The other two
    // triggers are cleared first, as one still pending could pull the body out of the swing.
    if (trigger == AttackAnimationTrigger) {
        animator->ResetTrigger(IdleAnimationTrigger);
        animator->ResetTrigger(RunAnimationTrigger);
        animator->SetTrigger(AttackAnimationTrigger);
    } else if (animator->CurrentStateName(0) != trigger) {
        // The states are named after their triggers, so calling this every frame sets nothing twice.
        animator->SetTrigger(trigger);
    }
}

void AttackerEnemyPresenter::SteerAndMove(const Vec3& target, float speed, float deltaTime) {
    // A sidestep goes before arrival and path: its direction stays fixed until its time is up.
    if (_sidestepTimeRemaining > 0) {
        RotateTowards(_sidestepDirection, deltaTime);
        characterController->Move(_sidestepDirection * deltaTime * speed);
        _sidestepTimeRemaining -= deltaTime;
        if (_sidestepTimeRemaining <= 0) {
            // With no corners left, the next call works out a new path from the place that the
            // sidestep reached.
            _pathCorners.clear();
        }
        return;
    }
    if (Engine::Distance(Position(), target) <= ArrivalDeadzone) {
        _stuckAccumulator = 0;
        return;
    }
    const Vec3 direction = GetSteeringDirection(target);
    if (Engine::SquaredLength(direction) < 0.0001f) {
        return;
    }
    RotateTowards(direction, deltaTime);
    const Vec3 before = Position();
    characterController->Move(direction * deltaTime * speed);
    const Vec3 after = Position();
    ChangeAnimation(RunAnimationTrigger);

    const float expected = deltaTime * speed;
    // Less than a quarter of the expected way counts as stuck. At speed 3 and a step of 0.02
    // seconds, 0.06 is expected and a move below 0.015 adds to the time; one better step sets it
    // back to zero.
    if (expected > 0.0001f && Engine::Distance(before, after) < 0.25f * expected) {
        _stuckAccumulator += deltaTime;
        if (_stuckAccumulator >= StuckTimeToTrigger) {
            BeginSidestep(direction);
        }
    } else {
        _stuckAccumulator = 0;
    }
}

Vec3 AttackerEnemyPresenter::GetSteeringDirection(const Vec3& target) {
    // A path is kept until the state changes, the target has moved more than 1.5 (2.25 squared), a
    // chase has reached its next search time, or no corners are left. A failed search leaves none,
    // so the next step tries again.
    const bool needsPath =
        _state != _pathOwnerState ||
        Engine::SquaredLength(target - _lastPathTarget) > RepathTargetMoveThreshold * RepathTargetMoveThreshold ||
        (_state == EnemyState::Chase && Engine::Time::Now() >= _nextRepathTime) || _pathCorners.empty();
    if (needsPath) {
        RecalculatePath(target);
    }
    // Without a usable path the enemy heads straight for the target.
    if (_pathCorners.size() < 2) {
        return UnitOrZero(target - Position());
    }
    const int last = static_cast<int>(_pathCorners.size()) - 1;
    _currentCornerIndex = std::clamp(_currentCornerIndex, 0, last);
    const Vec3 feet = FeetPos();
    // At most one corner is passed per call, and the last one is never passed.
    if (_currentCornerIndex < last &&
        Engine::Distance(feet, _pathCorners[static_cast<std::size_t>(_currentCornerIndex)]) <= CornerReachThreshold) {
        ++_currentCornerIndex;
    }
    return UnitOrZero(_pathCorners[static_cast<std::size_t>(_currentCornerIndex)] - feet);
}

void AttackerEnemyPresenter::RecalculatePath(const Vec3& target) {
    _lastPathTarget = target;
    _pathOwnerState = _state;
    _nextRepathTime = Engine::Time::Now() + RepathInterval;
    _currentCornerIndex = 0;
    _pathCorners.clear();

    Engine::NavMeshHit from;
    Engine::NavMeshHit to;
    // Both ends are moved to the mesh within a radius of 2, since a wander target is picked
    // without asking whether it can be walked on. If either finds no place, the corners stay
    // empty.
    if (!Engine::NavMesh::SamplePosition(FeetPos(), from, NavSampleRadius, Engine::NavMesh::AllAreas) ||
        !Engine::NavMesh::SamplePosition(target, to, NavSampleRadius, Engine::NavMesh::AllAreas)) {
        return;
    }
    if (Engine::NavMesh::CalculatePath(from.position, to.position, Engine::NavMesh::AllAreas, _navMeshPath) &&
        _navMeshPath.Status() != Engine::NavMeshPathStatus::PathInvalid) {
        const auto corners = _navMeshPath.Corners();
        _pathCorners.assign(corners.begin(), corners.end());
        // Corner 0 is where the path starts, so the enemy heads for corner 1.
        _currentCornerIndex = _pathCorners.size() >= 2 ? 1 : 0;
    }
}

void AttackerEnemyPresenter::BeginSidestep(const Vec3& blockedDirection) {
    _sidestepAlternator = -_sidestepAlternator;
    // cross(up, forward) is the right-hand side, so the first step goes to the left.
    const Vec3 side = Engine::Normalized(Engine::Cross(Engine::Up, blockedDirection));
    _sidestepDirection = side * static_cast<float>(_sidestepAlternator);
    _stuckAccumulator = 0;
    // At speed 3 a sidestep of 0.4 seconds covers about 1.2 units if nothing blocks it.
    _sidestepTimeRemaining = SidestepDuration;
}

void AttackerEnemyPresenter::RotateTowards(const Vec3& direction, float deltaTime) {
    const Vec3 flat(direction.x, 0, direction.z);
    // The second test catches a direction that points almost straight up or down, which has no
    // heading to turn to.
    if (Engine::SquaredLength(direction) < 0.001f || Engine::SquaredLength(flat) < 0.000001f) {
        return;
    }
    const Engine::Quat target = Engine::LookRotation(flat, Engine::Up);
    // Turns by a share of the angle still left, so the turn slows as it nears its end: at speed 8
    // and a step of 0.02 seconds the share is 0.16.
    GetTransform().SetRotation(Engine::Slerp(GetTransform().Rotation(), target, rotationSpeed * deltaTime));
}

} // namespace Duskar::Core::Combat
