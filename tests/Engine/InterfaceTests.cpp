/*
 * Tests layout, pointer input, painting and rich text. The Interface tests write a small scene as
 * JSON, load it, post input or change components, and step frames. They then compare the digits
 * typed into the Keypad, places on the screen or the rectangle covered by captured vertices.
 * Show() must come first, because lookups start from the keypad it finds. The last two tests need
 * no scene.
 */
#include "Engine/Core/Format.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UiPicture.h"
#include "Engine/UI/UiTween.h"
#include "Support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;

// Buttons reach these operations by name, so the names declared here must match those written in
// Key().
struct Keypad : Component {
    static void DeclareFields(Fields<Keypad>& fields) {
        fields.Operation("OnDigitClicked", &Keypad::OnDigitClicked)
            .Operation("OnClearClicked", &Keypad::OnClearClicked);
    }
    void OnDigitClicked(int digit) { typed += std::to_string(digit); }
    void OnClearClicked() { typed.clear(); }

    std::string typed;
};

/// At the harness's 540 by 960 a unit of the canvas is half a pixel, and its middle is at (270, 480).
class Interface : public EngineTest {
    TypeRegistry Types() override { return TypeRegistry().Add<Keypad>(); }

protected:
    static constexpr Vec2 Middle{270, 480};

    // `children` is pasted into the canvas's child list, so it holds whole JSON objects separated
    // by commas. `keypad` then points into the scene just loaded.
    void Show(const std::string& children) {
        Author("Font.json", R"({"$type": "Font", "file": "Lato-Black.ttf"})");
        Author("Scenes/Screen.json", R"({"$type": "Scene", "objects": [{"name": "Canvas",
            "components": {"RectTransform": {}, "Canvas": {}, "Keypad": {}}, "children": [)" +
                                         children + "]}]}");
        LoadScene("Screen");
        keypad = FindComponent<Keypad>();
    }

    /// A button of 200 by 200 that types its digit. `rect` and `more` each end with a comma unless they are empty.
    static std::string Key(int digit, const std::string& rect = "", const std::string& more = "") {
        // Doubled braces come out of Format as single ones. The digit serves as the object's name,
        // by which Get() finds it, and as the argument of the click.
        return Format(R"({{"name": "{0}", "components": {{{2} "RectTransform": {{{1} "sizeDelta": [200, 200]}},
            "Image": {{"catchesPointer": true}},
            "Button": {{"face": "@", "onClick": [{{"target": "@Canvas", "operation": "OnDigitClicked", "argument": {0}}}]}}}}}})",
                      digit, rect, more);
    }

    template <class T = RectTransform>
    T& Get(std::string_view path) {
        return keypad->GetObject().FindChild(path)->RequireComponent<T>();
    }
    Vec2 OnScreen(std::string_view path) { return Get(path).GetTransform().Position(); }

    std::string TypedByTapAt(const Vec2& point) {
        Tap(point);
        Step();
        return std::exchange(keypad->typed, "");
    }

    // Moves in five equal strides of a frame each between press and release. Resting frames let
    // the pointer stand still first, so nothing is flung; with zero it is let go straight out of
    // the movement.
    void Drag(const Vec2& from, const Vec2& to, int restingFrames) {
        Post(PointerMoved{from});
        Post(ControlChanged{InputControl::Press, true});
        for (int step = 1; step <= 5; ++step) {
            Post(PointerMoved{Lerp(from, to, static_cast<float>(step) / 5)});
            Step();
        }
        Step(restingFrames);
        Post(ControlChanged{InputControl::Press, false});
        Step();
    }

    /// What all that is painted covers, in pixels.
    Rect Painted() {
        UiPicture picture;
        picture.Capture();
        // Clip space runs from -1 to 1, so -1 becomes pixel 0 and 1 becomes 540 or 960. This holds
        // while the screen has the harness's size, and something must be painted, as at(0) throws
        // on an empty list.
        const auto pixelOf = [&](const UiPicture::Vertex& vertex) { return (Vec2(vertex.position) + 1.0f) * Middle; };
        Rect covered{pixelOf(picture.vertices.at(0)), pixelOf(picture.vertices.at(0))};
        for (const UiPicture::Vertex& vertex : picture.vertices) {
            covered = covered.Including(pixelOf(vertex));
        }
        return covered;
    }

    Handle<Keypad> keypad;
};

