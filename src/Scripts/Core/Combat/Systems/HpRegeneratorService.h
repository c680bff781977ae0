#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Routines/Task.h"
#include "Scripts/Base/Services.h"
#include "Scripts/Core/Combat/IDamageable.h"
#include "Scripts/Core/Combat/StatModifierData.h"

#include <map>
#include <vector>

namespace Duskar::Core::Combat {

/// Heals fighters that were hit: after 5 quiet seconds, ten times a second by a tenth of their regeneration rate,
/// until they are full, dead or gone. Made once by the start-up; its heal loop runs for the whole launch.
///
/// A fighter must be an `Engine::Object` (every component is), so that one destroyed with its scene is noticed and
/// forgotten at the next tick.
class HpRegeneratorService : public Engine::Object, public Service {
public:
    static constexpr int HealUpWaitTimeInSeconds = 5;
    static constexpr int IntervalMilliSec = 100;
    static constexpr int HPRegenPerSecond = 10;

    HpRegeneratorService();

    /// Restarts the fighter's quiet wait with the rate of its first regeneration entry; forgets one that is dead.
    void TookDamage(IDamageable& damageable, const std::vector<StatModifierData>& stats);

private:
    Engine::Task<> HealLoop();
    void RemoveData(IDamageable* damageable);

    /// Per tracked fighter: heal ticks still to wait before healing starts.
    std::map<IDamageable*, float> _healUpTimers;
    /// Per tracked fighter: its regeneration rate in hit points a second, a whole number.
    std::map<IDamageable*, float> _healUpValues;
    /// Per tracked fighter: whether it still exists.
    std::map<IDamageable*, Engine::Handle<Engine::Object>> _fighters;
};

} // namespace Duskar::Core::Combat
