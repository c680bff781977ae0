/*
 * Keeps the hero's stat entries, taken from the saved record or, without one, from the configured
 * initial stats, and looks values up by linear search. A reward enters through AddStat, which
 * changes the list, then the hit points or the observable speed, then announces the reward and
 * saves. Damage, healing and resurrection change only the hit points, which are not part of the
 * record. The day flag of the clock sets the multipliers, which are kept apart from the stored
 * values.
 */
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"

#include "Engine/Core/Log.h"
#include "Scripts/Base/GeneralEventBus.h"
#include "Scripts/Base/PersistentDataPort/IPersistentDataService.h"
#include "Scripts/Core/LightManagement/DayNightCycleService.h"
#include "Scripts/Models/CharacterStatsModel.h"
#include "Scripts/Models/ConfigurationsMaster.h"

#include <algorithm>

namespace Telvo::Gameplay {

using Modules::PersistentData::IPersistentDataService;
using Project::Base::GeneralEventBus;

void PlayerStatsService::PersistentData::DeclareFields(Engine::Fields<PersistentData>& fields) {
    fields.Add("stats", &PersistentData::stats);
}

PlayerStatsService::PlayerStatsService() {
    Load();
    // Read before the subscription below, because OnDayChanged copies this value; until it is set,
    // the field holds 1 and night would change nothing.
    _nightStatsMultiplier =
        ServiceLocator::Find<Models::ConfigurationsMaster>().characterStatsModel->nightStatsMultiplier;
    DayNightCycleService::IsDay().Subscribe(*this, [this](bool isDay) { OnDayChanged(isDay); });
    _movementSpeed.Set(FirstMovementSpeed());
}

void PlayerStatsService::Load() {
    auto stored = ServiceLocator::Find<IPersistentDataService>().TryLoad<PersistentData>(PKey);
    if (stored) {
        _persistentData = std::move(*stored);
    } else {
        _persistentData = PersistentData();
        const auto& initial = ServiceLocator::Find<Models::ConfigurationsMaster>().characterStatsModel->initialStats;
        _persistentData.stats.assign(initial.begin(), initial.end());
    }
    // Hit points are not saved, so each launch starts at full health. Without an Hp entry of
    // damage type Undefined both become 0, and IsAlive is false.
    _hp = _maxHp = GetStatValue(StatType::Hp, DamageType::Undefined);
}

float PlayerStatsService::GetStatValue(StatType statType, DamageType damageType) const {
    const auto& stats = _persistentData.stats;
    const auto found = std::ranges::find_if(
        stats, [&](const StatModifierData& s) { return s.statType == statType && s.damageType == damageType; });
    return found != stats.end() ? found->value : 0;
}

void PlayerStatsService::AddStat(const StatModifierData& modifierData) {
    auto& stats = _persistentData.stats;
    const auto found = std::ranges::find_if(
        stats, [&](const StatModifierData& s) { return StatModifierData::CanAssign(s, modifierData); });
    if (found == stats.end()) {
        stats.push_back(modifierData);
        Engine::Log::Info("[PlayerStatsService]: stat doesnt exist. adding to the list");
    } else {
        *found = {found->statType, found->value + modifierData.value, found->valueType, found->damageType};
        Engine::Log::Info("[PlayerStatsService]: stat exists. increasing it");
        if (modifierData.statType == StatType::Hp) {
            // The entry already holds the new maximum here. With 40 of 100 hit points, a reward of
            // 20 gives an entry of 120, hit points of min(60, 120) = 60 and a maximum of 120.
            _hp = std::min(_hp + modifierData.value, found->value);
            _maxHp = found->value;
            OnHpStatIncreased.Raise();
        }
    }
    if (modifierData.statType == StatType::MovementSpeed) {
        _movementSpeed.Set(FirstMovementSpeed());
    }
    GeneralEventBus::Fire(GeneralEventBus::EventId::StatRewardAdded, modifierData);
    ServiceLocator::Find<IPersistentDataService>().Save(PKey, _persistentData);
}

void PlayerStatsService::TakeDamage(float value) {
    GeneralEventBus::Fire(GeneralEventBus::EventId::PlayerGotDamage, value);
    // The result may go below 0: a hit of 25 on 10 hit points leaves -15, and a later heal of 20
    // then gives 5.
    _hp -= value;
    if (_hp <= 0) {
        _onDied.Raise();
    }
}

void PlayerStatsService::HealUp(float value) {
    _hp = std::min(_hp + value, _maxHp);
}

void PlayerStatsService::DoResurrection() {
    // Sets 60% of the maximum whatever the hit points were, so damage beyond 0 is forgotten: a
    // maximum of 200 gives 120.
    _hp = _maxHp * 0.6f;
}

void PlayerStatsService::OnDayChanged(bool isDay) {
    _statMultiplier = isDay ? 1 : _nightStatsMultiplier;
    for (const StatType type : {StatType::Damage, StatType::Armor, StatType::MovementSpeed}) {
        // Assigned, not multiplied in, so repeated day or night notices do not add up.
        Multipliers[type] = _statMultiplier;
    }
}

// Takes the first MovementSpeed entry of any damage type, unlike GetStatValue, which must match
// both; 0 without one.
float PlayerStatsService::FirstMovementSpeed() const {
    const auto& stats = _persistentData.stats;
    const auto found =
        std::ranges::find_if(stats, [](const StatModifierData& s) { return s.statType == StatType::MovementSpeed; });
    return found != stats.end() ? found->value : 0;
}

} // namespace Telvo::Gameplay
