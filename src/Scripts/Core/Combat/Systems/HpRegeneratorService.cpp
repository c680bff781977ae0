/*
 * Tracks damaged fighters in three maps that share one key, and heals them from a single loop.
 * TookDamage fills or refreshes all three entries, RemoveData erases all three, and the loop
 * counts the wait down before it heals.
 */
#include "Scripts/Core/Combat/Systems/HpRegeneratorService.h"

#include "Engine/Routines/Waits.h"

#include <algorithm>
#include <cmath>

namespace Duskar::Core::Combat {

namespace {

// 5 * 1000 / 100 gives 50 ticks of waiting; healing starts on the tick after them.
constexpr float WaitTicks =
    float{HpRegeneratorService::HealUpWaitTimeInSeconds} * 1000 / float{HpRegeneratorService::IntervalMilliSec};

} // namespace

HpRegeneratorService::HpRegeneratorService() {
    Run(HealLoop());
}

void HpRegeneratorService::TookDamage(IDamageable& damageable, const std::vector<StatModifierData>& stats) {
    if (!damageable.IsAlive()) {
        RemoveData(&damageable);
        return;
    }
    auto* object = dynamic_cast<Engine::Object*>(&damageable);
    if (object == nullptr) {
        return;
    }
    const auto regen = std::ranges::find(stats, StatType::HpRegen, &StatModifierData::statType);
    _healUpTimers[&damageable] = WaitTicks;
    // The fraction is dropped: a rate of 7.9 is kept as 7 and heals 0.7 a tick. Without a
    // regeneration entry the rate is 0.
    _healUpValues[&damageable] = regen == stats.end() ? 0 : std::trunc(regen->value);
    _fighters[&damageable] = Engine::Handle<Engine::Object>(*object);
}

void HpRegeneratorService::RemoveData(IDamageable* damageable) {
    _healUpTimers.erase(damageable);
    _healUpValues.erase(damageable);
    _fighters.erase(damageable);
}

Engine::Task<> HpRegeneratorService::HealLoop() {
    for (;;) {
        co_await Engine::Milliseconds(IntervalMilliSec);
        // A heal may set off a hit or a death elsewhere, so the fighters are visited from a copy.
        std::vector<IDamageable*> fighters;
        fighters.reserve(_healUpTimers.size());
        for (const auto& [fighter, timer] : _healUpTimers) {
            fighters.push_back(fighter);
        }
        for (IDamageable* fighter : fighters) {
            const auto timer = _healUpTimers.find(fighter);
            // An earlier heal in this pass may have removed this fighter.
            if (timer == _healUpTimers.end()) {
                continue;
            }
            // A fighter destroyed with its scene is only compared, never touched.
            if (!_fighters[fighter] || !fighter->IsAlive() || fighter->Hp() >= fighter->MaxHp()) {
                RemoveData(fighter);
            } else if (timer->second > 0) {
                timer->second -= 1;
            } else {
                // Kept as the last step, because the heal may lead to changes in the maps and
                // leave the iterator invalid.
                fighter->HealUp(_healUpValues[fighter] / HPRegenPerSecond);
            }
        }
    }
}

} // namespace Duskar::Core::Combat
