/*
 * Checks that pausing the app schedules a set of reminders and resuming removes them, as far as
 * the notification permission allows. Each test sets the permission before Start if it needs
 * another, drives the app through Pause, and reads the result from the notification test double.
 */
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Scripts/Base/LocalNotificationManager.h"
#include "Support/GameTest.h"

#include <set>

namespace Testing {
namespace {

using Engine::NotificationPermission;
using std::chrono::hours;
using testing::ElementsAre;
using testing::IsEmpty;

class Reminders : public GameTest {
protected:
    void Start() {
        WithoutEnemies();
        LaunchWith();
        StepSeconds(0.1f);
    }

    void Pause(bool paused) {
        App().SetPaused(paused);
        // The step lets the scripts see the change before anything is checked.
        Step();
    }

    std::vector<hours> OffsetsFrom(std::chrono::system_clock::time_point pause) {
        std::vector<hours> offsets;
        for (const auto& scheduled : Notifications().scheduled) {
            // The cast cuts down to whole hours, so a reminder slightly late still matches but one
            // slightly early does not.
            offsets.push_back(std::chrono::duration_cast<hours>(scheduled.at - pause));
        }
        return offsets;
    }
};

TEST_F(Reminders, APauseSchedulesFiveDifferentOnesOverTheWeekAndAResumeTakesThemAllAway) {
    Start();
    EXPECT_EQ(Notifications().channel->id, "duskar-hero");
    EXPECT_EQ(Notifications().requests, 1);
    Pause(true);
    // A full pause and resume first shows that an earlier set does not add to the next.
    Pause(false);
    const auto pausedAt = WallClock().now;
    Pause(true);
    // The app reports each change once; a second report of a pause must not double the set.
    App().GetWorld().ReportPause(true);
    EXPECT_THAT(OffsetsFrom(pausedAt), ElementsAre(hours(5), hours(24), hours(48), hours(72), hours(168)));
    std::set<std::string> titles;
    for (const auto& scheduled : Notifications().scheduled) {
        titles.insert(scheduled.title);
    }
    // Equal titles collapse in the set, so 5 means that no two are alike.
    EXPECT_EQ(titles.size(), 5u);

    const int cancelsBefore = Notifications().deliveredCancels;
    Pause(false);
    EXPECT_THAT(Notifications().scheduled, IsEmpty());
    EXPECT_EQ(Notifications().deliveredCancels, cancelsBefore + 1);
}

TEST_F(Reminders, NothingIsScheduledBeforeTheAnswerOrWhenItIsNoButTheTestOneIs) {
    Notifications().permission = NotificationPermission::Pending;
    Start();
    Pause(true);
    EXPECT_THAT(Notifications().scheduled, IsEmpty());
    // Resuming makes the next pause a new change to report.
    Pause(false);

    Notifications().permission = NotificationPermission::Denied;
    Step();
    Pause(true);
    EXPECT_THAT(Notifications().scheduled, IsEmpty());
    EXPECT_THAT(Log().TakeLines(), testing::Contains("[LocalNotificationService]: Permission result: Denied"));

    // The test reminder skips the permission check and is scheduled even after a refusal.
    Engine::FindComponent<Project::Base::LocalNotificationManager>()->ScheduleTest();
    ASSERT_EQ(Notifications().scheduled.size(), 1u);
    EXPECT_EQ(Notifications().scheduled.front().title, "test notif👑");
    EXPECT_EQ(Notifications().scheduled.front().at - WallClock().now, std::chrono::minutes(1));
}

} // namespace
} // namespace Testing
