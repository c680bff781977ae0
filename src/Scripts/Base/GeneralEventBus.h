#pragma once

#include "Engine/Core/Event.h"

#include <any>

namespace Telvo::Project::Base {

/// Carries the game events that unrelated parts produce and consume. Listeners run at once, in the order of their
/// registration; one registered during a firing is first called by the next. A listener's error reaches whoever fired.
class GeneralEventBus {
public:
    enum class EventId {
        /// float: the damage, before the hero's hit points drop.
        PlayerGotDamage = 1,
        /// StatModifierData: what was added.
        StatRewardAdded = 2,
        /// PlayerDamageDoneData.
        PlayerDamageDone = 3,
        /// No payload.
        DamageEvaded = 4,
        /// LifestealDoneData.
        LifestealDone = 5,
        /// No payload.
        CriticalHitDone = 6,
        /// SceneName: the area.
        AreaUnlocked = 7,
    };

    using Listener = std::function<void(const std::any&)>;

    /// For the rest of the launch.
    static void RegisterListener(EventId id, Listener listener);
    /// For as long as `owner` exists.
    static void RegisterListener(EventId id, const Engine::Object& owner, Listener listener);
    static void Fire(EventId id, const std::any& data = {});

private:
    static Engine::Event<const std::any&>& EventListeners(EventId id);
};

} // namespace Telvo::Project::Base
