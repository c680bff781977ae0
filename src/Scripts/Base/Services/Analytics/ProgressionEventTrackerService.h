#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Device/Telemetry.h"
#include "Engine/Json/Codec.h"
#include "Scripts/Base/SceneManagement/SceneName.h"
#include "Scripts/Base/Services.h"

#include <chrono>
#include <optional>
#include <vector>

namespace Duskar::Core::World {
class SceneStreamingManagerService;
}
namespace Telvo::Gameplay {
class PlayerStatsService;
}
namespace Telvo::Modules::PersistentData {
class IPersistentDataService;
}
namespace Telvo::Project::Base {
class WeaponLoadoutService;
}

namespace Telvo::Project::Base::Analytics {

class GeneralAnalyticsDataTrackerService;

/// Tells the analytics service how far the player has come: a progression event the first time each area is reached,
/// and a design event at the hero's deaths and at kills, at most one every five minutes. Each carries a snapshot of
/// the hero. The areas already reported are kept across launches.
class ProgressionEventTrackerService : public Engine::Object, public Service {
public:
    using SceneName = ::Project::Base::SceneName;

    ProgressionEventTrackerService();

    void EnemyDied();
    void PlayerDied();
    /// The hero now, in the order of its keys; `status` says why it is taken. It is logged too.
    Engine::TelemetryFields GetPlayerData(const std::string& status) const;

private:
    static constexpr const char* PKey = "ProgressionEventTracker";
    static constexpr std::chrono::minutes KillEventGap{5};

    struct PersistentData {
        static void DeclareFields(Engine::Fields<PersistentData>& fields);

        std::vector<SceneName> exploredScenes;
    };

    void OnAreaUnlocked(SceneName scene);

    PersistentData _persistentData;
    Modules::PersistentData::IPersistentDataService* _persistentDataService;
    GeneralAnalyticsDataTrackerService* _generalAnalyticsDataTrackerService;
    Duskar::Core::World::SceneStreamingManagerService* _sceneStreamingManagerService;
    Gameplay::PlayerStatsService* _playerStatsService;
    WeaponLoadoutService* _weaponLoadoutService;
    /// When the last kill was reported; none yet at the start of a launch, so its first kill always is.
    std::optional<std::chrono::system_clock::time_point> _lastSent;
};

} // namespace Telvo::Project::Base::Analytics
