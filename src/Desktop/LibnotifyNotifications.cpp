/*
 * Keeps a list of notifications with their due times and shows them through libnotify from a
 * worker thread. The game's methods only change the Shared state under its mutex and signal
 * `changed`; Serve wakes, takes out one job, and talks to the daemon with the lock released.
 * Failures travel back the other way: the worker stores the first, and a later call from the game
 * logs it. At destruction `stopping` asks the worker to end and `finished` reports that it has.
 */
#include "Desktop/LibnotifyNotifications.h"

#include "Engine/Core/Format.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

namespace Desktop {
namespace {

using Clock = std::chrono::system_clock;

/// How long the exit waits for the thread.
constexpr std::chrono::milliseconds ExitPatience{250};

struct Pending {
    std::string title;
    std::string text;
    Clock::time_point at;
};

} // namespace

/// What the game's thread and the daemon's thread share; the latter holds it too, so it may outlive the object.
struct LibnotifyNotifications::Shared {
    // Guards the fields below; `changed` is signalled in both directions, to wake the worker and
    // to tell the destructor that it is done.
    std::mutex mutex;
    std::condition_variable changed;
    std::string appName;
    /// The channel's id, which the daemon takes as the notifications' category.
    std::string category;
    std::vector<Pending> scheduled;
    // A flag rather than a count: several requests made before the worker wakes are met by one
    // round of closing.
    bool closeDelivered = false;
    bool stopping = false;
    // std::thread can't be joined with a time limit, so the destructor waits for this flag
    // instead.
    bool finished = false;
    std::string failure;
};

namespace {

/// Asks the daemon to show it; the notification that it keeps, or null.
NotifyNotification* Show(const Pending& pending, const std::string& category, std::string& failure) {
    // The caller owns the reference that is returned and must unref it; on failure it is released
    // here.
    NotifyNotification* notification = notify_notification_new(pending.title.c_str(), pending.text.c_str(), nullptr);
    if (!category.empty()) {
        notify_notification_set_category(notification, category.c_str());
    }
    GError* error = nullptr;
    if (notify_notification_show(notification, &error) != 0) {
        return notification;
    }
    // The message is copied before g_clear_error frees it.
    failure = error != nullptr ? error->message : "the daemon refused it";
    g_clear_error(&error);
    g_object_unref(notification);
    return nullptr;
}

/// The daemon's thread: shows each notification when it falls due, and takes away those shown when asked.
void Serve(const std::shared_ptr<LibnotifyNotifications::Shared>& shared) {
    std::vector<NotifyNotification*> delivered;
    bool isInitialized = false;
    std::unique_lock lock(shared->mutex);
    while (!shared->stopping) {
        // Among equal times the first in the list wins, so notifications due together are shown in
        // the order they were scheduled.
        const auto due = std::ranges::min_element(shared->scheduled, {}, &Pending::at);
        const bool isDue = due != shared->scheduled.end() && due->at <= Clock::now();
        // Nothing is assumed after a wake-up: the loop looks at the list afresh, which covers
        // spurious wake-ups, cancellations and a new notification due before the one waited for.
        if (!isDue && !shared->closeDelivered) {
            if (due == shared->scheduled.end()) {
                shared->changed.wait(lock);
            } else {
                shared->changed.wait_until(lock, due->at);
            }
            continue;
        }
        std::optional<Pending> show;
        // Closing goes first. If a notification is due at the same moment, it stays in the list
        // and is shown on the next turn, so the closing doesn't take it away.
        if (!shared->closeDelivered) {
            show = *due;
            shared->scheduled.erase(due);
        }
        shared->closeDelivered = false;
        // Copied while locked, since Initialize may change the category once the lock is released.
        const std::string appName = shared->appName;
        const std::string category = shared->category;
        lock.unlock();

        // Only this thread ever talks to the daemon, and never with the lock held.
        isInitialized = isInitialized || notify_init(appName.c_str()) != 0;
        std::string failure;
        if (show) {
            if (NotifyNotification* shown = Show(*show, category, failure)) {
                delivered.push_back(shown);
            }
        } else {
            // The exchange leaves the list empty, so no notification is closed or released twice.
            for (NotifyNotification* notification : std::exchange(delivered, {})) {
                notify_notification_close(notification, nullptr);
                g_object_unref(notification);
            }
        }

        lock.lock();
        // Only the first failure is kept; later ones are dropped.
        if (shared->failure.empty()) {
            shared->failure = std::move(failure);
        }
    }
    lock.unlock();
    // On stopping, the references are released without asking the daemon to close what it shows.
    for (NotifyNotification* notification : delivered) {
        g_object_unref(notification);
    }
    if (isInitialized) {
        notify_uninit();
    }
    lock.lock();
    shared->finished = true;
    shared->changed.notify_all();
}

} // namespace

LibnotifyNotifications::LibnotifyNotifications(std::string appName, Engine::LogSink& log)
    : _log(log), _shared(std::make_shared<Shared>()) {
    _shared->appName = std::move(appName);
    // The thread gets its own shared_ptr and no pointer to this object, which is what lets the
    // destructor detach it.
    _worker = std::thread([shared = _shared] { Serve(shared); });
}

LibnotifyNotifications::~LibnotifyNotifications() {
    std::unique_lock lock(_shared->mutex);
    _shared->stopping = true;
    _shared->changed.notify_all();
    // Waiting releases the mutex, so the worker can see `stopping` and set `finished`. A worker
    // held up in a daemon call for longer than 250 ms is detached.
    const bool finished = _shared->changed.wait_for(lock, ExitPatience, [this] { return _shared->finished; });
    lock.unlock();
    if (finished) {
        _worker.join();
    } else {
        _worker.detach();
    }
}

void LibnotifyNotifications::Initialize(const Engine::NotificationChannel& channel) {
    const std::scoped_lock lock(_shared->mutex);
    // Read when a notification is shown, so it also applies to those scheduled earlier and still
    // waiting.
    _shared->category = channel.id;
}

void LibnotifyNotifications::RequestPermission() {
    _permission = Engine::NotificationPermission::Granted;
}

void LibnotifyNotifications::Schedule(const std::string& title, const std::string& text, Clock::time_point at) {
    // Must come before the lock: ReportFailure takes the same mutex, which is not recursive.
    ReportFailure();
    const std::scoped_lock lock(_shared->mutex);
    _shared->scheduled.push_back({title, text, at});
    _shared->changed.notify_all();
}

void LibnotifyNotifications::CancelAllScheduled() {
    ReportFailure();
    const std::scoped_lock lock(_shared->mutex);
    // One that the worker has already taken out of the list is still shown.
    _shared->scheduled.clear();
    _shared->changed.notify_all();
}

void LibnotifyNotifications::CancelAllDelivered() {
    ReportFailure();
    const std::scoped_lock lock(_shared->mutex);
    _shared->closeDelivered = true;
    _shared->changed.notify_all();
}

void LibnotifyNotifications::ReportFailure() {
    if (_hasReportedFailure) {
        return;
    }
    std::string failure;
    {
        // The lock ends with this block, so the worker isn't held up while the log is written.
        const std::scoped_lock lock(_shared->mutex);
        failure = _shared->failure;
    }
    if (!failure.empty()) {
        _hasReportedFailure = true;
        _log.Write(Engine::LogLevel::Warning, Engine::Format("[Notifications]: one could not be shown: {}", failure));
    }
}

} // namespace Desktop
