// Bakes the navigation tiles of one scene at build time: duskar-navbake <scene> <file>.
//
// The scene is loaded as the game loads it, with the game's classes, but only as far as its objects' creation: no
// start, update or frame runs, so nothing of the game moves before its solid things are read.

#include "Desktop/DesktopApp.h"
#include "Engine/Navigation/NavMeshBaker.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/World.h"
#include "Scripts/GameTypes.h"

#include <fmt/core.h>

#include <chrono>
#include <map>

namespace {

/// Everything outside that a launch can reach, for a launch that nobody sees or hears: lines of the log that matter
/// go to the standard error stream, and the preferences are forgotten.
class HeadlessDevice final : public Engine::LogSink,
                             public Engine::PreferencesStore,
                             public Engine::WallClock,
                             public Engine::AppShell,
                             public Engine::AudioOutput,
                             public Engine::Haptics,
                             public Engine::AnalyticsService,
                             public Engine::AttributionService {
public:
    Engine::Device Devices() { return {*this, *this, *this, _random, *this, *this, *this, *this, *this}; }

    void Write(Engine::LogLevel level, std::string_view line) override {
        if (level != Engine::LogLevel::Info) {
            fmt::print(stderr, "duskar-navbake: [{}] {}\n", level == Engine::LogLevel::Error ? "error" : "warning",
                       line);
        }
    }

    std::string Read(const std::string& key) override { return _preferences[key]; }
    void Write(const std::string& key, const std::string& value) override { _preferences[key] = value; }
    void Delete(const std::string& key) override { _preferences.erase(key); }

    std::chrono::system_clock::time_point Now() override { return std::chrono::system_clock::now(); }

    void SetTargetFrameRate(int /*framesPerSecond*/) override {}
    void SetKeepsScreenAwake(bool /*keepsAwake*/) override {}
    void SetRunsInBackground(bool /*runs*/) override {}
    std::string Version() const override { return "bake"; }
    Engine::Vec2 ScreenSize() const override { return {1080, 1920}; }

    Voice Start(const std::filesystem::path& /*file*/, float /*gain*/, float /*pitch*/, bool /*loops*/) override {
        return 0;
    }
    void SetGain(Voice /*voice*/, float /*gain*/) override {}
    void Stop(Voice /*voice*/) override {}
    bool IsPlaying(Voice /*voice*/) override { return false; }

    void Play(Engine::HapticPreset /*preset*/) override {}

    void Initialize() override {}
    void SetCustomerUserId(const std::string& /*id*/) override {}
    void SendEvent(const std::string& /*name*/, const Engine::TelemetryFields& /*values*/) override {}

private:
    Engine::SeededRandom _random{1};
    std::map<std::string, std::string> _preferences;
};

void Bake(const std::string& sceneName, const std::filesystem::path& file) {
    // The load would read an earlier bake of the scene; it is made anew anyway.
    std::filesystem::remove(file);

    HeadlessDevice device;
    Engine::Runtime runtime(device.Devices(), Desktop::InstalledContent(Duskar::GameTypes()));
    Engine::World& world = runtime.GetWorld();
    const auto load = world.BeginLoad(sceneName, Engine::LoadMode::Single);
    while (!load->isDone) {
        world.EndFrame();
    }
    if (load->error) {
        std::rethrow_exception(load->error);
    }

    const auto began = std::chrono::steady_clock::now();
    const Engine::NavMeshTiles tiles = Engine::NavMeshBaker::Bake(*world.FindScene(sceneName));
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
    std::filesystem::create_directories(file.parent_path());
    tiles.Write(file);
    fmt::print("duskar-navbake: {} tiles of {} in {:.0f} ms\n", tiles.tiles.size(), sceneName, took.count());
}

} // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 3) {
        fmt::print(stderr, "usage: duskar-navbake <scene> <file>\n");
        return EXIT_FAILURE;
    }
    try {
        Bake(arguments[1], arguments[2]); // NOLINT(*-pointer-arithmetic)
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "duskar-navbake: {}: {}\n", arguments[1], error.what()); // NOLINT(*-pointer-arithmetic)
        return EXIT_FAILURE;
    }
}
