/*
 * Draws small scenes in a real window and compares single pixels with colours worked out by hand.
 * SetUp writes and loads the stage; a test then changes a material, a light or a camera effect and
 * calls Seen, which projects a world point through the main camera, takes a new picture and reads
 * that pixel. As each call draws afresh, a change shows in the very next one. The last test goes
 * the other way and pushes SDL events through the window into the game.
 */
#include "Engine/Input/InputAction.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/PostProcessVolume.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Support/EngineTest.h"
#include "Support/Screen.h"

#include <SDL_events.h>

namespace Testing {
namespace {

using namespace Engine;

float Brightness(const Vec3& color) {
    return (color.r + color.g + color.b) / 3;
}

MATCHER_P(LooksLike, expected, "is about " + testing::PrintToString(expected)) {
    return Distance(arg, expected) < 0.04f;
}

/// A red cube that floats over a grey floor, seen from straight above, with the sun coming from the left.
class Drawing : public EngineTest {
protected:
    // The point lies on the camera's axis, so it falls in the middle of the picture whatever its
    // height.
    static constexpr Vec3 OnCube{0, 3, 0};
    // The sun falls at 45 degrees towards +x. The cube spans x -1 to 1 and y 1.5 to 2.5, and the
    // floor's top is at y -0.5, so the shadow covers x 1 to 4 and this point is near its middle.
    static constexpr Vec3 InShadow{2.6f, 0, 0};
    static constexpr Vec3 InSun{-3, 0, 0};

    void SetUp() override {
        UseShell(_screen.window);
        EngineTest::SetUp();
        // The model and the font are written before the scenes that name them are loaded.
        Author("Box.json", R"({"$type": "Model", "pieces": [{"shape": "Box"}]})");
        Author("Font.json", R"({"$type": "Font", "file": "Lato-Black.ttf"})");
        Author("Scenes/Stage.json", R"({"$type": "Scene", "objects": [
            {"name": "Camera", "position": [0, 20, 0], "rotation": [90, 0, 0], "components": {"Camera": {}, "PostProcessVolume": {}}},
            {"name": "Sun", "rotation": [45, 90, 0], "components": {"Light": {"intensity": 0.9}}},
            {"name": "Cube", "position": [0, 2, 0], "scale": [2, 1, 2],
             "components": {"MeshRenderer": {"mesh": "Box", "material": {"color": "#C02020"}}}},
            {"name": "Floor", "position": [0, -1, 0], "scale": [40, 1, 40],
             "components": {"MeshRenderer": {"mesh": "Box", "material": {"color": "#999999", "castsShadow": false}}}}]})");
        LoadScene("Stage");
        // Any MeshRenderer would fit this call, and the tests need the cube, so it stands before
        // the floor in the scene.
        cube = FindComponent<MeshRenderer>();
    }

    Screenshot Shoot() { return _screen.Shoot(); }
    static Vec2 PixelOf(const Vec3& point) { return Camera::Main()->WorldToScreen(point); }
    Vec3 Seen(const Vec3& point) { return Shoot().At(PixelOf(point)); }
    void WarmUp() { _screen.renderer.WarmUp(); }

    // Effects go on the camera's object, beside the PostProcessVolume that the scene gave it.
    template <class Effect>
    static Effect& Add() {
        return Camera::Main()->GetObject().AddComponent<Effect>();
    }

    Handle<MeshRenderer> cube;

private:
    Screen _screen;
};

