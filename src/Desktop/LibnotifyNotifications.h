#pragma once

#include "Engine/Device/LocalNotifications.h"
#include "Engine/Device/LogSink.h"

#include <memory>
#include <string>
#include <thread>

namespace Desktop {

/// Local notifications on a desktop, shown through the session's notification daemon while the game runs, minimised
/// too; nothing is shown once it has exited. Permission is granted at once.
///
/// All talk with the daemon happens on a thread of its own, so a missing or frozen daemon holds up neither a frame nor
/// the exit: a thread that does not finish in time at the exit is left to end with the process.
class LibnotifyNotifications final : public Engine::LocalNotifications {
public:
    /// `appName` is what the daemon shows as the sender.
    LibnotifyNotifications(std::string appName, Engine::LogSink& log);
    ~LibnotifyNotifications() override;
    LibnotifyNotifications(const LibnotifyNotifications&) = delete;
    LibnotifyNotifications& operator=(const LibnotifyNotifications&) = delete;

    void Initialize(const Engine::NotificationChannel& channel) override;
    void RequestPermission() override;
    Engine::NotificationPermission Permission() const override { return _permission; }
    void Schedule(const std::string& title, const std::string& text, std::chrono::system_clock::time_point at) override;
    void CancelAllScheduled() override;
    void CancelAllDelivered() override;

    /// What the game's thread and the daemon's thread share.
    struct Shared;

private:
    /// Logs, once, the first failure that the thread has met.
    void ReportFailure();

    Engine::LogSink& _log;
    Engine::NotificationPermission _permission = Engine::NotificationPermission::Pending;
    std::shared_ptr<Shared> _shared;
    std::thread _worker;
    bool _hasReportedFailure = false;
};

} // namespace Desktop
