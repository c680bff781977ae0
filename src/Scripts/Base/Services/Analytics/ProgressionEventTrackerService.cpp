/*
 * Sends analytics events for newly unlocked areas, kills and deaths, each with a snapshot of the
 * player's state built by GetPlayerData. Areas arrive through the event bus and are reported once
 * per scene, which a stored list ensures across launches. Kills and deaths arrive as direct calls;
 * kills are thinned out by time, deaths are not.
 */
#include "Scripts/Base/Services/Analytics/ProgressionEventTrackerService.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Device/AppShell.h"
#include "Scripts/Base/GeneralEventBus.h"
#include "Scripts/Base/PersistentDataPort/IPersistentDataService.h"
#include "Scripts/Base/Services/Analytics/GeneralAnalyticsDataTrackerService.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Core/Combat/StatUtils.h"
#include "Scripts/Core/LightManagement/DayNightCycleService.h"
#include "Scripts/Core/Map/SceneStreamingManagerService.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Scripts/Utils/TextLabelUtils.h"

#include <algorithm>

namespace Telvo::Project::Base::Analytics {

using Modules::PersistentData::IPersistentDataService;

namespace {

// Kills and deaths share this name; the "status" field tells them apart.
constexpr const char* DesignEventName = "custom_progression";

} // namespace

void ProgressionEventTrackerService::PersistentData::DeclareFields(Engine::Fields<PersistentData>& fields) {
    fields.Add("exploredScenes", &PersistentData::exploredScenes);
}

ProgressionEventTrackerService::ProgressionEventTrackerService()
    : _persistentDataService(nullptr), _generalAnalyticsDataTrackerService(nullptr),
      _sceneStreamingManagerService(nullptr), _playerStatsService(nullptr), _weaponLoadoutService(nullptr) {
    // The services are found before the listener is registered, because GetPlayerData uses the
    // pointers without checking them.
    _weaponLoadoutService = &ServiceLocator::Find<WeaponLoadoutService>();
    _sceneStreamingManagerService = &ServiceLocator::Find<Duskar::Core::World::SceneStreamingManagerService>();
    _generalAnalyticsDataTrackerService = &ServiceLocator::Find<GeneralAnalyticsDataTrackerService>();
    _persistentDataService = &ServiceLocator::Find<IPersistentDataService>();
    _playerStatsService = &ServiceLocator::Find<Gameplay::PlayerStatsService>();
    _persistentData = _persistentDataService->TryLoad<PersistentData>(PKey).value_or(PersistentData());
    GeneralEventBus::RegisterListener(GeneralEventBus::EventId::AreaUnlocked, *this, [this](const std::any& data) {
        // An event whose payload is not a scene name is ignored.
        if (const auto* scene = std::any_cast<SceneName>(&data)) {
            OnAreaUnlocked(*scene);
        }
    });
}

void ProgressionEventTrackerService::OnAreaUnlocked(SceneName scene) {
    if (std::ranges::find(_persistentData.exploredScenes, scene) != _persistentData.exploredScenes.end()) {
        return;
    }
    // Listed and saved before the event is sent, so an interruption between the two loses the
    // event rather than repeating it in a later launch.
    _persistentData.exploredScenes.push_back(scene);
    _persistentDataService->Save(PKey, _persistentData);
    Engine::Analytics().NewProgressionEvent(Engine::ProgressionStatus::Start, Engine::NameOf(scene),
                                            GetPlayerData("level_unlock"), false);
}

void ProgressionEventTrackerService::EnemyDied() {
    const auto now = Engine::Time::WallNow();
    // The first kill of a launch is sent at once. Later ones inside the gap are dropped, not added
    // up, and do not extend it, since _lastSent moves only with a sent event: for a gap of 10
    // seconds, kills at 0, 6 and 12 seconds send the first and the third.
    if (!_lastSent || now - *_lastSent > KillEventGap) {
        _lastSent = now;
        Engine::Analytics().NewDesignEvent(DesignEventName, GetPlayerData("enemy_kill"), false);
    }
}

void ProgressionEventTrackerService::PlayerDied() {
    Engine::Analytics().NewDesignEvent(DesignEventName, GetPlayerData("player_die"), false);
}

// Collects the fixed fields first, then the stats, then one field per weapon slot. As the first
// entry under a key wins, the fixed fields cannot be replaced by what follows.
Engine::TelemetryFields ProgressionEventTrackerService::GetPlayerData(const std::string& status) const {
    using Duskar::Core::Combat::StatUtils;
    Engine::TelemetryFields data{
        {"app_ver", Engine::Shell().Version()},
        {"status", status},
        {"day_night", Gameplay::DayNightCycleService::IsDay().Value() ? "day" : "night"},
        {"max_lvl", Engine::NameOf(_generalAnalyticsDataTrackerService->LastUnlocked())},
        {"current_lvl", Engine::NameOf(_sceneStreamingManagerService->GetContainingSceneName())}};
    // Two stored entries may give one key; the first stands, so that no reader meets a key twice.
    const auto add = [&data](std::string key, std::string value) {
        if (std::ranges::find(data, key, &std::pair<std::string, std::string>::first) == data.end()) {
            data.emplace_back(std::move(key), std::move(value));
        }
    };
    for (const auto& stat : _playerStatsService->Stats()) {
        // A stat that depends on a damage type carries it in its key, so that its entries for
        // different types stay apart; the others use the stat's name alone.
        add(StatUtils::DamageTypeRequired(stat.statType)
                ? Engine::Format("{0}_{1}", Engine::NameOf(stat.statType), Engine::NameOf(stat.damageType))
                : Engine::NameOf(stat.statType),
            Ui::Utils::TextLabelUtils::GetValueRoundedReadyToPrint(stat.value));
    }
    for (const auto slot : WeaponLoadoutService::WeaponSlotValues) {
        const int* id = _weaponLoadoutService->EquippedWeapons().Find(slot);
        // Null both for a slot without a weapon and for an id without data. Either way the slot is
        // reported as "-", so its key is present in each event.
        const auto* weapon = id != nullptr ? _weaponLoadoutService->GetWeaponData(*id) : nullptr;
        add(Engine::Format("wep_{0}", Engine::NameOf(slot)),
            weapon != nullptr ? Engine::Format("{0}_{1}", *id, weapon->Level().Value()) : "-");
    }

    std::string line = "[ProgressionEventTrackerService]: GetPlayerData: ";
    for (std::size_t i = 0; i < data.size(); ++i) {
        line += Engine::Format("{0}[{1}, {2}]", i == 0 ? "" : " | ", data[i].first, data[i].second);
    }
    // The line is passed as an argument, not as the pattern, so braces inside a value are not
    // taken for placeholders.
    Engine::Log::Info("{0}", line);
    return data;
}

} // namespace Telvo::Project::Base::Analytics