TEST_F(Drawing, SunAmbientLightShadowsAndLampsLightTheWorld) {
    WarmUp();
    // 0.6 of grey times the root of the light: 0.36 of ambient, and 0.64 more from the sun.
    EXPECT_THAT(Seen(InSun), LooksLike(Vec3(0.61f)));
    EXPECT_THAT(Seen(InShadow), LooksLike(Vec3(0.375f)));
    // #C02020 is 0.753, 0.125, 0.125, and the top of the cube is fully lit, so its own colour
    // comes through.
    EXPECT_THAT(Seen(OnCube), LooksLike(Vec3(0.76f, 0.13f, 0.13f)));

    // The sun now comes from the right, so the shadow falls on the mirrored point, where the blue
    // ambient light is all that is left.
    FindComponent<Light>()->GetTransform().SetRotation(FromEuler({45, -90, 0}));
    AmbientLight::Current().color = {0, 0, 0.6f};
    EXPECT_THAT(Seen(-InShadow), LooksLike(Vec3(0, 0, 0.375f)));

    // With the sun off and the ambient light pure blue, any red on the cube must come from the
    // lamp.
    FindComponent<Light>()->SetEnabled(false);
    auto& lamp = Spawn<Light>();
    lamp.kind = LightKind::Point;
    lamp.GetTransform().SetPosition({0, 6, 0});
    EXPECT_GT(Seen(OnCube).r, 0.4f);
}

TEST_F(Drawing, EmissionAndTransparencyShow) {
    // The colour alone changes nothing; emission shows once the keyword is enabled too.
    cube->material.SetColor(Material::PropertyId("_EmissionColor"), {0, 0.5f, 0});
    EXPECT_LT(Seen(OnCube).g, 0.2f);
    cube->material.EnableKeyword("_EMISSION");
    EXPECT_NEAR(Seen(OnCube).g, 0.63f, 0.04f);

    cube->material.shading = Shading::Unlit;
    // The keyword stays enabled, and this float alone takes the emission away again.
    cube->material.SetFloat(Material::PropertyId("_UseEmission"), 0);
    cube->material.color = {0, 0, 1, 0.2f};
    // Both the top and the bottom of the cube lie over the floor.
    cube->material.blend = Blend::Alpha;
    // Two layers of alpha 0.2 over 0.61: red and green keep 0.61 * 0.8 * 0.8 = 0.39, and blue gets
    // 0.39 + 0.2 * 0.8 + 0.2 = 0.75.
    EXPECT_THAT(Seen(OnCube), LooksLike(Vec3(0.39f, 0.39f, 0.75f)));
    cube->material.blend = Blend::Additive;
    // Adding leaves red and green at 0.61, and blue reaches 0.61 + 0.2 + 0.2, which is cut off at
    // 1.
    EXPECT_THAT(Seen(OnCube), LooksLike(Vec3(0.61f, 0.61f, 1)));
}

TEST_F(Drawing, ADynamicMeshShowsEachChange) {
    Mesh ribbon("Ribbon");
    ribbon.MarkDynamic();
    auto& renderer = Spawn<MeshRenderer>();
    renderer.mesh = ribbon;
    renderer.material.shading = Shading::Unlit;
    // The second pass moves the triangle to the other side. Looking at the mirrored point as well
    // shows that the old shape is gone and not drawn beside the new one. The renderer is not given
    // the mesh again.
    for (const float z : {5.0f, -5.0f}) {
        const auto corner = [z](float x, float ahead) {
            return Vertex{.position = {x, 0.1f, z + ahead}, .color = {0, 1, 0}};
        };
        ribbon.Set(std::array{corner(-1, -1), corner(0, 1), corner(1, -1)}, std::array{0, 1, 2});
        EXPECT_THAT(Seen({0, 0, z}), LooksLike(Vec3(0, 1, 0)));
        EXPECT_THAT(Seen({0, 0, -z}), LooksLike(Vec3(0.61f)));
    }
    ribbon.Clear();
    EXPECT_THAT(Seen({0, 0, -5}), LooksLike(Vec3(0.61f)));
    // With no vertices even index 0 is out of range, so the call throws.
    EXPECT_THAT([&] { ribbon.Set({}, std::array{0, 1, 2}); }, FailsWith("don't fit its vertices"));
}

