#include "Engine/Input/InputActionSet.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/OnScreenStick.h"
#include "Support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;

struct Counter : Component {
    static void DeclareFields(Fields<Counter>& fields) { fields.Operation("Count", &Counter::Count); }
    void Count() { ++clicks; }

    int clicks = 0;
};

/// At the harness's 540 by 960 a unit of the canvas is half a pixel. The stick's area is the lower half of the screen,
/// the handle rests 100 units below its middle, at (270, 190), and a range of 200 units is 100 pixels. A button covers
/// the area's top right corner, and a popup, hidden at first, the whole screen.
class Stick : public EngineTest {
    TypeRegistry Types() override { return TypeRegistry().Add<Counter>(); }

protected:
    static constexpr Vec2 Rest{270, 190};

    void SetUp() override {
        EngineTest::SetUp();
        Author("Controls.json", R"({"$type": "InputActionSet", "actions": {"Move": [
            {"path": "<Keyboard>/d", "direction": [1, 0]}, {"path": "<Stick>/position"}]}})");
        Author("Scenes/Hud.json", R"({"$type": "Scene", "objects": [{"name": "Canvas",
            "components": {"RectTransform": {}, "Canvas": {}, "Counter": {}}, "children": [
              {"name": "Stick area", "components": {
                "RectTransform": {"anchors": [0, 0, 1, 0.5]}, "Image": {"color": "#00000000", "catchesPointer": true},
                "OnScreenStick": {"handle": "@Handle", "background": "@Background", "movementRange": 200}},
               "children": [
                {"name": "Background", "components": {"RectTransform": {"anchoredPosition": [0, -100], "sizeDelta": [300, 300]}, "Image": {}}},
                {"name": "Handle", "components": {"RectTransform": {"anchoredPosition": [0, -100], "sizeDelta": [120, 120]}, "Image": {}}}]},
              {"name": "Pause", "components": {
                "RectTransform": {"anchors": [1, 0.5, 1, 0.5], "pivot": [1, 1], "sizeDelta": [200, 200]},
                "Image": {"catchesPointer": true}, "Button": {"onClick": [{"target": "@Canvas", "operation": "Count"}]}}},
              {"name": "Popup", "active": false, "components": {
                "RectTransform": {"anchors": [0, 0, 1, 1]}, "Image": {"catchesPointer": true}}}]}]})");
        LoadScene("Hud");
        stick = FindComponent<OnScreenStick>();
        move = &LoadContent<InputActionSet>("Controls").FindAction("Move");
    }

    Vec2 HandleAt() const { return Vec2(stick->HandleTransform().Position()); }
    Vec2 BackgroundAt() const { return Vec2(stick->GetObject().FindChild("Background")->GetTransform().Position()); }
    SceneObject& Find(std::string_view path) const { return *stick->GetObject().Parent()->FindChild(path); }

    void PressAt(const Vec2& point) {
        Post(PointerMoved{point});
        Post(ControlChanged{InputControl::Press, true});
        Step();
    }
    void MoveTo(const Vec2& point) {
        Post(PointerMoved{point});
        Step();
    }
    void Release() {
        Post(ControlChanged{InputControl::Press, false});
        Step();
    }

    Handle<OnScreenStick> stick;
    const InputAction* move = nullptr;
};

TEST_F(Stick, APressBringsTheHandleAndADragPushesItAsFarAsTheRangeAndReleasingLetsItGo) {
    const Vec2 press(100, 300);
    PressAt(press);
    EXPECT_THAT(HandleAt(), IsNear(press));
    EXPECT_THAT(BackgroundAt(), IsNear(press));
    EXPECT_EQ(move->Value(), Vec2(0));
    EXPECT_FALSE(move->WasPressedThisFrame());

    // Half the range to the right and a quarter of it up.
    MoveTo(press + Vec2(50, 25));
    EXPECT_THAT(move->Value(), IsNear(Vec2(0.5f, 0.25f)));
    EXPECT_TRUE(move->WasPressedThisFrame());
    EXPECT_THAT(HandleAt(), IsNear(press + Vec2(50, 25)));
    EXPECT_THAT(BackgroundAt(), IsNear(press));

    // Far down and to the left: the handle stops at the range, and the value is no longer than 1.
    MoveTo(press + Vec2(-300, -400));
    EXPECT_THAT(move->Value(), IsNear(Vec2(-0.6f, -0.8f)));
    EXPECT_THAT(HandleAt(), IsNear(press + Vec2(-60, -80)));

    Release();
    EXPECT_EQ(move->Value(), Vec2(0));
    EXPECT_TRUE(move->WasReleasedThisFrame());
    EXPECT_THAT(HandleAt(), IsNear(Rest));
    EXPECT_THAT(BackgroundAt(), IsNear(Rest));
    EXPECT_FALSE(stick->IsHeld());
}

TEST_F(Stick, KeysAndTheStickAddUpToNoMoreThanOne) {
    Post(ControlChanged{InputControl::D, true});
    PressAt(Rest);
    MoveTo(Rest + Vec2(0, 100));
    EXPECT_THAT(move->Value(), IsNear(Normalized(Vec2(1, 1))));
    MoveTo(Rest + Vec2(-50, 0));
    EXPECT_THAT(move->Value(), IsNear(Vec2(0.5f, 0)));

    // Letting go of the key alone keeps the action held by the stick, and so pressed only once.
    Post(ControlChanged{InputControl::D, false});
    Step();
    EXPECT_THAT(move->Value(), IsNear(Vec2(-0.5f, 0)));
    EXPECT_FALSE(move->WasReleasedThisFrame());
    Release();
    EXPECT_TRUE(move->WasReleasedThisFrame());
}

TEST_F(Stick, APressThatBeginsOnAButtonOrAPopupLeavesTheStickAlone) {
    // The button's top right corner is the area's.
    PressAt({520, 470});
    MoveTo({400, 300});
    EXPECT_THAT(HandleAt(), IsNear(Rest));
    EXPECT_EQ(move->Value(), Vec2(0));
    Release();
    EXPECT_EQ(FindComponent<Counter>()->clicks, 0);
    Tap(Vec2(500, 450));
    Step();
    EXPECT_EQ(FindComponent<Counter>()->clicks, 1);

    Find("Popup").SetActive(true);
    PressAt({100, 300});
    MoveTo({150, 300});
    EXPECT_THAT(HandleAt(), IsNear(Rest));
    EXPECT_EQ(move->Value(), Vec2(0));
    Release();
}

TEST_F(Stick, ADragUnderWayGoesOnUnderAPopupUntilReleasedAndStopsWithTheStick) {
    PressAt({100, 300});
    Find("Popup").SetActive(true);
    MoveTo({200, 300});
    EXPECT_THAT(move->Value(), IsNear(Vec2(1, 0)));
    Release();
    EXPECT_EQ(move->Value(), Vec2(0));

    Find("Popup").SetActive(false);
    PressAt({100, 300});
    MoveTo({100, 350});
    EXPECT_THAT(move->Value(), IsNear(Vec2(0, 0.5f)));
    stick->SetEnabled(false);
    Step();
    EXPECT_EQ(move->Value(), Vec2(0));
    EXPECT_THAT(HandleAt(), IsNear(Rest));
    Release();
}

} // namespace
} // namespace Testing
