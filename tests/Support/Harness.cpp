/*
 * Runs one app at a time inside a test. A launch builds the runtime from the fake devices, the
 * save and the kept content, and time then passes only through `Step`, which the waits and scene
 * loads use too. Quitting drops the runtime and closes the save, whose file stays in the player
 * folder for the next launch.
 */
#include "Support/Harness.h"

#include "Desktop/DesktopApp.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/GameTypes.h"
#include "Scripts/UI/SplashCanvasPresenter.h"

namespace Testing {
namespace {

int FramesIn(float seconds) {
    // Rounds to whole frames: 0.5 seconds is 30, and the default limit of 30 seconds is 1800.
    return Engine::RoundToInt(seconds * 60);
}

} // namespace

void Harness::Launch(Engine::ContentSource content) {
    _content = std::move(content);
    _runtime.emplace(Devices(), _content);
}

void Harness::LaunchGame() {
    LaunchGame(Desktop::InstalledContent(Duskar::GameTypes()));
}

void Harness::LaunchGame(Engine::ContentSource content) {
    Quit();
    Launch(std::move(content));
    App().LoadFirstScene("Initializer");
}

void Harness::StartGame() {
    LaunchGame();
    const auto splash = Engine::FindComponent<Duskar::UI::SplashCanvasPresenter>();
    StepUntil([&] { return !splash->IsLive(); });
}

void Harness::Quit() {
    // The runtime goes first, because it was launched with this store among its devices.
    _runtime.reset();
    _save.reset();
}

void Harness::Relaunch() {
    Quit();
    Launch(_content);
}

void Harness::Step(int frames, Engine::Duration frameTime) {
    for (int frame = 0; frame < frames; ++frame) {
        // The wall clock moves first, so the frame already sees the time at its end.
        _wallClock.now += frameTime;
        App().Step(frameTime);
    }
}

void Harness::StepSeconds(float seconds) {
    Step(FramesIn(seconds));
}

int Harness::StepUntil(const std::function<bool()>& condition, float limitSeconds) {
    int frames = 0;
    for (; !condition(); ++frames) {
        // The condition is asked before the limit, so one that already holds returns 0 without a
        // step, and one met by the last allowed frame still counts.
        if (frames >= FramesIn(limitSeconds)) {
            throw std::runtime_error("what the test waited for did not happen");
        }
        Step();
    }
    return frames;
}

void Harness::LoadScene(const std::string& name, bool additive) {
    const Engine::Task<> load =
        Engine::Scenes::Load(name, additive ? Engine::LoadMode::Additive : Engine::LoadMode::Single);
    StepUntil([&] { return load.IsDone(); });
    load.Result();
}

void Harness::Post(const Engine::InputEvent& event) {
    App().Input().Post(event);
}

void Harness::Tap(Engine::InputControl key) {
    // No step comes between the two, so press and release reach the same frame.
    Post(Engine::ControlChanged{key, true});
    Post(Engine::ControlChanged{key, false});
}

void Harness::Tap(const Engine::Vec2& point) {
    Post(Engine::PointerMoved{point});
    Tap(Engine::InputControl::Press);
}

Engine::Device Harness::Devices() {
    return {_log, Save(), _wallClock, _random, *_shellInUse, _audio, _haptics, _telemetry, _telemetry, _notifications};
}

Engine::PreferencesStore& Harness::Save() {
    // Opened on first use and again after `Quit`, on the same file.
    if (!_save) {
        _save.emplace(_playerFolder.Path() / "preferences.db", _log);
    }
    return *_save;
}

} // namespace Testing
