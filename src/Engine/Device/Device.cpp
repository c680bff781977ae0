/*
 * Forwards free functions to the services of the running launch's device, looking the device up at
 * each call. The identifier takes a longer way, through an Installation that reads it from the
 * preferences or makes it.
 */
#include "Engine/Device/Device.h"

#include "Engine/Core/Guid.h"
#include "Engine/Core/LaunchStatic.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"

namespace Engine {
namespace {

// The const does not reach the services: the members are references, so callers still get them
// mutable.
const Device& CurrentDevice() {
    return Runtime::Current().GetDevice();
}

struct Installation {
    Installation() : id(Preferences().Read(Key)) {
        if (!id.empty()) {
            return;
        }
        id = Guid::New().ToString();
        try {
            // A failed write is only logged; the new identifier stays usable in memory, though it
            // is not kept.
            Preferences().Write(Key, id);
        } catch (const std::exception& error) {
            Log::Error("[Engine]: the device identifier could not be saved: {}", error.what());
        }
    }

    static constexpr const char* Key = "Engine.DeviceIdentifier";
    std::string id;
};

} // namespace

PreferencesStore& Preferences() {
    return CurrentDevice().preferences;
}

AppShell& Shell() {
    return CurrentDevice().shell;
}

std::string DeviceIdentifier() {
    return LaunchStatic<Installation>().id;
}

void PlayHaptic(HapticPreset preset) {
    CurrentDevice().haptics.Play(preset);
}

AnalyticsService& Analytics() {
    return CurrentDevice().analytics;
}

AttributionService& Attribution() {
    return CurrentDevice().attribution;
}

LocalNotifications& Notifications() {
    return CurrentDevice().notifications;
}

} // namespace Engine
