/*
 * Drives the app through pauses and resumes and checks that each pause reports the whole seconds
 * played since the previous one, in telemetry and in the log.
 */
#include "Scripts/Base/Services/Analytics/GeneralAnalyticsDataTrackerService.h"
#include "Support/GameTest.h"

namespace Testing {
namespace {

using Telvo::Project::Base::Analytics::GeneralAnalyticsDataTrackerService;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(GameTest, EachPauseTellsThePlaytimeSinceTheLastOneAndResumingTellsNothing) {
    WithoutEnemies();
    LaunchWith<>();
    // The calls are cleared first, so the result holds what this one change of state sent.
    const auto pause = [&](bool paused) {
        Telemetry().calls.clear();
        App().SetPaused(paused);
        Step();
        return Telemetry().calls;
    };
    StepSeconds(90.7f);
    // Starts the measured stretch afresh, so the next pause reports 90 and not 181. Fractions are
    // cut off: 90.7 gives 90.
    pause(true);
    EXPECT_THAT(pause(false), IsEmpty());
    StepSeconds(90.7f);
    Log().TakeLines();
    EXPECT_THAT(pause(true), ElementsAre("event(f_custom_playtime)"));
    const std::string session = ServiceLocator::Find<GeneralAnalyticsDataTrackerService>().SessionId();
    EXPECT_THAT(Log().TakeLines(), testing::Contains("[PlaytimeEventTracker]: OnAppPause. playtime: 90 | sessionId: " +
                                                     session + " | stage: 1"));
    EXPECT_EQ(Telemetry().fields.back(),
              (Engine::TelemetryFields{
                  {"playtime", "90"}, {"session_id", session}, {"current_stage", "1"}, {"no_ads", "0"}}));
    pause(false);
    // Hardly any time has passed since the last pause, yet it is reported, as 0.
    pause(true);
    EXPECT_EQ(Telemetry().fields.back().front(), (std::pair<std::string, std::string>{"playtime", "0"}));
}

} // namespace
} // namespace Testing