// The expected scale is the smaller of the window's ratios to 1080 by 1920. For 2000 by 480 these
// are 1.85 and 0.25, so a unit is a quarter of a pixel both ways and squares stay square.
TEST_F(Interface, AnchorsHoldAndNothingIsDistortedInAWindowOfAnyShape) {
    Show(Key(1, R"("anchors": [1, 1, 1, 1], "pivot": [1, 1], "anchoredPosition": [-20, -40],)"));
    for (const auto& [screen, scale] :
         {std::pair{Vec2(540, 960), 0.5f}, {Vec2(2000, 480), 0.25f}, {Vec2(270, 2000), 0.25f}}) {
        Shell().screenSize = screen;
        Step();
        EXPECT_THAT(OnScreen("1"), IsNear(screen - Vec2(20, 40) * scale));
        // The button reaches from 20 to 220 units left of the window's corner, so 215 is just
        // inside its left edge and 225 just outside.
        EXPECT_EQ(TypedByTapAt(screen - Vec2(215, 235) * scale), "1");
        EXPECT_EQ(TypedByTapAt(screen - Vec2(225, 235) * scale), "");
    }
}

TEST_F(Interface, MovingByTransformAndByAnchoredPositionAgreeAlsoInACopy) {
    Show(Key(1, R"("anchors": [0, 0, 0, 0],)") + "," + Key(2, R"("anchoredPosition": [100, 0],)"));
    Get("1").GetTransform().SetPosition({50, 30, 0});
    RectTransform& copy = Instantiate(Get("1"), &keypad->GetObject());
    Step();
    EXPECT_THAT(Get("1").AnchoredPosition(), IsNear(Vec2(100, 60)));
    EXPECT_THAT(copy.GetTransform().Position(), IsNear(Vec3(50, 30, 0)));

    copy.GetObject().SetParent(&Get("2").GetObject());
    copy.GetTransform().SetLocalPosition({0, 50, 0});
    UiTween::AnchoredPosition(Get("2"), {0, 200}, 0.1f);
    Step(6);
    // Button 2 ends 200 units above the middle, 100 pixels, and its new child sits 50 units
    // higher, another 25.
    EXPECT_THAT(copy.GetTransform().Position(), IsNear(Vec3(270, 480 + 125, 0)));
}

// All four buttons lie on one spot and the changes build on one another, so their order matters.
// Button 2 wins first because its sorting layer counts before button 1's sorting order.
TEST_F(Interface, APressGoesToTheForemostThatCatchesIt) {
    Show(Key(1, "", R"("Canvas": {"overridesSorting": true, "sortingOrder": 5}, "CanvasGroup": {},)") + "," +
         Key(2, "", R"("Canvas": {"overridesSorting": true, "sortingLayer": "UI"},)") + "," + Key(3) + "," + Key(4));
    EXPECT_EQ(TypedByTapAt(Middle), "2");
    Get("2").GetTransform().SetLocalScale(Vec3(0));
    EXPECT_EQ(TypedByTapAt(Middle), "1");
    // A group that is not interactable still swallows the press; what lies behind gets it once
    // blocksRaycasts is off too.
    Get<CanvasGroup>("1").interactable = false;
    EXPECT_EQ(TypedByTapAt(Middle), "");
    Get<CanvasGroup>("1").blocksRaycasts = false;
    EXPECT_EQ(TypedByTapAt(Middle), "4");
    Get<Button>("4").SetInteractable(false);
    EXPECT_EQ(TypedByTapAt(Middle), "");
    Get("4").GetObject().SetActive(false);
    EXPECT_EQ(TypedByTapAt(Middle), "3");
}

