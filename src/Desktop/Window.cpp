#include "Desktop/Window.h"

#include "Desktop/DebugPanel.h"
#include "Desktop/HushedErrorStream.h"
#include "Engine/Core/Format.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Runtime.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

namespace Desktop {

using Engine::InputControl;
using Engine::Vec2;

namespace {

constexpr Vec2 UsualSize{540, 960};
constexpr int SmallestSide = 160;

/// Software GL draws on a thread for each core unless told otherwise. The frame's own thread then has to share a core
/// with one of them, and every picture waits for whichever was held up: one core is left for the frame and one for
/// sound and the system. A setting of the player's own is kept.
void LeaveCoresToTheGame() {
    if (const unsigned cores = std::thread::hardware_concurrency(); cores > 3) {
        setenv("LP_NUM_THREADS", std::to_string(cores - 2).c_str(), 0);
    }
}

/// By place rather than by letter, so that WASD is the same four keys in every layout.
constexpr std::pair<SDL_Scancode, InputControl> Keys[] = {
    {SDL_SCANCODE_ESCAPE, InputControl::Escape},
    {SDL_SCANCODE_SPACE, InputControl::Space},
    {SDL_SCANCODE_W, InputControl::W},
    {SDL_SCANCODE_A, InputControl::A},
    {SDL_SCANCODE_S, InputControl::S},
    {SDL_SCANCODE_D, InputControl::D},
    {SDL_SCANCODE_UP, InputControl::UpArrow},
    {SDL_SCANCODE_DOWN, InputControl::DownArrow},
    {SDL_SCANCODE_LEFT, InputControl::LeftArrow},
    {SDL_SCANCODE_RIGHT, InputControl::RightArrow},
};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(Engine::Format("{} ({})", what, SDL_GetError()));
}

bool IsOffscreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

/// The usual size, or as much of its shape as the screen has room for.
glm::ivec2 FirstSize() {
    constexpr float RoomForTitleBar = 48;
    SDL_Rect screen{};
    if (IsOffscreen() || SDL_GetDisplayUsableBounds(0, &screen) != 0) {
        return UsualSize;
    }
    const Vec2 fit = (Vec2(screen.w, screen.h) - Vec2(0, RoomForTitleBar)) / UsualSize;
    return glm::max(glm::ivec2(UsualSize * std::min({fit.x, fit.y, 1.0f})), SmallestSide);
}

} // namespace

/// SDL's video, for as long as the window needs it.
class Window::Video {
public:
    Video() {
        constexpr std::string_view NoDisplay =
            "there is no display to open a window on; start it from a desktop, or set DISPLAY";
        // Without a driver GLX ends the process with an X error, where EGL reports a failure.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        LeaveCoresToTheGame();
        const HushedErrorStream hushed;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Fail(NoDisplay);
        }
        // Left to itself, SDL would go on where nobody can see it.
        if (IsOffscreen() && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error(std::string(NoDisplay));
        }
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

Window::Window(const std::string& title, std::string version)
    : _video(std::make_unique<Video>()), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext),
      _version(std::move(version)) {
    constexpr std::string_view NoGl =
        "OpenGL ES 3 is missing; install a graphics driver, or Mesa for drawing in software";
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const HushedErrorStream hushed;
    const glm::ivec2 size = FirstSize();
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) {
        _context.reset(SDL_GL_CreateContext(_window.get()));
    }
    if (!_context) {
        Fail(NoGl);
    }
    SDL_SetWindowMinimumSize(_window.get(), SmallestSide, SmallestSide);
    SDL_GL_SetSwapInterval(1);
    // Keys are controls here, and never text for an input method.
    SDL_StopTextInput();
    Measure();
}

Window::~Window() = default;

void Window::SetKeepsScreenAwake(bool keepsAwake) {
    keepsAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::PumpEvents(Engine::Runtime& runtime) {
    Engine::InputSystem& input = runtime.Input();
    const auto moveTo = [&](int x, int y) {
        const Vec2 fromTopLeft = (Vec2(x, y) + 0.5f) * _pixels / _points;
        input.Post(Engine::PointerMoved{{fromTopLeft.x, _pixels.y - fromTopLeft.y}});
    };

    SDL_Event event;
    for (int has = ShouldPause() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event); has != 0;
         has = SDL_PollEvent(&event)) {
        if (_debugPanel != nullptr) {
            const bool wasOpen = _debugPanel->IsOpen();
            const bool taken = _debugPanel->Hear(event);
            if (!wasOpen && _debugPanel->IsOpen()) {
                // What is held now would stay held in the game until the panel closes.
                input.ReleaseAll();
            }
            if (taken) {
                continue;
            }
        }
        switch (event.type) {
        case SDL_QUIT:
            _isClosing = true;
            break;
        case SDL_WINDOWEVENT:
            HearWindowEvent(event.window.event);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The releases of what is held now go to another window.
                input.ReleaseAll();
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            for (const auto& [scancode, control] : Keys) {
                if (scancode == event.key.keysym.scancode && event.key.repeat == 0) {
                    input.Post(Engine::ControlChanged{control, event.type == SDL_KEYDOWN});
                }
            }
            break;
        // SDL reports the first finger as a mouse too.
        case SDL_MOUSEMOTION:
            moveTo(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                moveTo(event.button.x, event.button.y);
                input.Post(Engine::ControlChanged{InputControl::Press, event.type == SDL_MOUSEBUTTONDOWN});
            }
            break;
        case SDL_MOUSEWHEEL:
            input.Post(Engine::WheelTurned{event.wheel.preciseY});
            break;
        default:
            break;
        }
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

void Window::HearWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        _isHidden = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        _isHidden = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        _hasFocus = kind == SDL_WINDOWEVENT_FOCUS_GAINED;
        break;
    default:
        break;
    }
    Measure();
}

void Window::Measure() {
    glm::ivec2 pixels;
    glm::ivec2 points;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    _pixels = glm::max(pixels, 1);
    _points = glm::max(points, 1);
}

} // namespace Desktop
