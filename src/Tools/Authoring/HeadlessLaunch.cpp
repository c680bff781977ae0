/*
 * Runs the engine without a screen, sound or stored preferences, to load scenes for reading. A
 * single Device object stands in for the outside services and collects the errors that the engine
 * logs. Load drives a load to its end and turns a failure or a logged error into an exception;
 * errors logged later are fetched with TakeErrors.
 */
#include "Tools/Authoring/HeadlessLaunch.h"

#include "Desktop/DesktopApp.h"
#include "Engine/Scene/World.h"
#include "Scripts/GameTypes.h"

#include <chrono>
#include <stdexcept>
#include <utility>

namespace Duskar::Tools {

/// Everything outside that a launch can reach, answered by nothing: the preferences are forgotten and errors kept.
class HeadlessLaunch::Device final : public Engine::LogSink,
                                     public Engine::PreferencesStore,
                                     public Engine::WallClock,
                                     public Engine::AppShell,
                                     public Engine::AudioOutput,
                                     public Engine::Haptics,
                                     public Engine::AnalyticsService,
                                     public Engine::AttributionService,
                                     public Engine::LocalNotifications {
public:
    // This one object fills nine of the ten places and the random source the fourth, so the order
    // here has to follow that of the members of Engine::Device.
    Engine::Device Devices() { return {*this, *this, *this, _random, *this, *this, *this, *this, *this, *this}; }

    // Lines below the level of an error are dropped. The other Write, with two strings, belongs to
    // the preferences; the parameter types keep the two apart.
    void Write(Engine::LogLevel level, std::string_view line) override {
        if (level == Engine::LogLevel::Error) {
            errors.emplace_back(line);
        }
    }

    // A key that was never written reads as an empty text, and the lookup adds it to the map.
    std::string Read(const std::string& key) override { return _preferences[key]; }
    void Write(const std::string& key, const std::string& value) override { _preferences[key] = value; }
    void Delete(const std::string& key) override { _preferences.erase(key); }

    std::chrono::system_clock::time_point Now() override { return std::chrono::system_clock::now(); }

    void SetTargetFrameRate(int /*framesPerSecond*/) override {}
    void SetKeepsScreenAwake(bool /*keepsAwake*/) override {}
    void SetRunsInBackground(bool /*runs*/) override {}
    std::string Version() const override { return "author"; }
    Engine::Vec2 ScreenSize() const override { return {1080, 1920}; }

    Voice Start(const std::filesystem::path& /*file*/, float /*gain*/, float /*pitch*/, bool /*loops*/) override {
        // Each sound gets the same voice number, which does no harm to the bookkeeping here
        // because IsPlaying denies it for any voice.
        return 0;
    }
    void SetGain(Voice /*voice*/, float /*gain*/) override {}
    void Stop(Voice /*voice*/) override {}
    bool IsPlaying(Voice /*voice*/) override { return false; }

    void Play(Engine::HapticPreset /*preset*/) override {}

    void Initialize() override {}
    void NewDesignEvent(const std::string& /*eventName*/, const Engine::TelemetryFields& /*customFields*/,
                        bool /*mergeFields*/) override {}
    void NewProgressionEvent(Engine::ProgressionStatus /*status*/, const std::string& /*progression*/,
                             const Engine::TelemetryFields& /*customFields*/, bool /*mergeFields*/) override {}
    void SetCustomerUserId(const std::string& /*id*/) override {}
    void SendEvent(const std::string& /*name*/, const Engine::TelemetryFields& /*values*/) override {}

    void Initialize(const Engine::NotificationChannel& /*channel*/) override {}
    void RequestPermission() override {}
    Engine::NotificationPermission Permission() const override { return Engine::NotificationPermission::Denied; }
    void Schedule(const std::string& /*title*/, const std::string& /*text*/,
                  std::chrono::system_clock::time_point /*at*/) override {}
    void CancelAllScheduled() override {}
    void CancelAllDelivered() override {}

    std::vector<std::string> errors;

private:
    // The seed is fixed, so each launch starts from the same one.
    Engine::SeededRandom _random{1};
    std::map<std::string, std::string> _preferences;
};

HeadlessLaunch::HeadlessLaunch(const std::filesystem::path& content) : _device(std::make_unique<Device>()) {
    Engine::ContentSource source = Desktop::InstalledContent(Duskar::GameTypes());
    // Keeps the rest of the installed content's description and changes only the folder it is read
    // from.
    source.folder = content;
    // The runtime is given the device's services, so the device has to exist first and outlive it.
    // The member order sees to this: `_runtime` is declared last and destroyed first.
    _runtime = std::make_unique<Engine::Runtime>(_device->Devices(), std::move(source));
}

// Defined here, where Device is a complete type, as the unique_ptr that holds it needs for
// deletion.
HeadlessLaunch::~HeadlessLaunch() = default;

Engine::Scene& HeadlessLaunch::Load(const std::string& sceneName, Engine::LoadMode mode) {
    // Errors from earlier loads would otherwise be blamed on this scene.
    _device->errors.clear();
    Engine::World& world = _runtime->GetWorld();
    const auto load = world.BeginLoad(sceneName, mode);
    while (!load->isDone) {
        // The load advances at the end of a frame, so frames are ended until it is done.
        world.EndFrame();
    }
    // The load's own exception goes first and keeps its type; a logged error is looked at only
    // when there is none.
    if (load->error) {
        std::rethrow_exception(load->error);
    }
    if (!_device->errors.empty()) {
        // Reports the first error alone; the full list stays until the next load or TakeErrors.
        throw std::runtime_error(_device->errors.front());
    }
    Engine::Scene* scene = world.FindScene(sceneName);
    if (scene == nullptr) {
        throw std::runtime_error(sceneName + ": the scene did not load");
    }
    return *scene;
}

std::vector<std::string> HeadlessLaunch::TakeErrors() {
    return std::exchange(_device->errors, {});
}

} // namespace Duskar::Tools
