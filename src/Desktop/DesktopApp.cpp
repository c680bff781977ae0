/*
 * Starts the desktop services, hands them to the engine's runtime and drives it frame by frame
 * until the window closes. RunApp calls Play, which builds the services, shows a first picture and
 * enters RunFrames; exceptions derived from std::exception end up back in RunApp as an exit
 * status. The order of construction in Play matters, since later objects use earlier ones and are
 * destroyed before them.
 */
#include "Desktop/DesktopApp.h"

#include "Desktop/DebugPanel.h"
#include "Desktop/FramePacer.h"
#include "Desktop/LibnotifyNotifications.h"
#include "Desktop/OpenAlOutput.h"
#include "Desktop/Rendering/GlRenderer.h"
#include "Desktop/SdlHaptics.h"
#include "Desktop/Storage/FileLog.h"
#include "Desktop/Storage/PlayerFolder.h"
#include "Desktop/Storage/SqlitePreferencesStore.h"
#include "Desktop/Storage/TelemetryFile.h"
#include "Desktop/SystemWallClock.h"
#include "Desktop/Window.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"

#include <random>

namespace Desktop {
namespace {

std::uint64_t FreshSeed() {
    std::random_device entropy;
    // random_device yields 32 bits at a time, so one draw fills the upper half of the seed and
    // another the lower.
    return std::uint64_t{entropy()} << 32 | entropy();
}

void RunFrames(Engine::Runtime& runtime, Window& window, GlRenderer& renderer, OpenAlOutput& audio) {
    FramePacer pacer;
    DebugPanel panel;
    window.SetDebugPanel(&panel);
    while (!window.IsClosing()) {
        const Engine::Duration elapsed = pacer.WaitForNextFrame(window.TargetFrameRate());
        window.PumpEvents(runtime);
        // The turn that changes the pause state draws nothing. Restart drops the time spent so
        // far, so the first step after a pause doesn't cover the pause itself.
        if (const bool paused = window.ShouldPause(); paused != runtime.IsPaused()) {
            Engine::Log::Info("[App]: {}", paused ? "paused" : "resumed");
            runtime.SetPaused(paused);
            audio.SetPaused(paused);
            pacer.Restart();
        } else if (!paused) {
            // Its buttons act between frames, never in the middle of one.
            panel.Frame(window.PointSize(), window.ScreenSize(), std::chrono::duration<float>(elapsed).count());
            runtime.Step(elapsed);
            renderer.Draw();
            // Drawn after the game and before Present, so the panel lies on top of the same
            // picture.
            renderer.DrawDebugPanel(panel);
            window.Present();
        }
    }
}

void Play(const AppDescription& app) {
    // The claim comes first: a second launch must touch nothing, not even the log.
    const PlayerFolder folder(PlayerFolder::DefaultPath(app.name));
    Window window(app.title, app.version);
    FileLog log(folder.Path() / (app.name + ".log"));
    SqlitePreferencesStore preferences(folder.Path() / "preferences.db", log);
    TelemetryFile telemetry(folder.Path() / "analytics.jsonl", log);
    SystemWallClock wallClock;
    Engine::SeededRandom random(FreshSeed());
    OpenAlOutput audio(log);
    SdlHaptics haptics;
    LibnotifyNotifications notifications(app.title, log);
    GlRenderer renderer;

    // Declared last because it is given the services above: being destroyed first, it never
    // outlives them.
    Engine::Runtime runtime(
        {log, preferences, wallClock, random, window, audio, haptics, telemetry, telemetry, notifications},
        InstalledContent(app.types, app.contentRoot));
    runtime.LoadFirstScene(app.firstScene);
    renderer.DrawInterfaceAlone();
    window.Present();
    Engine::Log::Info("[App]: the first picture is shown");
    renderer.WarmUp();
    RunFrames(runtime, window, renderer, audio);
    // The panel was local to RunFrames and is gone, while the window lives on, so its pointer must
    // be cleared.
    window.SetDebugPanel(nullptr);
}

} // namespace

Engine::ContentSource InstalledContent(Engine::TypeRegistry types, const std::string& root) {
    // Two steps up from the executable: /x/build/bin/game gives /x/build. A root of "demo" then
    // means /x/build/demo and /x/build/generated/demo.
    const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    if (root.empty()) {
        return {build / "content", build / "generated", std::move(types)};
    }
    return {build / root, build / "generated" / root, std::move(types)};
}

int RunApp(const AppDescription& app) {
    try {
        Play(app);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", app.name, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace Desktop
