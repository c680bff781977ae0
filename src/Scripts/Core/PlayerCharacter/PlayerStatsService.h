#pragma once

#include "Engine/Core/Observable.h"
#include "Scripts/Base/Services.h"
#include "Scripts/Core/Combat/IDamageable.h"
#include "Scripts/Core/Combat/StatModifierData.h"

#include <map>

namespace Telvo::Gameplay {

/// The hero's stats: the stored list of stat entries that every reward grows, the hit points, the day and night
/// multipliers and the movement speed. It is also the hero's `IDamageable`.
///
/// Made once at start-up, after the clock; it lives for the launch. Only `AddStat` changes the record, and saves it.
/// Dead is only a value here: nothing blocks damage, healing or rewards while the hit points are at 0 or below.
class PlayerStatsService : public Engine::Object, public Service, public Duskar::Core::Combat::IDamageable {
public:
    using StatModifierData = Duskar::Core::Combat::StatModifierData;
    using StatType = Duskar::Core::Combat::StatType;
    using DamageType = Duskar::Configs::DamageType;

    PlayerStatsService();

    /// The live list, in the order in which the entries were added.
    const std::vector<StatModifierData>& Stats() const { return _persistentData.stats; }
    /// The value of the first entry of that stat and damage type, whatever its value effect type; 0 without one.
    float GetStatValue(StatType statType, DamageType damageType) const;
    /// Merges a reward into the entry of the same stat (and damage type, for damage and armor), or appends it.
    void AddStat(const StatModifierData& modifierData);
    /// The hit points for coming back to life.
    void DoResurrection();

    Engine::Event<>& OnDied() override { return _onDied; }
    float Hp() const override { return _hp; }
    float MaxHp() const override { return _maxHp; }
    bool IsAlive() const override { return _hp > 0; }
    /// Every hit that leaves the hit points at 0 or below raises `OnDied`, also on a hero that was dead already.
    void TakeDamage(float value) override;
    /// Up to the maximum, also for a dead hero.
    void HealUp(float value) override;

    /// Raised when a merged Hp reward raised the maximum.
    Engine::Event<> OnHpStatIncreased;
    const Engine::Observable<float>& MovementSpeed() const { return _movementSpeed; }
    /// 1 by day, the night multiplier by night.
    float StatMultiplier() const { return _statMultiplier; }
    /// The factor of Damage, Armor and MovementSpeed in each attack's snapshot; nothing else is multiplied.
    std::map<StatType, float> Multipliers;

private:
    static constexpr const char* PKey = "PlayerStatsService";

    struct PersistentData {
        static void DeclareFields(Engine::Fields<PersistentData>& fields);

        std::vector<StatModifierData> stats;
    };

    void Load();
    void OnDayChanged(bool isDay);
    float FirstMovementSpeed() const;

    Engine::Event<> _onDied;
    Engine::Observable<float> _movementSpeed{0};
    float _statMultiplier = 1;
    float _hp = 0;
    float _maxHp = 0;
    float _nightStatsMultiplier = 1;
    PersistentData _persistentData;
};

} // namespace Telvo::Gameplay
