#include "Scripts/Core/Combat/Systems/HpRegeneratorService.h"

#include "Engine/Routines/Waits.h"

#include <algorithm>
#include <cmath>

namespace Duskar::Core::Combat {

namespace {

constexpr float WaitTicks =
    float{HpRegeneratorService::HealUpWaitTimeInSeconds} * 1000 / float{HpRegeneratorService::IntervalMilliSec};

} // namespace

HpRegeneratorService::HpRegeneratorService() {
    Run(HealLoop());
}

void HpRegeneratorService::TookDamage(IDamageable& damageable, const std::vector<StatModifierData>& stats) {
    if (!damageable.IsAlive()) {
        RemoveData(damageable);
        return;
    }
    const auto regen = std::ranges::find(stats, StatType::HpRegen, &StatModifierData::statType);
    const float rate = regen == stats.end() ? 0 : std::trunc(regen->value);

    auto tracked = std::ranges::find(_tracked, &damageable, &Tracked::damageable);
    if (tracked == _tracked.end()) {
        auto* object = dynamic_cast<Engine::Object*>(&damageable);
        if (object == nullptr) {
            return;
        }
        _tracked.push_back({Engine::Handle<Engine::Object>(*object), &damageable, WaitTicks, rate});
        return;
    }
    tracked->healUpTimer = WaitTicks;
    tracked->healUpValue = rate;
}

void HpRegeneratorService::RemoveData(const IDamageable& damageable) {
    std::erase_if(_tracked, [&](const Tracked& tracked) { return tracked.damageable == &damageable; });
}

Engine::Task<> HpRegeneratorService::HealLoop() {
    for (;;) {
        co_await Engine::Milliseconds(IntervalMilliSec);
        // A heal may set off a hit or a death elsewhere, so the list is visited by id, not by iterator.
        std::vector<Engine::ObjectId> fighters;
        fighters.reserve(_tracked.size());
        for (const Tracked& tracked : _tracked) {
            fighters.push_back(tracked.object.Id());
        }
        for (const Engine::ObjectId id : fighters) {
            auto tracked = std::ranges::find(_tracked, id, [](const Tracked& entry) { return entry.object.Id(); });
            if (tracked == _tracked.end()) {
                continue;
            }
            IDamageable* fighter = tracked->damageable;
            if (!tracked->object || !fighter->IsAlive() || fighter->Hp() >= fighter->MaxHp()) {
                _tracked.erase(tracked);
            } else if (tracked->healUpTimer > 0) {
                tracked->healUpTimer -= 1;
            } else {
                fighter->HealUp(tracked->healUpValue / HPRegenPerSecond);
            }
        }
    }
}

} // namespace Duskar::Core::Combat
