#pragma once

#include "Engine/Math/Vectors.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;
struct ImDrawData;
struct ImGuiContext;

namespace Desktop {

/// The testers' panel: every field and button of the engine's debug options, under their categories. F1, or three
/// taps in the top left corner within a second and a half, opens and closes it. While it is open it takes all the
/// pointer's and the keys' input, so the game sees none of it, and the buttons run on the main thread before the frame
/// steps.
///
/// It lays out and hears input without a GPU; drawing what it lists is the renderer's work.
class DebugPanel {
public:
    /// Where a member was laid out in the last frame, in points from the top left of the window.
    struct Row {
        std::string category;
        std::string name;
        Engine::Vec2 center;
    };

    DebugPanel();
    ~DebugPanel();
    DebugPanel(const DebugPanel&) = delete;
    DebugPanel& operator=(const DebugPanel&) = delete;

    bool IsOpen() const { return _isOpen; }
    void SetOpen(bool open);
    /// True when the event is the panel's, and the game must not hear it.
    bool Hear(const SDL_Event& event, std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());
    /// Lays out this frame in a window of that many points and pixels, and presses what was clicked. Nothing while
    /// closed.
    void Frame(const Engine::Vec2& points, const Engine::Vec2& pixels, float seconds);
    /// What the last frame drew, or none when the panel is closed.
    ImDrawData* DrawData() const;
    const std::vector<Row>& Rows() const { return _rows; }

    /// The font's picture, in RGBA, for the renderer to upload once.
    struct FontPicture {
        const unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
    };
    FontPicture Font() const;

    /// The corner that takes the taps, in points.
    static constexpr float CornerSide = 80;

private:
    void HearTap(const Engine::Vec2& at, std::chrono::steady_clock::time_point now);

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> _context;
    bool _isOpen = false;
    bool _hasFrame = false;
    bool _pressUnseen = false;
    bool _releasePending = false;
    int _taps = 0;
    std::chrono::steady_clock::time_point _firstTap;
    std::vector<Row> _rows;
};

} // namespace Desktop
