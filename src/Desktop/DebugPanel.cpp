/*
 * Turns SDL events into input for an ImGui context of its own and lays out the debug options from
 * that input. Hear stores keys, text and pointer in ImGui's IO state; the next Frame reads them,
 * builds the window and runs whatever was clicked; DrawData then hands the finished geometry to
 * the renderer. _isOpen gates this path, and _hasFrame keeps geometry from being handed out before
 * a layout has finished since the panel opened. ImGui works on one global current context, so the
 * methods that call it select this panel's context first.
 */
#include "Desktop/DebugPanel.h"

#include "Engine/Core/DebugOptions.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <utility>

namespace Desktop {

using Engine::DebugMember;
using Engine::Vec2;

namespace {

// Measured from the first tap of a series, not from one tap to the next.
constexpr auto TapWindow = std::chrono::milliseconds(1500);

/// The keys that editing a number needs, by their place.
constexpr std::pair<ImGuiKey_, SDL_Scancode> Keys[] = {
    {ImGuiKey_Tab, SDL_SCANCODE_TAB},
    {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
    {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},
    {ImGuiKey_UpArrow, SDL_SCANCODE_UP},
    {ImGuiKey_DownArrow, SDL_SCANCODE_DOWN},
    {ImGuiKey_Home, SDL_SCANCODE_HOME},
    {ImGuiKey_End, SDL_SCANCODE_END},
    {ImGuiKey_Delete, SDL_SCANCODE_DELETE},
    {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
    {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
    {ImGuiKey_KeyPadEnter, SDL_SCANCODE_KP_ENTER},
    {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},
    {ImGuiKey_A, SDL_SCANCODE_A},
    {ImGuiKey_C, SDL_SCANCODE_C},
    {ImGuiKey_V, SDL_SCANCODE_V},
    {ImGuiKey_X, SDL_SCANCODE_X},
};

/// A member's input; its label is hidden behind "##" so that the name shown beside it reads as it stands.
void ShowMember(const DebugMember& member) {
    // ImGui tells widgets apart by their label, so the category is part of the id: two members
    // called "Speed" under different categories stay separate inputs.
    const std::string id = "##" + member.category + "/" + member.name;
    // A button carries its name on its own face, so it takes the full width and skips the name
    // column below. The press runs right here, in the middle of the layout.
    if (member.kind == DebugMember::Kind::Button) {
        if (ImGui::Button((member.name + id).c_str(), ImVec2(-1, 0))) {
            member.press();
        }
        return;
    }
    ImGui::TextUnformatted(member.name.c_str());
    // The name takes the left 40% of the row, and the width of -1 stretches the input to the right
    // edge. In a row 500 wide the input starts at 200.
    ImGui::SameLine(ImGui::GetContentRegionAvail().x * 0.4f);
    ImGui::SetNextItemWidth(-1);
    switch (member.kind) {
    case DebugMember::Kind::Int: {
        // ImGui edits a local copy, and the member is written only when ImGui reports a change, so
        // merely showing a value never sets it.
        int value = static_cast<int>(member.get());
        if (ImGui::InputInt(id.c_str(), &value)) {
            member.set(value);
        }
        break;
    }
    case DebugMember::Kind::Float: {
        auto value = static_cast<float>(member.get());
        if (ImGui::InputFloat(id.c_str(), &value, 1, 10, "%g")) {
            member.set(value);
        }
        break;
    }
    case DebugMember::Kind::Choice: {
        const auto current = static_cast<std::size_t>(member.get());
        // An index beyond the list, or one whose name is empty, is shown as its number. With the
        // choices "Low", "" and "High", 2 reads "High", 1 reads "1" and 5 reads "5".
        const std::string shown = current < member.choices.size() && !member.choices[current].empty()
                                      ? member.choices[current]
                                      : std::to_string(current);
        if (ImGui::BeginCombo(id.c_str(), shown.c_str())) {
            for (std::size_t value = 0; value < member.choices.size(); ++value) {
                // Unnamed values can't be picked, but they keep their place: in that example
                // choosing "High" still sets 2.
                if (!member.choices[value].empty() &&
                    ImGui::Selectable(member.choices[value].c_str(), value == current)) {
                    member.set(static_cast<double>(value));
                }
            }
            ImGui::EndCombo();
        }
        break;
    }
    case DebugMember::Kind::Button:
        break;
    }
}

} // namespace

DebugPanel::DebugPanel()
    : _context(ImGui::CreateContext(), [](ImGuiContext* context) { ImGui::DestroyContext(context); }) {
    // CreateContext makes the new context current only when there was none, so it is selected
    // explicitly before its settings are touched.
    ImGui::SetCurrentContext(_context.get());
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of it is kept between launches.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // A promise to ImGui that the renderer honours each draw command's vertex offset; a renderer
    // without it would draw large lists with the wrong vertices.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    ImFontConfig config;
    config.SizePixels = 16;
    io.Fonts->AddFontDefault(&config);
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Called for its side effect: it builds the font atlas, which NewFrame requires. The results
    // are dropped here, and Font asks for them again.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    for (const auto& [key, scancode] : Keys) {
        // Makes SDL's scancodes the indices into KeysDown, which is how Hear fills that array. The
        // two must keep the same numbering.
        io.KeyMap[key] = scancode;
    }
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScaleAllSizes(1.25f);
}

DebugPanel::~DebugPanel() = default;

void DebugPanel::SetOpen(bool open) {
    if (open != _isOpen) {
        _isOpen = open;
        // What was laid out before belongs to the earlier opening; until Frame runs again,
        // DrawData gives null and Rows is empty.
        _hasFrame = false;
        _rows.clear();
        // Typing goes to its inputs only while it is open.
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
            // Text input belongs to SDL's video subsystem, so a panel used without a window skips
            // it.
            open ? SDL_StartTextInput() : SDL_StopTextInput();
        }
    }
}

bool DebugPanel::Hear(const SDL_Event& event, std::chrono::steady_clock::time_point now) {
    ImGui::SetCurrentContext(_context.get());
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = event.type == SDL_KEYDOWN;
        if (event.key.keysym.scancode == SDL_SCANCODE_F1) {
            // Holding F1 sends repeated key-down events, which would flip the panel back and
            // forth. Repeats and the release are still claimed, even when the panel is closed.
            if (down && event.key.repeat == 0) {
                SetOpen(!_isOpen);
            }
            return true;
        }
        if (!_isOpen) {
            return false;
        }
        const auto mods = static_cast<unsigned>(event.key.keysym.mod);
        io.KeyCtrl = (mods & KMOD_CTRL) != 0;
        io.KeyShift = (mods & KMOD_SHIFT) != 0;
        // Scancodes beyond ImGui's array are not stored, yet the event still counts as the
        // panel's.
        if (const auto scancode = static_cast<std::size_t>(event.key.keysym.scancode);
            scancode < std::size(io.KeysDown)) {
            io.KeysDown[scancode] = down;
        }
        return true;
    }
    case SDL_TEXTINPUT:
        if (_isOpen) {
            // Characters come from here, while the key events above only drive editing and
            // shortcuts.
            io.AddInputCharactersUTF8(event.text.text);
        }
        return _isOpen;
    case SDL_MOUSEMOTION:
        if (_isOpen) {
            io.MousePos = ImVec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        }
        return _isOpen;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const Vec2 at(event.button.x, event.button.y);
        // HearTap may toggle the panel, so the state from before the tap decides whose event this
        // is.
        const bool wasOpen = _isOpen;
        if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
            HearTap(at, now);
        }
        if (!wasOpen) {
            // The tap that opens it is its own; the two before it were the game's.
            return _isOpen;
        }
        if (event.button.button == SDL_BUTTON_LEFT) {
            // The position is set with the button too, so a tap without a preceding motion event
            // lands where it was made.
            io.MousePos = ImVec2(at.x, at.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                io.MouseDown[0] = true;
                // When press and release both arrive before one Frame, the button stays down for
                // that Frame and goes up after it. ImGui sees the press in one frame and the
                // release in the next, which makes a click.
                _pressUnseen = true;
            } else if (_pressUnseen) {
                // A frame must see the press before the release, or the click is lost.
                _releasePending = true;
            } else {
                io.MouseDown[0] = false;
            }
        }
        return true;
    }
    case SDL_MOUSEWHEEL:
        if (_isOpen) {
            io.MouseWheel += event.wheel.preciseY;
        }
        return _isOpen;
    default:
        return false;
    }
}

