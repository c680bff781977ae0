/*
 * Stands in for the engine's device interfaces with objects that do no real output: they store
 * what the engine asks for in public fields, which a test reads afterwards or sets beforehand to
 * choose an answer. Nothing here moves on its own, so the clock stands still, sounds don't end and
 * permissions don't change until something calls or writes to them.
 */
#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Device/Device.h"

#include <optional>
#include <utility>

namespace Testing {

class SteppedWallClock final : public Engine::WallClock {
public:
    std::chrono::system_clock::time_point Now() override { return now; }

    // A fixed start gives each run the same times; a test moves the clock by writing to this
    // field.
    std::chrono::system_clock::time_point now{std::chrono::seconds(1'800'000'000)};
};

// Holds just the latest value of each setting; a frame rate of 0 means that none was set.
class FakeShell final : public Engine::AppShell {
public:
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void SetKeepsScreenAwake(bool keepsAwake) override { keepsScreenAwake = keepsAwake; }
    void SetRunsInBackground(bool runs) override { runsInBackground = runs; }
    std::string Version() const override { return "1.2.3"; }
    Engine::Vec2 ScreenSize() const override { return screenSize; }

    Engine::Vec2 screenSize{540, 960};
    int targetFrameRate = 0;
    bool keepsScreenAwake = false;
    bool runsInBackground = false;
};

/// Keeps every sound that was started. None ends unless it is stopped.
class RecordingAudio final : public Engine::AudioOutput {
public:
    struct Sound {
        /// "Click" for Sounds/Click.sound.
        std::string name;
        float gain;
        float pitch;
        bool loops;
        bool isPlaying = true;
    };

    Voice Start(const std::filesystem::path& file, float gain, float pitch, bool loops) override {
        // Two stems take off two extensions, so "Click.sound.wav" also becomes "Click".
        sounds.push_back({file.stem().stem(), gain, pitch, loops});
        // Voices count from 1, as 0 stands for no voice: the first sound is voice 1 at index 0.
        // Sounds are not removed when they stop, so the numbers stay valid.
        return sounds.size();
    }
    // Needs a voice that Start has returned; for others `at` throws std::out_of_range.
    void SetGain(Voice voice, float gain) override { sounds.at(voice - 1).gain = gain; }
    void Stop(Voice voice) override {
        // Stopping no voice is allowed and does nothing.
        if (voice != 0) {
            sounds.at(voice - 1).isPlaying = false;
        }
    }
    bool IsPlaying(Voice voice) override { return voice != 0 && sounds.at(voice - 1).isPlaying; }

    /// Those started since the last call, as they are now.
    std::vector<Sound> TakeNew() { return {sounds.begin() + std::exchange(_taken, std::ssize(sounds)), sounds.end()}; }

    std::vector<Sound> sounds;

private:
    // How many sounds TakeNew has handed out: at 2 with five sounds kept, the next call returns
    // the last three and sets it to 5.
    std::ptrdiff_t _taken = 0;
};

class RecordingHaptics final : public Engine::Haptics {
public:
    void Play(Engine::HapticPreset preset) override { played.push_back(preset); }

    std::vector<Engine::HapticPreset> played;
};

/// Keeps each call as "call(name)".
class RecordingTelemetry final : public Engine::AnalyticsService, public Engine::AttributionService {
public:
    void Initialize() override { calls.emplace_back("initialize()"); }
    void NewDesignEvent(const std::string& eventName, const Engine::TelemetryFields& customFields,
                        bool mergeFields) override {
        // Gives "design(name)", or "design(name, merge)" when the fields are to be merged.
        calls.push_back("design(" + eventName + (mergeFields ? ", merge)" : ")"));
        fields.push_back(customFields);
    }
    void NewProgressionEvent(Engine::ProgressionStatus status, const std::string& progression,
                             const Engine::TelemetryFields& customFields, bool mergeFields) override {
        calls.push_back("progression(" + Engine::NameOf(status) + ", " + progression +
                        (mergeFields ? ", merge)" : ")"));
        fields.push_back(customFields);
    }
    void SetCustomerUserId(const std::string& id) override { calls.push_back("user(" + id + ")"); }
    void SendEvent(const std::string& name, const Engine::TelemetryFields& values) override {
        calls.push_back("event(" + name + ")");
        fields.push_back(values);
    }

    // Initializing and setting the user add a call but no fields, so the two lists don't share
    // positions: after "initialize()" and one event, calls[1] belongs to fields[0].
    std::vector<std::string> calls;
    /// Those of each event, in order.
    std::vector<Engine::TelemetryFields> fields;
};

/// Keeps what is scheduled, and answers the permission request when told to.
class RecordingNotifications final : public Engine::LocalNotifications {
public:
    struct Scheduled {
        std::string title;
        std::string text;
        std::chrono::system_clock::time_point at;
    };

    void Initialize(const Engine::NotificationChannel& given) override { channel = given; }
    // Only counts the request; the answer is whatever `permission` holds.
    void RequestPermission() override { ++requests; }
    Engine::NotificationPermission Permission() const override { return permission; }
    void Schedule(const std::string& title, const std::string& text,
                  std::chrono::system_clock::time_point at) override {
        scheduled.push_back({title, text, at});
    }
    // Leaves in `scheduled` only what was scheduled after the last cancel.
    void CancelAllScheduled() override { scheduled.clear(); }
    // Delivered notifications are not modelled, so the calls are merely counted.
    void CancelAllDelivered() override { ++deliveredCancels; }

    // Empty until Initialize is called, which shows whether it was.
    std::optional<Engine::NotificationChannel> channel;
    int requests = 0;
    Engine::NotificationPermission permission = Engine::NotificationPermission::Granted;
    std::vector<Scheduled> scheduled;
    int deliveredCancels = 0;
};

} // namespace Testing
