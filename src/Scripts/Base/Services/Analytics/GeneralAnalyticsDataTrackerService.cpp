/*
 * Keeps play totals across launches, while the session id is new in each. The constructor loads
 * the record and subscribes to unlocked areas; after that, calls and events change the record in
 * memory and write it back whole. Scene names go through AreaNumberOf, so that areas can be
 * compared by number.
 */
#include "Scripts/Base/Services/Analytics/GeneralAnalyticsDataTrackerService.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Log.h"
#include "Scripts/Base/GeneralEventBus.h"
#include "Scripts/Base/PersistentDataPort/IPersistentDataService.h"

#include <charconv>

namespace Telvo::Project::Base::Analytics {

using Modules::PersistentData::IPersistentDataService;

void GeneralAnalyticsDataTrackerService::PersistentData::DeclareFields(Engine::Fields<PersistentData>& fields) {
    fields.Add("lastStage", &PersistentData::lastStage)
        .Add("lastUnlockedScene", &PersistentData::lastUnlockedScene)
        .Add("enemyKillPerType", &PersistentData::enemyKillPerType)
        .Add("totalPlayerDeaths", &PersistentData::totalPlayerDeaths);
}

GeneralAnalyticsDataTrackerService::GeneralAnalyticsDataTrackerService()
    : _sessionId(Engine::Guid::New()), _persistentDataService(&ServiceLocator::Find<IPersistentDataService>()) {
    _persistentData = _persistentDataService->TryLoad<PersistentData>(PKey).value_or(PersistentData());
    GeneralEventBus::RegisterListener(GeneralEventBus::EventId::AreaUnlocked, *this, [this](const std::any& data) {
        // The pointer form gives null for a payload of another type, so such an event is skipped
        // instead of throwing.
        if (const auto* scene = std::any_cast<SceneName>(&data)) {
            OnAreaUnlocked(*scene);
        }
    });
}

void GeneralAnalyticsDataTrackerService::EnemyDied(EnemyType type) {
    // A type not met before is inserted with 0, so its first kill gives 1.
    ++_persistentData.enemyKillPerType[type];
    Save();
}

void GeneralAnalyticsDataTrackerService::PlayerDied() {
    ++_persistentData.totalPlayerDeaths;
    Save();
}

std::optional<int> GeneralAnalyticsDataTrackerService::AreaNumberOf(const std::string& sceneName) {
    const std::size_t first = sceneName.find('_');
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t second = sceneName.find('_', first + 1);
    // In "Scene_3_Night" the underscores are at 5 and 7, so one character, "3", is taken. Without
    // a second one the piece runs to the end of the name.
    const std::string_view piece = std::string_view(sceneName).substr(
        first + 1, second == std::string::npos ? std::string_view::npos : second - first - 1);
    int number = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
    // from_chars stops at the first non-digit without an error, so "2a" is refused only by the
    // check of the end. A number too big for int is refused through the error.
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) {
        return std::nullopt;
    }
    return number;
}

void GeneralAnalyticsDataTrackerService::OnAreaUnlocked(SceneName scene) {
    const std::optional<int> number = AreaNumberOf(Engine::NameOf(scene));
    if (!number) {
        return;
    }
    Engine::Log::Info("[GeneralAnalyticsEventTrackerService]: On AreaUnlocked evt. area number is: {0}", *number);
    // Moves only forward: at stage 3, unlocking Scene_2 changes nothing. A new record starts at 1,
    // so Scene_1 is not saved either.
    if (_persistentData.lastStage < *number) {
        _persistentData.lastStage = *number;
        _persistentData.lastUnlockedScene = scene;
        Save();
    }
}

void GeneralAnalyticsDataTrackerService::Save() const {
    _persistentDataService->Save(PKey, _persistentData);
}

} // namespace Telvo::Project::Base::Analytics
