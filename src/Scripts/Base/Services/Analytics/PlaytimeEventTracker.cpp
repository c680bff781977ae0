/*
 * Adds up frame times while the game runs and, at each pause, sends the sum as one event together
 * with the session id and stage from the tracker service. A resume sends nothing.
 */
#include "Scripts/Base/Services/Analytics/PlaytimeEventTracker.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Device/Telemetry.h"
#include "Engine/Math/Numbers.h"
#include "Scripts/Base/Services/Analytics/GeneralAnalyticsDataTrackerService.h"

#include <string>

namespace Telvo::Project::Base::Analytics {

void PlaytimeEventTracker::OnUpdate() {
    _secondsPlayedBeforePause += Engine::Time::Delta();
}

void PlaytimeEventTracker::OnAppPause(bool paused) {
    if (!paused) {
        return;
    }
    // Reads and resets in one step, so the next pause reports only new time. Truncation drops the
    // fraction for good: 59.9 seconds are sent as 59.
    const int playtime = Engine::TruncateToInt(std::exchange(_secondsPlayedBeforePause, 0.0f));
    // Looked up at the first pause, then kept for later ones.
    if (_generalAnalyticsDataTracker == nullptr) {
        _generalAnalyticsDataTracker = &ServiceLocator::Find<GeneralAnalyticsDataTrackerService>();
    }
    const std::string sessionId = _generalAnalyticsDataTracker->SessionId();
    const int stage = _generalAnalyticsDataTracker->PlayerStage();
    Engine::Log::Info("[PlaytimeEventTracker]: OnAppPause. playtime: {0} | sessionId: {1} | stage: {2}", playtime,
                      sessionId, stage);
    Engine::Attribution().SendEvent(PlaytimeEventName, {{"playtime", std::to_string(playtime)},
                                                        {"session_id", sessionId},
                                                        {"current_stage", std::to_string(stage)},
                                                        {"no_ads", "0"}});
}

} // namespace Telvo::Project::Base::Analytics
