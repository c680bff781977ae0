#pragma once

#include "Engine/Json/Codec.h"
#include "Scripts/Models/DamageType.h"

namespace Duskar::Core::Combat {

/// Records store these numbers; there is no 4.
enum class StatType {
    Undefined = 0,
    /// Of one damage type.
    Damage = 1,
    /// The maximum.
    Hp = 2,
    /// Hit points a second.
    HpRegen = 3,
    /// In percent.
    CriticalChance = 5,
    /// In percent.
    EvasionChance = 6,
    /// Against one damage type.
    Armor = 7,
    MovementSpeed = 8,
    /// In percent of the damage dealt.
    Lifesteal = 9,
};

enum class StatValueEffectType {
    /// An amount.
    Flat = 0,
    /// A fraction: 0.5 is fifty percent.
    Amplifier = 1,
    Undefined = 2,
};

/// One stat entry of the hero, a weapon, an enemy or a reward.
struct StatModifierData {
    /// Marks "no stat".
    static const StatModifierData Null;

    static void DeclareFields(Engine::Fields<StatModifierData>& fields);

    /// Whether `b` is the same stat as `a` and may be merged into it. The value and how it applies play no part.
    static bool CanAssign(const StatModifierData& a, const StatModifierData& b);
    std::string GetPrintable() const;

    bool operator==(const StatModifierData&) const = default;

    StatType statType = StatType::Undefined;
    float value = 0;
    StatValueEffectType valueType = StatValueEffectType::Flat;
    /// Undefined for all stats but damage and armor.
    Configs::DamageType damageType = Configs::DamageType::Undefined;
};

inline constexpr StatModifierData StatModifierData::Null{StatType::Undefined, -1, StatValueEffectType::Undefined,
                                                         Configs::DamageType::Undefined};

} // namespace Duskar::Core::Combat
