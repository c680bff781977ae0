#pragma once

#include "Desktop/Storage/SqlitePreferencesStore.h"
#include "Engine/Content/ContentLibrary.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Runtime.h"
#include "Support/FakeDevices.h"
#include "Support/RecordingLog.h"
#include "Support/TempFolder.h"

namespace Testing {

/// Launches an app without a window, steps it frame by frame, quits it and launches it again on the same save.
///
/// The save is the real SQLite store in a folder of its own. The clocks move only when told to, and the same seed gives
/// the same run.
class Harness {
public:
    /// A sixtieth of a second, rounded up.
    static constexpr Engine::Duration FrameTime{16'666'667};

    /// The save has been through the first minutes of a new game, so that a launch finds the clock running and no
    /// story told; a test of those minutes deletes `FirstMinutesRecord`.
    explicit Harness(std::uint64_t seed = 1) : _random(seed) {
        Save().Write(FirstMinutesRecord, R"({"firstEnemyKillTutorialShown":true,"cutsceneAndTutorialShown":true,)"
                                         R"("firstNightPopupShown":true,"firstRelicPopupShown":true})");
    }

    /// For the launches from now on: a harness made with the default seed can play another.
    void Reseed(std::uint64_t seed) { _random = Engine::SeededRandom(seed); }

    static constexpr const char* FirstMinutesRecord = "FirstTimeStuffPresenter_v1";

    void Launch(Engine::ContentSource content = {});
    /// Quits, and launches the real game on the real content. Its start-up has run, and no game time has passed.
    void LaunchGame();
    void LaunchGame(Engine::ContentSource content);
    /// The same, and on until the splash screen has gone.
    void StartGame();
    /// For the launches from now on; it must outlive them.
    void UseShell(Engine::AppShell& shell) { _shellInUse = &shell; }
    void Quit();
    /// Quits, and launches with the same content. The random numbers and the wall clock go on.
    void Relaunch();

    void Step(int frames = 1, Engine::Duration frameTime = FrameTime);
    /// At 60 frames a second.
    void StepSeconds(float seconds);
    /// The number of frames it took. Throws when the condition does not come to hold within `limitSeconds`.
    int StepUntil(const std::function<bool()>& condition, float limitSeconds = 30);
    /// Steps until the scene has loaded; throws the load's error.
    void LoadScene(const std::string& name, bool additive = false);

    /// Each takes effect in the next frame. Points are in pixels from the bottom left.
    void Post(const Engine::InputEvent& event);
    void Tap(Engine::InputControl key);
    void Tap(const Engine::Vec2& point);

    Engine::Device Devices();
    Engine::Runtime& App() { return _runtime.value(); }
    RecordingLog& Log() { return _log; }
    SteppedWallClock& WallClock() { return _wallClock; }
    FakeShell& Shell() { return _shell; }
    RecordingAudio& Audio() { return _audio; }
    RecordingHaptics& Haptics() { return _haptics; }
    RecordingTelemetry& Telemetry() { return _telemetry; }
    RecordingNotifications& Notifications() { return _notifications; }
    /// Also between launches.
    Engine::PreferencesStore& Save();

private:
    TempFolder _playerFolder;
    RecordingLog _log;
    SteppedWallClock _wallClock;
    Engine::SeededRandom _random;
    FakeShell _shell;
    Engine::AppShell* _shellInUse = &_shell;
    RecordingAudio _audio;
    RecordingHaptics _haptics;
    RecordingTelemetry _telemetry;
    RecordingNotifications _notifications;
    Engine::ContentSource _content;
    std::optional<Desktop::SqlitePreferencesStore> _save;
    std::optional<Engine::Runtime> _runtime;
};

} // namespace Testing
