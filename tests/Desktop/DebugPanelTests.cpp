/*
 * Feeds a DebugPanel hand-built SDL events and reads back what Hear answers, which is whether the
 * panel took the event for itself. The toggling tests pass their own times along with the taps, so
 * quick and slow taps need no sleeping. The listing test works by frames instead: Frame lays the
 * panel out, and Rows and DrawData are read after it. The options it sets live outside the panel,
 * so that test also has to take them back.
 */
#include "Desktop/DebugPanel.h"
#include "Engine/Core/DebugOptions.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Desktop::DebugPanel;
using Engine::DebugMember;
using Engine::Vec2;
using testing::ElementsAre;
using Clock = std::chrono::steady_clock;

// Everything but the type and the scancode stays zero, so the key carries no modifier and is no
// repeat.
SDL_Event Key(SDL_Scancode scancode, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = scancode;
    return event;
}

SDL_Event Button(const Vec2& at, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(at.x);
    event.button.y = static_cast<int>(at.y);
    return event;
}

SDL_Event Motion(const Vec2& at) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<int>(at.x);
    event.motion.y = static_cast<int>(at.y);
    return event;
}

/// A press and a release, and whether the panel took each.
std::pair<bool, bool> Tap(DebugPanel& panel, const Vec2& at, Clock::time_point when) {
    // Braces evaluate from left to right, so the press is heard before the release; the arguments
    // of an ordinary call would have no such order.
    return {panel.Hear(Button(at, true), when), panel.Hear(Button(at, false), when)};
}

TEST(DebugPanel, F1OpensAndClosesItAndWhileOpenItTakesAllThePointerAndKeys) {
    DebugPanel panel;
    const Vec2 middle{270, 480};
    EXPECT_FALSE(panel.Hear(Motion(middle)));
    EXPECT_EQ(Tap(panel, middle, Clock::now()), std::pair(false, false));
    EXPECT_FALSE(panel.Hear(Key(SDL_SCANCODE_W, true)));

    EXPECT_TRUE(panel.Hear(Key(SDL_SCANCODE_F1, true)));
    // The release of F1 is taken too, and does not toggle the panel back.
    EXPECT_TRUE(panel.Hear(Key(SDL_SCANCODE_F1, false)));
    ASSERT_TRUE(panel.IsOpen());
    EXPECT_TRUE(panel.Hear(Motion(middle)));
    EXPECT_EQ(Tap(panel, middle, Clock::now()), std::pair(true, true));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    EXPECT_TRUE(panel.Hear(wheel));
    for (const SDL_Scancode key : {SDL_SCANCODE_W, SDL_SCANCODE_SPACE, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_LEFT}) {
        EXPECT_TRUE(panel.Hear(Key(key, true))) << key;
        EXPECT_TRUE(panel.Hear(Key(key, false))) << key;
    }

    panel.Hear(Key(SDL_SCANCODE_F1, true));
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_FALSE(panel.Hear(Motion(middle)));
}

TEST(DebugPanel, ThreeQuickTapsInTheTopLeftCornerToggleItAndOnlyTheThirdIsItsOwn) {
    const Vec2 corner{20, 30};
    const Vec2 elsewhere{300, 30};
    const auto start = Clock::now();
    const auto tapsAt = [&](DebugPanel& panel, const std::vector<std::pair<Vec2, Clock::duration>>& taps) {
        std::vector<bool> taken;
        for (const auto& [at, after] : taps) {
            // Kept is the answer to the press alone; the release follows at the same moment.
            taken.push_back(Tap(panel, at, start + after).first);
        }
        return taken;
    };

    DebugPanel panel;
    // The first two taps go on to the game, as nothing yet tells them from ordinary ones.
    EXPECT_THAT(tapsAt(panel, {{corner, 0ms}, {corner, 300ms}, {corner, 600ms}}), ElementsAre(false, false, true));
    EXPECT_TRUE(panel.IsOpen());
    // An open panel takes all three taps, and the third still closes it.
    EXPECT_THAT(tapsAt(panel, {{corner, 1s}, {corner, 1200ms}, {corner, 1400ms}}), ElementsAre(true, true, true));
    EXPECT_FALSE(panel.IsOpen());

    // Too slow, or broken by a tap elsewhere.
    EXPECT_THAT(tapsAt(panel, {{corner, 3s}, {corner, 4s}, {corner, 5s}}), ElementsAre(false, false, false));
    // Three of these taps hit the corner within 300 ms, so they would open the panel if the one
    // elsewhere did not break the run.
    EXPECT_THAT(tapsAt(panel, {{corner, 9s}, {elsewhere, 9100ms}, {corner, 9200ms}, {corner, 9300ms}}),
                ElementsAre(false, false, false, false));
    EXPECT_FALSE(panel.IsOpen());
}

TEST(DebugPanel, ListsTheOptionsByCategoryAndAClickPressesAButton) {
    int presses = 0;
    double count = 3;
    // The callbacks hold references to the locals above, so the options must be emptied before
    // this test returns.
    Engine::DebugOptions::Set({
        {.category = "B",
         .name = "Count",
         .kind = DebugMember::Kind::Int,
         .get = [&] { return count; },
         .set = [&](double value) { count = value; }},
        {.category = "A", .name = "Go", .kind = DebugMember::Kind::Button, .press = [&] { ++presses; }},
        {.category = "B", .name = "Reset", .kind = DebugMember::Kind::Button, .press = [&] { count = 0; }},
    });
    DebugPanel panel;
    const Vec2 window{540, 960};
    panel.Frame(window, window, 1 / 60.0f);
    EXPECT_EQ(panel.DrawData(), nullptr);

    panel.SetOpen(true);
    panel.Frame(window, window, 1 / 60.0f);
    std::vector<std::string> rows;
    for (const DebugPanel::Row& row : panel.Rows()) {
        rows.push_back(row.category + "/" + row.name);
    }
    // Categories come in the order they are first met, not by the alphabet, and Reset joins B
    // although A was registered in between.
    EXPECT_THAT(rows, ElementsAre("B/Count", "B/Reset", "A/Go"));
    EXPECT_NE(panel.DrawData(), nullptr);

    // The centre of a row is known once a frame has laid it out.
    const Vec2 go = panel.Rows().at(2).center;
    panel.Hear(Motion(go));
    panel.Frame(window, window, 1 / 60.0f);
    // Press and release between two frames still count as a click.
    Tap(panel, go, Clock::now());
    // The extra frames give a queued press and release time to play out, and would show a click
    // that counted twice.
    for (int frame = 0; frame < 3; ++frame) {
        panel.Frame(window, window, 1 / 60.0f);
    }
    EXPECT_EQ(presses, 1);
    // Still 3, so the click did not reach Reset as well.
    EXPECT_EQ(count, 3);
    Engine::DebugOptions::Set({});
}

} // namespace
} // namespace Testing
