#pragma once

#include "Engine/Scene/Component.h"

namespace Telvo::Project::Base::Analytics {

class GeneralAnalyticsDataTrackerService;

/// Each time the player leaves the game, tells the attribution service how long they played since the last time,
/// with the launch and the furthest area. Time in the background is not counted: no frames run there.
class PlaytimeEventTracker : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<PlaytimeEventTracker>& /*fields*/) {}

    static constexpr const char* PlaytimeEventName = "f_custom_playtime";

private:
    void OnUpdate() override;
    void OnAppPause(bool paused) override;

    float _secondsPlayedBeforePause = 0;
    GeneralAnalyticsDataTrackerService* _generalAnalyticsDataTracker = nullptr;
};

} // namespace Telvo::Project::Base::Analytics
