#pragma once

#include "Engine/Math/Vectors.h"
#include "Scripts/Base/Services.h"
#include "Scripts/Core/Combat/IDamageable.h"
#include "Scripts/Core/Combat/PlayerWeaponSlot.h"
#include "Scripts/Core/Combat/StatModifierData.h"

#include <vector>

namespace Duskar::Core::Combat {

class HpRegeneratorService;

/// The payload of the bus event that tells of a hit by one of the hero's weapons.
struct PlayerDamageDoneData {
    PlayerDamageDoneData(PlayerWeaponSlot slot, Configs::DamageType damageType, const Engine::Vec3& targetPosition,
                         float value)
        : slot(slot), value(value), damageType(damageType), targetPosition(targetPosition) {}

    PlayerWeaponSlot slot;
    /// Unrounded; 0 after an evasion.
    float value;
    Configs::DamageType damageType;
    /// Where the hit landed, at the moment of the hit.
    Engine::Vec3 targetPosition;
};

/// The payload of the bus event that tells of an attacker healed by its lifesteal.
struct LifestealDoneData {
    IDamageable* damageable;
    float value;
};

/// Resolves one attack of an attacker on a defender: evasion, damage of one type against armor, the critical hit,
/// the hit itself, the defender's regeneration wait and the attacker's lifesteal. The only place where fights take
/// hit points. Holds no state of its own but the regenerator, which must be registered before it is made.
class CombatService : public Service {
public:
    using StatsList = std::vector<StatModifierData>;

    CombatService();

    /// The defender's whole reaction to the hit, its death included, has run when this returns. Returns the damage
    /// before it was cut to whole hit points, or 0 after an evasion.
    float Attack(Configs::DamageType damageType, IDamageable& attacker, const StatsList& attackerStats,
                 IDamageable& defender, const StatsList& defenderStats, float externalDamageMultiplier);

    /// The sum of the entries of that stat and value type, whatever their damage type.
    static float GetValue(const StatsList& statProviders, StatType statType, StatValueEffectType effectType);

private:
    float CalculateAttackDamage(const StatsList& attackerStats, const StatsList& defenderStats,
                                Configs::DamageType damageType, bool& isCrit) const;
    /// Entries of an undefined damage type never count here.
    static float GetValue(const StatsList& statProviders, StatType statType, StatValueEffectType effectType,
                          Configs::DamageType damageType);

    HpRegeneratorService* _regeneratorService;
};

} // namespace Duskar::Core::Combat