TEST_F(Interface, OnlyAPressThatBeginsAndEndsOnAButtonClicksIt) {
    Show(Key(1));
    // The button reaches 50 pixels from the middle, so the first drag ends outside it and the
    // second begins there.
    Drag(Middle, Middle + 200.0f, 0);
    Drag(Middle + 200.0f, Middle, 0);
    Post(ControlChanged{InputControl::Press, true});
    Step();
    EXPECT_NE(Get<Image>("1").stateTint, Colors::White);
    // Pausing drops the held press: the tint returns to white although no release was posted.
    App().SetPaused(true);
    App().SetPaused(false);
    Step();
    EXPECT_EQ(Get<Image>("1").stateTint, Colors::White);
    EXPECT_EQ(keypad->typed, "");

    // The record was not emptied before, so a lone 1 also shows that nothing earlier clicked.
    Drag(Middle, Middle + 30.0f, 0);
    EXPECT_EQ(keypad->typed, "1");
}

TEST_F(Interface, ABindingToNothingIsAFaultOfTheContent) {
    const auto bind = [&](const std::string& call) {
        // The returned function keeps its own copy of `call`, so it stays valid after `bind`
        // returns.
        return [this, call] {
            Show(R"({"name": "a", "components": {"Button": {"onClick": [{"target": "@Canvas", )" + call + "}]}}}");
        };
    };
    EXPECT_THAT(bind(R"("operation": "OnDigitClick")"),
                FailsWith("onClick[0]: no component of 'Canvas' has the operation 'OnDigitClick'"));
    EXPECT_THAT(bind(R"("operation": "OnDigitClicked")"), FailsWith("OnDigitClicked takes an argument"));
    EXPECT_THAT(bind(R"("operation": "OnClearClicked", "argument": 1)"), FailsWith("OnClearClicked takes no argument"));
}

TEST_F(Interface, ARowClosesUpAtOnceOverWhatIsHiddenOrDestroyed) {
    Show(
        R"({"name": "Row", "components": {"RectTransform": {}, "RowLayout": {"spacing": 40, "fitsLength": true}}, "children": [)" +
        Key(1) + "," + Key(2) + "," + Key(3, R"("pivot": [0, 0],)") + "," + Key(4) + "]}");
    EXPECT_EQ(Get("Row").Size().x, 920);
    Get("Row/2").GetObject().SetActive(false);
    Get("Row/4").GetObject().Destroy();
    Step();
    // Two buttons and a gap remain, 440 units about the middle. Button 1 spans -220 to -20, its
    // centre 60 pixels to the left; button 3 starts at 20 units and is measured at its lower left
    // corner.
    EXPECT_THAT(OnScreen("Row/1"), IsNear(Middle - Vec2(60, 0)));
    EXPECT_THAT(OnScreen("Row/3"), IsNear(Middle + Vec2(10, -50)));
}

