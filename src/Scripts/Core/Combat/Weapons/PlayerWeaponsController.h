#pragma once

#include "Engine/Physics/SphereCollider.h"
#include "Scripts/Core/Combat/PlayerWeaponSlot.h"
#include "Scripts/Core/Combat/StatModifierData.h"
#include "Scripts/Core/Combat/Weapons/PlayerWeaponSlotPresenterBase.h"

#include <functional>
#include <map>

namespace Telvo::Gameplay {
class PlayerStatsService;
}
namespace Telvo::Project::Base {
class WeaponLoadoutService;
}
namespace CoreGame::Utils {
class HapticService;
}
namespace Duskar::Configs {
class BiomesConfigs;
}

namespace Duskar::Core::Combat {

class CombatService;
class PassiveEnemyPresenterBase;
class WeaponDataController;

/// Makes the hero fight on its own. Every enemy inside the trigger sphere on this object is a target; while a living
/// one is in range the cooldowns of the equipped slots count down each physics step, and a slot whose cooldown has run
/// out locks, takes a snapshot of the hero's stats with its weapon's damage and lets its presenter play the attack. At
/// the hit moment the target is checked once more, the hero turns to it and the hit is resolved.
///
/// The hero's root calls `Setup` once; the respawn switches `CanAttack` off while the hero is dead. Only enemies that
/// are shown count: one hidden while alive (by day, by the onboarding) is no target.
class PlayerWeaponsController final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<PlayerWeaponsController>& fields);

    void Setup(Telvo::Gameplay::PlayerStatsService& playerStatsService,
               std::function<void(const Engine::Transform&)> lookToDirDelegate);

    bool CanAttack = true;

private:
    using StatsList = std::vector<StatModifierData>;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnPhysicsStep() override;

    void SetupSlots();
    PlayerWeaponSlotPresenterBase* PresenterOf(PlayerWeaponSlot slot) const;
    void StartAttack(PlayerWeaponSlot slot, WeaponDataController& weapon);
    void OnHit(PlayerWeaponSlot slot, Engine::Handle<PassiveEnemyPresenterBase> target, const StatsList& snapshot);
    StatsList TakeSnapshot(const WeaponDataController& weapon) const;
    bool TryGetTarget(Engine::Handle<PassiveEnemyPresenterBase>& target) const;
    void SetCoolDownsToZero();
    static bool IsLivingTarget(const Engine::Handle<PassiveEnemyPresenterBase>& enemy);
    static Engine::Handle<Engine::Transform> TargetPointOf(PassiveEnemyPresenterBase& enemy);

    std::vector<Engine::Handle<PlayerWeaponSlotPresenterBase>> weaponSlotPresenters;

    std::vector<Engine::Handle<PassiveEnemyPresenterBase>> _targetsInRange;
    Telvo::Gameplay::PlayerStatsService* _playerStatsService = nullptr;
    CombatService* _combatService = nullptr;
    Telvo::Project::Base::WeaponLoadoutService* _weaponLoadoutService = nullptr;
    CoreGame::Utils::HapticService* _hapticService = nullptr;
    std::map<PlayerWeaponSlot, WeaponDataController*> _currentWeaponsDic;
    std::map<PlayerWeaponSlot, bool> _slotLocksDic;
    float _range = 0;
    std::function<void(const Engine::Transform&)> _lookToDirDelegate;
    Engine::Handle<Configs::BiomesConfigs> _biomesConfigs;
    bool _initialized = false;
};

} // namespace Duskar::Core::Combat
