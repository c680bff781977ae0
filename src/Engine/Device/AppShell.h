#pragma once

#include "Engine/Math/Vectors.h"

#include <string>

namespace Engine {

/// The app as the device sees it.
class AppShell {
public:
    virtual ~AppShell() = default;

    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void SetKeepsScreenAwake(bool keepsAwake) = 0;
    /// Whether frames go on while another app has the focus. An app that can't be seen is paused either way.
    virtual void SetRunsInBackground(bool runs) = 0;

    virtual std::string Version() const = 0;
    /// In pixels, at least 1 by 1.
    virtual Vec2 ScreenSize() const = 0;
};

/// The shell of the running launch.
AppShell& Shell();

/// A random identifier, made at the first call on this installation and kept in the preferences.
std::string DeviceIdentifier();

} // namespace Engine