TEST_F(Drawing, ColourAdjustmentsAndWhiteBalanceChangeThePicture) {
    // Both values are taken before any effect is added, as the later expectations are measured
    // against them.
    const Vec3 floor = Seen(InSun);
    const float contrast = floor.r - Seen(InShadow).r;
    auto& adjustments = Add<ColorAdjustments>();
    adjustments.saturation = -100;
    // Compares the picture with its own green channel: equal channels mean grey, where the cube
    // had 0.76 against 0.13.
    EXPECT_THAT(Seen(OnCube), LooksLike(Vec3(Seen(OnCube).g)));
    adjustments.contrast = 50;
    // Contrast 50 stretches differences by 1.5, here from about 0.235 to 0.35. The saturation
    // still at -100 does not matter on a grey floor.
    EXPECT_NEAR(Seen(InSun).r - Seen(InShadow).r, contrast * 1.5f, 0.02f);
    adjustments.contrast = 0;
    adjustments.postExposure = -2;
    // Two stops down leave a quarter of the light, and as the picture holds the root of the light,
    // half the value.
    EXPECT_THAT(Seen(InSun), LooksLike(floor / 2.0f));
    // Switched off so that the white balance is measured alone.
    adjustments.SetEnabled(false);

    auto& balance = Add<WhiteBalance>();
    balance.temperature = 50;
    // The floor is grey, so a gap between its channels can only come from the effect.
    EXPECT_GT(Seen(InSun).r, Seen(InSun).b + 0.1f);
    balance.temperature = 0;
    balance.tint = -50;
    EXPECT_GT(Seen(InSun).g, Seen(InSun).r + 0.05f);
}

TEST_F(Drawing, BloomVignetteAndAberrationChangeThePicture) {
    cube->material.EnableKeyword("_EMISSION");
    cube->material.SetColor(Material::PropertyId("_EmissionColor"), Colors::White);
    // Moved far from the middle of the picture, because aberration grows towards the edges.
    cube->GetTransform().SetPosition({-3.5f, 2, 7});
    const Vec2 edge = PixelOf({-4.5f, 3, 7});
    const Screenshot plain = Shoot();

    auto& bloom = Add<Bloom>();
    bloom.intensity = 1;
    // Six pixels left of the cube there is only floor, so extra brightness there has spilled over
    // from the glowing cube.
    EXPECT_GT(Brightness(Shoot().At(edge - Vec2(6, 0))), Brightness(plain.At(edge - Vec2(6, 0))) + 0.1f);
    bloom.SetEnabled(false);

    auto& vignette = Add<Vignette>();
    EXPECT_THAT(Shoot().At({535, 5}), LooksLike(plain.At({535, 5}) / 2.0f));
    // The middle has to stay exactly as it was, not just nearly.
    EXPECT_EQ(Shoot().At({270, 480}), plain.At({270, 480}));
    vignette.SetEnabled(false);

    Add<ChromaticAberration>().intensity = 2;
    // Just outside the white cube the red and blue images are shifted apart, so one channel
    // already sees the cube where the other sees the floor.
    const Vec3 fringe = Shoot().At(edge - Vec2(2, 0));
    EXPECT_GT(std::abs(fringe.r - fringe.b), 0.2f);
}

