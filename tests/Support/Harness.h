#pragma once

#include "Desktop/Storage/SqlitePreferencesStore.h"
#include "Engine/Content/ContentLibrary.h"
#include "Engine/Runtime.h"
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

    class SteppedWallClock final : public Engine::WallClock {
    public:
        std::chrono::system_clock::time_point Now() override { return now; }
        std::chrono::system_clock::time_point now{std::chrono::seconds(1'800'000'000)};
    };

    explicit Harness(std::uint64_t seed = 1) : _random(seed) {}

    void Launch(Engine::ContentSource content = {});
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

    Engine::Runtime& App() { return _runtime.value(); }
    RecordingLog& Log() { return _log; }
    SteppedWallClock& WallClock() { return _wallClock; }
    /// Also between launches.
    Engine::PreferencesStore& Save();

private:
    TempFolder _playerFolder;
    RecordingLog _log;
    SteppedWallClock _wallClock;
    Engine::SeededRandom _random;
    Engine::ContentSource _content;
    std::optional<Desktop::SqlitePreferencesStore> _save;
    std::optional<Engine::Runtime> _runtime;
};

} // namespace Testing