void DebugPanel::HearTap(const Vec2& at, std::chrono::steady_clock::time_point now) {
    // The edges count: a tap at (80, 80) is in the corner, while one at (81, 10) is outside and
    // ends the series.
    if (at.x > CornerSide || at.y > CornerSide) {
        _taps = 0;
        return;
    }
    // A late tap starts a new series instead of being dropped. Taps at 0, 1000 and 1400 ms toggle
    // the panel; with taps at 0, 800 and 1600 ms the third becomes the first of a new series.
    if (_taps == 0 || now - _firstTap > TapWindow) {
        _taps = 0;
        _firstTap = now;
    }
    if (++_taps == 3) {
        _taps = 0;
        SetOpen(!_isOpen);
    }
}

void DebugPanel::Frame(const Vec2& points, const Vec2& pixels, float seconds) {
    if (!_isOpen) {
        return;
    }
    ImGui::SetCurrentContext(_context.get());
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(points.x, points.y);
    // Pixels per point: 800 points across 1600 pixels give 2. Neither side of points may be zero,
    // since both are divisors.
    io.DisplayFramebufferScale = ImVec2(pixels.x / points.x, pixels.y / points.y);
    // ImGui demands a time step above zero, so a step of 0 becomes 0.0001 seconds.
    io.DeltaTime = std::max(seconds, 1e-4f);

    ImGui::NewFrame();
    _rows.clear();
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
    // A height of 0 fits the window to its content, and the constraint below caps it. In a window
    // of 800 by 600 points the panel is 784 wide and at most 584 high.
    ImGui::SetNextWindowSize(ImVec2(points.x - 16, 0), ImGuiCond_Always);
    ImGui::SetNextWindowSizeConstraints(ImVec2(0, 0), ImVec2(points.x - 16, points.y - 16));
    bool open = true;
    if (ImGui::Begin("Debug options", &open, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse)) {
        const auto categories = Engine::DebugOptions::Categories();
        if (categories.empty()) {
            ImGui::TextUnformatted("This program has no debug options.");
        }
        for (const auto& category : categories) {
            if (!ImGui::CollapsingHeader(category.name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
                continue;
            }
            for (const DebugMember* member : category.members) {
                ShowMember(*member);
                // Read straight after ShowMember, because ImGui reports the rectangle of the last
                // item submitted. Members under a collapsed header get no row.
                const ImVec2 min = ImGui::GetItemRectMin();
                const ImVec2 max = ImGui::GetItemRectMax();
                _rows.push_back({category.name, member->name, Vec2((min.x + max.x) / 2, (min.y + max.y) / 2)});
            }
        }
    }
    // End must follow Begin even when Begin returned false.
    ImGui::End();
    ImGui::Render();
    _hasFrame = true;
    _pressUnseen = false;
    // Render has finished with the press by now, so a release held back by Hear can take effect
    // for the next frame.
    if (std::exchange(_releasePending, false)) {
        io.MouseDown[0] = false;
    }
    // The close box only clears the local flag. Closing waits until here, so that the ImGui frame
    // is complete and SetOpen can drop its rows and its _hasFrame mark.
    if (!open) {
        SetOpen(false);
    }
}

ImDrawData* DebugPanel::DrawData() const {
    if (!_isOpen || !_hasFrame) {
        return nullptr;
    }
    // The geometry belongs to the context and holds until the next NewFrame, so it must be drawn
    // before Frame runs again.
    ImGui::SetCurrentContext(_context.get());
    return ImGui::GetDrawData();
}

DebugPanel::FontPicture DebugPanel::Font() const {
    ImGui::SetCurrentContext(_context.get());
    FontPicture picture;
    // The pixels stay the property of the context's font atlas, so the picture must not be freed
    // or used after the panel is gone. The cast is there because ImGui's out parameter is not
    // const.
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(const_cast<unsigned char**>(&picture.pixels), &picture.width,
                                             &picture.height);
    return picture;
}

} // namespace Desktop