TEST_F(Drawing, TheInterfaceIsDrawnInOrderFadedFilledAndClippedOnTheScreenAndInTheWorld) {
    // Two canvas units make one pixel and pixels count from the bottom, so the window covers x 220
    // to 320 and y 730 to 830. The dial is twice as wide and cut off by the window's ClipRect; a
    // quarter of it is filled.
    Author("Scenes/Interface.json", R"({"$type": "Scene", "objects": [
        {"name": "Screen", "components": {"RectTransform": {}, "Canvas": {}}, "children": [
            {"name": "Window", "components": {"RectTransform": {"anchoredPosition": [0, 600], "sizeDelta": [200, 200]},
                                              "Image": {"color": "#0000FF"}, "ClipRect": {}},
             "children": [{"name": "Dial", "components": {"RectTransform": {"sizeDelta": [400, 400]}, "CanvasGroup": {"alpha": 0.5},
                                                          "Image": {"color": "#FF0000", "fill": "Radial", "fillAmount": 0.25}}}]},
            {"name": "Letter", "components": {"RectTransform": {"anchoredPosition": [0, -600], "sizeDelta": [400, 400]},
                "Label": {"text": "<color=#00FF00>I", "font": "Font", "size": 400, "outline": 0.1}}}]},
        {"name": "Sign", "position": [0, 1, 0], "rotation": [90, 0, 0], "scale": 0.01, "components": {
            "RectTransform": {"sizeDelta": [100, 100]}, "Canvas": {"space": "World"}, "Image": {"color": "#FFFF00"}}}]})");
    // Loaded beside the stage, whose floor and cube are still looked at below.
    LoadScene("Interface", true);
    const Screenshot shot = Shoot();

    // Up and right of the middle is the filled quarter, red at half alpha over blue; to the left
    // the blue shows alone, and x 345 is inside the dial but outside the clip, so the floor shows.
    EXPECT_THAT(shot.At({295, 805}), LooksLike(Vec3(0.5f, 0, 0.5f)));
    EXPECT_THAT(shot.At({245, 805}), LooksLike(Vec3(0, 0, 1)));
    EXPECT_THAT(shot.At({345, 805}), LooksLike(Vec3(0.61f)));
    EXPECT_THAT(shot.At({270, 180}), LooksLike(Vec3(0, 1, 0)));
    EXPECT_THAT(shot.At({297, 180}), LooksLike(Vec3(0)));
    // The sign is 100 * 0.01 = 1 unit wide and hangs below the underside of the cube, yet is seen
    // through it. At x 0.6 it has ended and the cube shows.
    EXPECT_THAT(shot.At(PixelOf({0.4f, 1, 0.4f})), LooksLike(Vec3(1, 1, 0)));
    EXPECT_THAT(shot.At(PixelOf({0.6f, 1, 0})), LooksLike(Vec3(0.76f, 0.13f, 0.13f)));
}

using WindowInput = HarnessTest;

TEST_F(WindowInput, KeysAndTheMouseReachTheGameWithTheOriginAtTheBottom) {
    Screen screen;
    Launch();
    InputAction up("Up", {{"<Keyboard>/w"}});
    int presses = 0;
    up.performed.Subscribe([&] { ++presses; });
    up.Enable();
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    SceneObject& top = SceneObject::Create("Top half", &canvas);
    top.AddComponent<RectTransform>().anchors = {0, 0.5f, 1, 1};
    top.AddComponent<Image>().catchesPointer = true;
    int clicks = 0;
    top.AddComponent<Button>().clicked.Subscribe([&] { ++clicks; });
    // A frame passes before the events, so that the new interface is in place when they arrive.
    Step();

    // SDL copies the event into its queue, so the address of a parameter is enough.
    const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        push({.key = {.type = type, .keysym = {.scancode = SDL_SCANCODE_W}}});
    }
    // SDL counts y from the top, so 100 and 200 hit the upper half and 900 misses it. The right
    // button does not click, which leaves two clicks; without the flip it would be one.
    for (const auto& [button, y] : {std::pair<Uint8, int>{SDL_BUTTON_LEFT, 100},
                                    {SDL_BUTTON_RIGHT, 100},
                                    {SDL_BUTTON_LEFT, 200},
                                    {SDL_BUTTON_LEFT, 900}}) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            push({.button = {.type = type, .button = button, .x = 270, .y = y}});
        }
    }
    // Pumping hands the queued events to the app, and the step after it lets the game act on them.
    screen.window.PumpEvents(App());
    Step();

    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clicks, 2);
}

} // namespace
} // namespace Testing
