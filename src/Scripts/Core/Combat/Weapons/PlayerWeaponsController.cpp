/*
 * Keeps a list of enemies in range from trigger events, runs down weapon cooldowns in the physics
 * step and resolves hits when a presenter reports them. An attack spans many frames: StartAttack
 * locks the slot and fixes the stats, the presenter plays, OnHit deals the damage, and the last
 * callback unlocks the slot. Since the world moves on meanwhile, OnHit looks up the weapon and
 * checks the target afresh. Nothing attacks until Setup has filled in the services.
 */
#include "Scripts/Core/Combat/Weapons/PlayerWeaponsController.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Scripts/Base/GeneralEventBus.h"
#include "Scripts/Base/Services/HapticService.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Core/Combat/PassiveEnemyPresenterBase.h"
#include "Scripts/Core/Combat/Systems/CombatService.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Scripts/Models/BiomesConfigs.h"
#include "Scripts/Models/ConfigurationsMaster.h"

#include <algorithm>

namespace Duskar::Core::Combat {

using Telvo::Project::Base::GeneralEventBus;
using Telvo::Project::Base::WeaponLoadoutService;

void PlayerWeaponsController::DeclareFields(Engine::Fields<PlayerWeaponsController>& fields) {
    fields.Add("weaponSlotPresenters", &PlayerWeaponsController::weaponSlotPresenters);
}

void PlayerWeaponsController::Setup(Telvo::Gameplay::PlayerStatsService& playerStatsService,
                                    std::function<void(const Engine::Transform&)> lookToDirDelegate) {
    _initialized = true;
    _playerStatsService = &playerStatsService;
    _lookToDirDelegate = std::move(lookToDirDelegate);
    _combatService = &ServiceLocator::Find<CombatService>();
    _weaponLoadoutService = &ServiceLocator::Find<WeaponLoadoutService>();
    SetupSlots();
    // Either event brings all slots up to date, so the id it carries is not needed.
    _weaponLoadoutService->WeaponEquipped.Subscribe(*this, [this](int) { SetupSlots(); });
    _weaponLoadoutService->WeaponUnEquipped.Subscribe(*this, [this](int) { SetupSlots(); });
    const auto* sphere = GetObject().GetComponent<Engine::SphereCollider>();
    // Later used to judge whether a target has got away. Without a sphere it is 0, which leaves
    // just the tolerance in OnHit.
    _range = sphere != nullptr ? sphere->radius : 0;
    _hapticService = &ServiceLocator::Find<CoreGame::Utils::HapticService>();
    _biomesConfigs = ServiceLocator::Find<Telvo::Models::ConfigurationsMaster>().biomesConfigs;
    Engine::Log::Info("range is: {0}", _range);
}

// Brings the presenters, weapons and locks in line with the loadout. It can run again at any time,
// and a slot that stays filled does not have its presenter set up anew.
void PlayerWeaponsController::SetupSlots() {
    const auto& equipped = _weaponLoadoutService->EquippedWeapons();
    for (const PlayerWeaponSlot slot : WeaponLoadoutService::WeaponSlotValues) {
        PlayerWeaponSlotPresenterBase* presenter = PresenterOf(slot);
        const int* weaponId = equipped.Find(slot);
        if (weaponId == nullptr) {
            if (presenter != nullptr) {
                presenter->GetObject().SetActive(false);
            }
            // With the weapon gone from the map, an attack still under way in this slot has its
            // hit dropped in OnHit.
            _currentWeaponsDic.erase(slot);
            _slotLocksDic.erase(slot);
            continue;
        }
        if (presenter != nullptr) {
            presenter->GetObject().SetActive(true);
        }
        WeaponDataController* weapon = _weaponLoadoutService->GetWeaponData(*weaponId);
        // Has to be read before the assignment below, which creates the entry.
        const bool wasFilled = _currentWeaponsDic.contains(slot);
        _currentWeaponsDic[slot] = weapon;
        _slotLocksDic[slot] = false;
        if (!wasFilled && presenter != nullptr && weapon != nullptr) {
            presenter->Setup(weapon->WeaponConfig().id);
        }
    }
}

// Returns the first presenter with this slot, skipping empty handles, or null; callers have to
// allow for null.
PlayerWeaponSlotPresenterBase* PlayerWeaponsController::PresenterOf(PlayerWeaponSlot slot) const {
    for (const auto& presenter : weaponSlotPresenters) {
        if (presenter && presenter->slot == slot) {
            return presenter.Get();
        }
    }
    return nullptr;
}

void PlayerWeaponsController::OnTriggerEnter(Engine::Collider& other) {
    auto* enemy = other.GetObject().GetComponent<PassiveEnemyPresenterBase>();
    // The search keeps an enemy from being listed twice, for instance when it enters with more
    // than one collider.
    if (enemy != nullptr && std::ranges::find(_targetsInRange, Engine::Handle(*enemy)) == _targetsInRange.end()) {
        _targetsInRange.emplace_back(*enemy);
    }
}

void PlayerWeaponsController::OnTriggerExit(Engine::Collider& other) {
    auto* enemy = other.GetObject().GetComponent<PassiveEnemyPresenterBase>();
    if (enemy == nullptr) {
        return;
    }
    if (const auto found = std::ranges::find(_targetsInRange, Engine::Handle(*enemy)); found != _targetsInRange.end()) {
        _targetsInRange.erase(found);
    }
}

bool PlayerWeaponsController::IsLivingTarget(const Engine::Handle<PassiveEnemyPresenterBase>& enemy) {
    // The handle is tested first, because the list may still hold enemies that have been
    // destroyed.
    return enemy && enemy->GetObject().IsActiveInHierarchy() && enemy->Hp() > 0;
}

void PlayerWeaponsController::OnPhysicsStep() {
    if (!CanAttack || !_initialized) {
        return;
    }
    if (std::ranges::none_of(_targetsInRange, IsLivingTarget)) {
        // With nobody to fight the claw is made ready, so it strikes in the first step with a
        // living target.
        SetCoolDownsToZero();
        return;
    }
    for (const PlayerWeaponSlot slot : WeaponLoadoutService::WeaponSlotValues) {
        const auto weapon = _currentWeaponsDic.find(slot);
        // A locked slot is passed over before its timer is touched, so its cooldown stands still
        // while the attack plays.
        if (weapon == _currentWeaponsDic.end() || weapon->second == nullptr || _slotLocksDic[slot]) {
            continue;
        }
        // With a step of 0.02 s, a timer at 0.05 goes to 0.03, 0.01 and -0.01, and the attack
        // starts in the third step.
        weapon->second->CooldownTimer -= Engine::Time::PhysicsStep;
        if (weapon->second->CooldownTimer > 0) {
            continue;
        }
        StartAttack(slot, *weapon->second);
    }
    // Hidden enemies are dropped along with dead and destroyed ones, and get back on the list only
    // through OnTriggerEnter.
    std::erase_if(_targetsInRange, [](const auto& enemy) { return !IsLivingTarget(enemy); });
}

void PlayerWeaponsController::StartAttack(PlayerWeaponSlot slot, WeaponDataController& weapon) {
    // Taken at the start, so that a change of stats during the animation does not alter this
    // attack.
    StatsList snapshot = TakeSnapshot(weapon);
    _slotLocksDic[slot] = true;
    PlayerWeaponSlotPresenterBase* presenter = PresenterOf(slot);
    Engine::Handle<PassiveEnemyPresenterBase> target;
    if (presenter == nullptr || !TryGetTarget(target)) {
        return;
    }
    // The attack can outlive this object, so the callbacks hold a handle they can test instead of
    // a bare pointer.
    const Engine::Handle<PlayerWeaponsController> self(*this);
    presenter->Run(presenter->PlayAttackAnimation(
        TargetPointOf(*target),
        [self, slot, target, snapshot = std::move(snapshot)] {
            if (self) {
                self->OnHit(slot, target, snapshot);
            }
        },
        [self, slot] {
            if (self) {
                self->_slotLocksDic[slot] = false;
            }
        }));
    // The full cooldown is set now but starts to run once the last callback has unlocked the slot.
    weapon.ResetCooldown();
}

PlayerWeaponsController::StatsList PlayerWeaponsController::TakeSnapshot(const WeaponDataController& weapon) const {
    StatsList snapshot = _playerStatsService->Stats();
    // Added before the loop so that the hero's multipliers apply to the weapon too: with a
    // multiplier of 1.5 for a stat, a hero's entry of 10 becomes 15 and a weapon's entry of 4
    // becomes 6. The list is a copy, so the hero's own stats stay as they are.
    snapshot.push_back(weapon.GetStatModifiers());
    for (StatModifierData& entry : snapshot) {
        if (const auto multiplier = _playerStatsService->Multipliers.find(entry.statType);
            multiplier != _playerStatsService->Multipliers.end()) {
            entry.value *= multiplier->second;
        }
    }
    return snapshot;
}

void PlayerWeaponsController::OnHit(PlayerWeaponSlot slot, Engine::Handle<PassiveEnemyPresenterBase> target,
                                    const StatsList& snapshot) {
    // The weapon may have left its slot while the attack ran; then the hit is dropped.
    const auto weapon = _currentWeaponsDic.find(slot);
    if (weapon == _currentWeaponsDic.end() || weapon->second == nullptr) {
        return;
    }
    // The living test comes first, as the distance needs a valid target. The 1.5 gives a
    // retreating enemy some leeway: with a range of 4 it is lost beyond 5.5.
    const bool lost =
        !IsLivingTarget(target) || Engine::Distance(GetTransform().Position(), target->Position()) > _range + 1.5F;
    if (lost) {
        // A target that is alive but too far away may still be listed; taking it out keeps
        // TryGetTarget from choosing it again.
        if (const auto found = std::ranges::find(_targetsInRange, target); found != _targetsInRange.end()) {
            _targetsInRange.erase(found);
        }
        // Another enemy in range takes the hit instead. If there is none, the attack ends without
        // damage, event or haptic.
        if (!TryGetTarget(target)) {
            return;
        }
    }
    _lookToDirDelegate(target->GetTransform());
    const Configs::DamageType damageType = weapon->second->WeaponConfig().damageType;
    // Without biome settings the damage is left unscaled.
    const float multiplier = _biomesConfigs ? _biomesConfigs->GetDamageMultiplier(target->Biome(), damageType) : 1;
    const float damage =
        _combatService->Attack(damageType, *_playerStatsService, snapshot, *target, target->stats, multiplier);
    const Engine::Handle<Engine::Transform> point = TargetPointOf(*target);
    const Engine::Vec3 where = point ? point->Position() : target->Position();
    // Fired after the damage is dealt, since it carries the result. HitImpactPresenter places its
    // effects at the position given here.
    GeneralEventBus::Fire(GeneralEventBus::EventId::PlayerDamageDone,
                          PlayerDamageDoneData(slot, damageType, where, damage));
    _hapticService->PlayHaptic();
}

// Picks the first living enemy in front of the hero, in the order they came into range and not by
// distance. If all are behind or exactly abreast, the first living one is taken. The target is
// left untouched when the result is false.
bool PlayerWeaponsController::TryGetTarget(Engine::Handle<PassiveEnemyPresenterBase>& target) const {
    std::vector<Engine::Handle<PassiveEnemyPresenterBase>> living;
    std::ranges::copy_if(_targetsInRange, std::back_inserter(living), IsLivingTarget);
    if (living.empty()) {
        return false;
    }
    target = living.front();
    if (living.size() == 1) {
        return true;
    }
    const Engine::Vec3 forward = GetTransform().Forward();
    for (const auto& enemy : living) {
        Engine::Vec3 flat = Engine::Normalized(enemy->Position() - GetTransform().Position());
        // Height is removed so that an enemy above or below is judged by its level direction
        // alone. A dot product above 0 means less than 90 degrees to either side of forward.
        flat.y = 0;
        flat = Engine::Normalized(flat);
        if (Engine::Dot(flat, forward) > 0) {
            target = enemy;
            return true;
        }
    }
    return true;
}

// Resets the claw alone; the other slots keep what is left of their cooldowns.
void PlayerWeaponsController::SetCoolDownsToZero() {
    if (const auto claw = _currentWeaponsDic.find(PlayerWeaponSlot::Claw);
        claw != _currentWeaponsDic.end() && claw->second != nullptr) {
        claw->second->CooldownTimer = 0;
    }
}

Engine::Handle<Engine::Transform> PlayerWeaponsController::TargetPointOf(PassiveEnemyPresenterBase& enemy) {
    // An enemy without a hit point of its own is aimed at by its own transform.
    return enemy.hitPosition ? enemy.hitPosition : Engine::Handle<Engine::Transform>(enemy.GetTransform());
}

} // namespace Duskar::Core::Combat
