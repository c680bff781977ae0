#pragma once

#include "Engine/Device/AppShell.h"
#include "Engine/Device/AudioOutput.h"
#include "Engine/Device/Haptics.h"
#include "Engine/Device/LocalNotifications.h"
#include "Engine/Device/LogSink.h"
#include "Engine/Device/PreferencesStore.h"
#include "Engine/Device/RandomSource.h"
#include "Engine/Device/Telemetry.h"
#include "Engine/Device/WallClock.h"

namespace Engine {

/// Everything outside the engine that a launch can reach. Each of them must outlive the launch.
struct Device {
    LogSink& log;
    PreferencesStore& preferences;
    WallClock& wallClock;
    RandomSource& random;
    AppShell& shell;
    AudioOutput& audio;
    Haptics& haptics;
    AnalyticsService& analytics;
    AttributionService& attribution;
    LocalNotifications& notifications;
};

} // namespace Engine