TEST_F(Interface, AGridScrollsWithinItsClipByDragFlingAndWheelWithoutClicking) {
    std::string keys = Key(0);
    for (int digit = 1; digit <= 9; ++digit) {
        keys += "," + Key(digit);
    }
    Show(
        R"({"name": "Port", "components": {"RectTransform": {"sizeDelta": [400, 400]}, "ClipRect": {}, "ScrollView": {"content": "@Grid"}},
        "children": [{"name": "Grid", "components": {"RectTransform": {"anchors": [0, 1, 1, 1], "pivot": [0.5, 1]},
        "GridLayout": {"cellSize": [200, 200], "fitsHeight": true}}, "children": [)" +
        keys + "]}]}");
    // The port shows two columns and two rows of 100 pixels each, out of five rows. This point is
    // in the upper right cell, which holds 1 until the grid scrolls.
    const Vec2 topRight = Middle + 50.0f;
    EXPECT_EQ(TypedByTapAt(topRight), "1");
    EXPECT_EQ(TypedByTapAt(Middle - Vec2(50, 150)), "");

    // The grid follows the pointer by 100 pixels, or 200 units, so button 2 is under it at both
    // press and release. Still no digit may be typed, because the press became a drag.
    Drag(Middle - 50.0f, Middle + Vec2(-50, 50), 30);
    StepSeconds(2);
    EXPECT_EQ(keypad->typed, "");
    EXPECT_NEAR(Get("Port/Grid").AnchoredPosition().y, 200, 1);
    EXPECT_EQ(TypedByTapAt(topRight), "3");

    // Let go while moving, the grid runs on past 400 and stops at 600, its height of 1000 units
    // less the 400 shown.
    Drag(Middle - 50.0f, Middle + Vec2(-50, 50), 0);
    StepSeconds(2);
    EXPECT_THAT(Get("Port/Grid").AnchoredPosition(), IsNear(Vec2(0, 600)));

    Post(WheelTurned{10});
    StepSeconds(2);
    EXPECT_THAT(Get("Port/Grid").AnchoredPosition(), IsNear(Vec2(0, 0)));
    Get<ScrollView>("Port").SetEnabled(false);
    Drag(Middle - 50.0f, Middle + Vec2(-50, 50), 0);
    EXPECT_THAT(Get("Port/Grid").AnchoredPosition(), IsNear(Vec2(0, 0)));
}

TEST_F(Interface, FillsAndSlidersShowTheirShareAndSurviveNotANumber) {
    Show(
        R"({"name": "Bar", "components": {"RectTransform": {"sizeDelta": [400, 40]}, "Slider": {"fill": "@Fill", "value": 0.5}},
        "children": [{"name": "Fill", "components": {"RectTransform": {"anchors": [0, 0, 1, 1]}, "Image": {"fillAmount": 0.5}}}]})");
    // The bar starts 100 pixels left of the middle. The slider makes Fill 100 pixels wide and the
    // image paints half of that, ending at -50.
    EXPECT_THAT(Painted().max, IsNear(Middle + Vec2(-50, 10)));
    // A value of 7 counts as full, so three quarters of 200 pixels end at -100 + 150 = 50.
    Get<Slider>("Bar").SetValue(7);
    UiTween::Fill(Get<Image>("Bar/Fill"), 0.75f, 0.1f);
    Step(6);
    EXPECT_THAT(Painted().max, IsNear(Middle + Vec2(50, 10)));
    Get<Slider>("Bar").SetValue(NAN);
    Step();
    EXPECT_EQ(Get("Bar/Fill").Size().x, 0);
}

TEST_F(Interface, TextWrapsAndThenShrinksToStayInItsRectangle) {
    Show(R"({"name": "Text", "components": {"RectTransform": {"sizeDelta": [400, 200]},
                                            "Label": {"font": "Font", "size": 40, "wraps": true, "text": "Moon"}}})");
    const float lineHeight = Painted().Size().y;
    // A glyph's picture reaches a little beyond its letter.
    const Rect room = Rect{Middle - Vec2(100, 50), Middle + Vec2(100, 50)}.Grown(8);
    const std::string sentence = "The moon is rising over the <color=red>forest</color>. ";
    // One sentence has to wrap, six have to shrink as well, and the last text has a long word with
    // no space to break at.
    for (const std::string& text : {sentence, sentence + sentence + sentence + sentence + sentence + sentence,
                                    "\n\nMoon" + std::string(40, 'o') + "\nx"}) {
        Get<Label>("Text").text = text;
        EXPECT_EQ(Painted().Intersection(room), Painted()) << text;
    }
    Get<Label>("Text").text = sentence;
    EXPECT_GT(Painted().Size().y, 1.8f * lineHeight);
}

