#pragma once

#include <chrono>
#include <string>

namespace Engine {

enum class NotificationPermission { Pending, Granted, Denied };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

/// Notifications that the device shows by itself at a given time, to bring the player back. No call throws or waits
/// for the system that shows them.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void Initialize(const NotificationChannel& channel) = 0;
    /// Asks the player once; the answer may come later.
    virtual void RequestPermission() = 0;
    virtual NotificationPermission Permission() const = 0;
    /// Once, at that moment of the wall clock.
    virtual void Schedule(const std::string& title, const std::string& text,
                          std::chrono::system_clock::time_point at) = 0;
    virtual void CancelAllScheduled() = 0;
    /// Takes away those that have been shown.
    virtual void CancelAllDelivered() = 0;
};

LocalNotifications& Notifications();

} // namespace Engine
