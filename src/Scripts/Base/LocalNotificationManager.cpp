/*
 * On start it asks for the notification permission, keeps the answer and clears what an earlier
 * run left behind. From then on pause and resume drive everything: a pause fills the schedule from
 * the two tables below, a resume empties it again. Pauses are ignored until the set-up coroutine
 * has ended, because the stored answer is not final before that.
 */
#include "Scripts/Base/LocalNotificationManager.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Routines/Waits.h"

#include <array>
#include <chrono>
#include <numeric>
#include <vector>

namespace Project::Base {
namespace {

using Engine::NotificationPermission;
using std::chrono::hours;

struct Message {
    const char* title;
    const char* text;
};

// Needs at least as many entries as Offsets, since each pause uses up one text per offset without
// putting it back.
constexpr std::array<Message, 9> Messages{{
    {"🌕 The Hunt Begins!", "The moon is rising... Your beast is getting restless. Hunt tonight!"},
    {"🩸 Fresh Prey!", "New enemies are waiting for your claws."},
    {"🐺 Alpha Needed", "The forest isn't safe without its strongest duskar."},
    {"⚔️ Battle Awaits", " Stronger monsters have appeared. Can you defeat them?"},
    {"🌑 Night Has Fallen", "It's time to unleash your duskar power."},
    {"💥 Time for Revenge", "Your enemies have grown stronger while you were away."},
    {"🐾 Ready to Evolve?", "One more hunt could unlock your next evolution."},
    {"🩸 Smell the Blood", "The hunt won't wait forever."},
    {"👑 Claim Your Throne", "Only the strongest duskar rules the forest. Return now!"},
}};

// Each counts from the moment of the pause, not from the one before: a pause on Monday at 20:00
// gives Tuesday 01:00, then 20:00 on Tuesday, Wednesday, Thursday and the next Monday.
constexpr std::array<hours, 5> Offsets{hours(5), hours(24), hours(48), hours(72), hours(168)};

/// As the player's own clock shows it.
std::string LocalText(std::chrono::system_clock::time_point at) {
    const std::time_t time = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&time, &local);
    std::array<char, 32> text{};
    // The length comes from strftime, which returns 0, and so gives an empty string, if the text
    // does not fit. With a four-digit year it takes 19 of the 32 characters.
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local)};
}

} // namespace

Engine::Task<> LocalNotificationManager::SetUp() {
    Engine::Log::Info("[LocalNotificationService]: Starting");
    Engine::LocalNotifications& notifications = Engine::Notifications();
    notifications.Initialize({"duskar-hero", "notifications", "notifications"});
    notifications.RequestPermission();
    co_await Engine::Until([&notifications] { return notifications.Permission() != NotificationPermission::Pending; });
    _requestStatus = notifications.Permission();
    // Reminders from an earlier run may still be due if the game was closed in the background, so
    // a resume is not the only place that clears them.
    notifications.CancelAllScheduled();
    notifications.CancelAllDelivered();
    _initialized = true;
    Engine::Log::Info("[LocalNotificationService]: Permission result: {0}", Engine::NameOf(_requestStatus));
}

void LocalNotificationManager::OnAppPause(bool paused) {
    if (!_initialized) {
        return;
    }
    Engine::Log::Info("[LocalNotificationService]: OnAppPause: {0}", Engine::TrueOrFalse(paused));
    if (paused) {
        ScheduleNotifications();
    } else {
        Engine::Log::Info("[LocalNotificationService]: OnAppPause: cancelling all notifs");
        Engine::Notifications().CancelAllScheduled();
        Engine::Notifications().CancelAllDelivered();
    }
}

void LocalNotificationManager::ScheduleNotifications() {
    Engine::LocalNotifications& notifications = Engine::Notifications();
    // Makes a repeated pause replace the five reminders instead of adding five more.
    notifications.CancelAllScheduled();
    Engine::Log::Info(
        "[LocalNotificationService]: scheduling notifications if request status is Granted => _requestStatus: {0}",
        Engine::NameOf(_requestStatus));
    if (_requestStatus != NotificationPermission::Granted) {
        return;
    }
    // Indexes into Messages that this round has not used yet.
    std::vector<int> left(Messages.size());
    std::iota(left.begin(), left.end(), 0);
    for (const hours offset : Offsets) {
        const auto at = Engine::Time::WallNow() + offset;
        // The bound is read anew each time, as the list shrinks: the five draws choose among 9, 8,
        // 7, 6 and 5 texts.
        const auto pick = left.begin() + Engine::Random::Range(0, static_cast<int>(left.size()));
        const Message& message = Messages.at(static_cast<std::size_t>(*pick));
        notifications.Schedule(message.title, message.text, at);
        Engine::Log::Info("[LocalNotificationService]: scheduled notif with index {0} for {1}", *pick, LocalText(at));
        // Has to come last: the log line above still reads through this iterator.
        left.erase(pick);
    }
}

void LocalNotificationManager::ScheduleTest() {
    Engine::Log::Info("[LocalNotificationService]: test method. system _initialized? {0} | _requestStatus: {1}",
                      Engine::TrueOrFalse(_initialized), Engine::NameOf(_requestStatus));
    const auto at = Engine::Time::WallNow() + std::chrono::minutes(1);
    Engine::Notifications().Schedule("test notif👑", "this is a test from Duskar hero🐺", at);
    Engine::Log::Info("[LocalNotificationService]: scheduled test notif for one min from now: {0}", LocalText(at));
}

} // namespace Project::Base
