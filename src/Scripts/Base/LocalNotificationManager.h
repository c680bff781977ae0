#pragma once

#include "Engine/Device/LocalNotifications.h"
#include "Engine/Routines/Task.h"
#include "Engine/Scene/Component.h"

namespace Project::Base {

/// Brings the player back: whenever the game goes to the background it schedules five notifications over the week
/// that follows, each with a different one of nine texts, and whenever it comes back it takes them all away. Nothing
/// is scheduled before the player has answered the permission request.
class LocalNotificationManager : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<LocalNotificationManager>& /*fields*/) {}

    /// For testers: one notification a minute from now, whatever the permission.
    void ScheduleTest();

private:
    void OnStart() override { Run(SetUp()); }
    void OnAppPause(bool paused) override;
    Engine::Task<> SetUp();
    void ScheduleNotifications();

    bool _initialized = false;
    Engine::NotificationPermission _requestStatus = Engine::NotificationPermission::Pending;
};

} // namespace Project::Base
