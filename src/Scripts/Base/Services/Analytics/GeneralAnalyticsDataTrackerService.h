#pragma once

#include "Engine/Core/Guid.h"
#include "Engine/Core/Object.h"
#include "Engine/Json/Codec.h"
#include "Scripts/Base/SceneManagement/SceneName.h"
#include "Scripts/Base/Services.h"
#include "Scripts/Models/EnemyType.h"

#include <map>
#include <optional>
#include <string>

namespace Telvo::Modules::PersistentData {
class IPersistentDataService;
}

namespace Telvo::Project::Base::Analytics {

/// The play counters that the analytics events and the stats popup report: an identifier of this launch, the
/// furthest area reached, the kills of each kind of enemy and the hero's deaths. Every change is saved at once.
class GeneralAnalyticsDataTrackerService : public Engine::Object, public Service {
public:
    using SceneName = ::Project::Base::SceneName;
    using EnemyType = Duskar::Configs::EnemyType;

    GeneralAnalyticsDataTrackerService();

    void EnemyDied(EnemyType type);
    void PlayerDied();

    std::string SessionId() const { return _sessionId.ToString(); }
    int PlayerStage() const { return _persistentData.lastStage; }
    SceneName LastUnlocked() const { return _persistentData.lastUnlockedScene; }
    const std::map<EnemyType, int>& EnemyKills() const { return _persistentData.enemyKillPerType; }
    int PlayerDeathCount() const { return _persistentData.totalPlayerDeaths; }

    /// The number between the first and the second "_" of the scene's name: 2 for "Scene_2", none for
    /// "_ShowCaseLevel".
    static std::optional<int> AreaNumberOf(const std::string& sceneName);

private:
    static constexpr const char* PKey = "GeneralAnalyticsEventTrackerService";

    struct PersistentData {
        static void DeclareFields(Engine::Fields<PersistentData>& fields);

        int lastStage = 1;
        SceneName lastUnlockedScene = SceneName::Scene_1;
        std::map<EnemyType, int> enemyKillPerType;
        int totalPlayerDeaths = 0;
    };

    void OnAreaUnlocked(SceneName scene);
    void Save() const;

    Engine::Guid _sessionId;
    PersistentData _persistentData;
    Modules::PersistentData::IPersistentDataService* _persistentDataService;
};

} // namespace Telvo::Project::Base::Analytics
