#pragma once

#include "Engine/Device/AppShell.h"

#include <memory>

struct SDL_Window;

namespace Engine {
class Runtime;
}

namespace Desktop {

class DebugPanel;

/// The app's window, with an OpenGL ES 3 context that is current for as long as it exists. A process has one at a time.
class Window final : public Engine::AppShell {
public:
    /// Throws, saying in one line what is missing, when there is no display or no OpenGL ES 3.
    Window(const std::string& title, std::string version);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetTargetFrameRate(int framesPerSecond) override { _targetFrameRate = framesPerSecond; }
    void SetKeepsScreenAwake(bool keepsAwake) override;
    void SetRunsInBackground(bool runs) override { _runsInBackground = runs; }
    std::string Version() const override { return _version; }
    Engine::Vec2 ScreenSize() const override { return _pixels; }

    /// Hands what the player has done to the launch. While the app should be paused, it sleeps until something happens.
    void PumpEvents(Engine::Runtime& runtime);
    /// It is minimised, or closing, or in the background and not meant to run there.
    bool ShouldPause() const { return _isHidden || _isClosing || (!_hasFocus && !_runsInBackground); }
    bool IsClosing() const { return _isClosing; }
    int TargetFrameRate() const { return _targetFrameRate; }

    /// The window's size in the points in which the pointer is reported.
    Engine::Vec2 PointSize() const { return _points; }
    /// Hears the pointer and the keys first, and keeps from the launch what it takes. None by default.
    void SetDebugPanel(DebugPanel* panel) { _debugPanel = panel; }

    /// Shows what has been drawn.
    void Present();

private:
    class Video;

    void HearWindowEvent(int kind);
    void Measure();

    std::unique_ptr<Video> _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::string _version;
    DebugPanel* _debugPanel = nullptr;
    /// On a dense screen there are more pixels than the points in which the pointer is reported.
    Engine::Vec2 _pixels;
    Engine::Vec2 _points;
    int _targetFrameRate = 60;
    bool _runsInBackground = true;
    bool _hasFocus = true;
    bool _isHidden = false;
    bool _isClosing = false;
};

} // namespace Desktop