// A square may join an earlier batch of its sprite unless something painted since then covers its
// place.
TEST(InterfacePicture, LikeGraphicsDrawTogetherUnlessOneBetweenCoversThem) {
    const Sprite a;
    const Sprite b;
    // Unit squares in clip space at whole-number places; corners behind the eye cover everything.
    struct Painted {
        const Sprite* sprite;
        Vec2 at;
        float w = 1;
    };
    struct Case {
        std::vector<Painted> painted;
        /// The sprite of each batch in order, by the index of its first square.
        std::vector<std::size_t> batches;
    };
    const std::vector<Case> cases{
        // Bars in a row: all backs, then all fills.
        {{{&a, {0, 0}}, {&b, {0, 0}}, {&a, {2, 0}}, {&b, {2, 0}}, {&a, {4, 0}}, {&b, {4, 0}}}, {0, 1}},
        // The second back overlaps the first fill, which must stay under it.
        {{{&a, {0, 0}}, {&b, {0, 0}}, {&a, {0.5f, 0}}}, {0, 1, 2}},
        // Squares that only touch share no pixel.
        {{{&a, {0, 0}}, {&b, {1, 0}}, {&a, {2, 0}}}, {0, 1}},
        // One behind the eye may cover anything.
        {{{&a, {0, 0}}, {&b, {5, 5}, -1}, {&a, {9, 9}}}, {0, 1, 2}},
    };
    for (const auto& [painted, expected] : cases) {
        UiPicture picture;
        picture.Begin();
        for (const auto& [sprite, at, w] : painted) {
            Mat4 toClip = Compose(Vec3(at, 0), Quat(), Vec3(1));
            // This element becomes the w of each corner; -1 puts the square behind the eye.
            toClip[3][3] = w;
            UiBrush brush(picture, toClip, {Vec2(0), Vec2(100)}, Colors::White);
            brush.Use(sprite);
            brush.AddRect({Vec2(0), Vec2(1)}, {Vec2(0), Vec2(1)}, Colors::White);
        }
        picture.End();
        ASSERT_EQ(picture.batches.size(), expected.size());
        std::size_t drawn = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const UiPicture::Batch& batch = picture.batches[i];
            EXPECT_EQ(batch.style.sprite, painted[expected[i]].sprite) << i;
            // Batches follow one another without gaps. With six vertices a square, the first case
            // has its second batch start at vertex 18.
            EXPECT_EQ(batch.firstVertex, drawn) << i;
            drawn += batch.vertexCount;
        }
        EXPECT_EQ(drawn, 6 * painted.size());
        EXPECT_EQ(picture.vertices.size(), drawn);
        // Within a batch the squares keep the order in which they were painted.
        EXPECT_EQ(Vec2(picture.vertices.front().position), painted.front().at);
    }
}

TEST(RichText, ColoursNestAndWhatIsNoTagStaysText) {
    // Each character is followed by its colour, if it has one, so a single string shows both text
    // and colouring.
    const auto describe = [](std::string_view text) {
        std::string description;
        for (const auto& [character, color] : ParseRichText(text)) {
            description += character < 128 ? std::string(1, static_cast<char>(character))
                                           : Format("[{:X}]", static_cast<unsigned>(character));
            description += color ? color->ToHex() : "";
        }
        return description;
    };
    EXPECT_EQ(describe("a<color=#FF8C00>b<color=white>c</color>d</color></color>e"), "ab#FF8C00c#FFFFFFd#FF8C00e");
    EXPECT_EQ(describe("<color=#00FF00>+1"), "+#00FF001#00FF00");
    EXPECT_EQ(describe("1<2 <color=mauve> <color="), "1<2 <color=mauve> <color=");
    // E2 82 begins a three-byte character that the x cuts short, and 80 continues nothing. Each
    // becomes one replacement character, and the x survives.
    EXPECT_EQ(describe("é🌕\xE2\x82x\x80"), "[E9][1F315][FFFD]x[FFFD]");
}

} // namespace
} // namespace Testing
