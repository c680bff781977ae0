/*
 * Drives small feedback pieces frame by frame and compares what they show: camera shake, emission
 * flashes, short number texts, counting labels, flying icons and a dictionary saved as two lists.
 * A frame is a sixtieth of a second, so frame counts stand for times. Tests that look up a service
 * start the game first.
 */
#include "Engine/Json/Json.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Base/Services/CameraShakeService.h"
#include "Scripts/Base/Services/UiResourceFlyAnimatorService.h"
#include "Scripts/Core/LightManagement/ShaderFlash.h"
#include "Scripts/Utils/ListBackedDictionary.h"
#include "Scripts/Utils/TextLabelUtils.h"
#include "Support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Telvo::Ui::Utils;
using Project::Base::Graphics::ShaderFlash;

using CameraShake = HarnessTest;

TEST_F(CameraShake, FadesEvenlyIgnoresAWeakerOneAndRestartsForAnEqualOne) {
    StartGame();
    auto& service = ServiceLocator::Find<CoreGame::Utils::CameraShakeService>();
    const auto noise = FindComponent<CameraNoise>();
    service.Shake(1, 2, 0.5f);
    Step(6);
    service.Shake(0.5f);
    // 6 frames of 30 are gone: 1 - 0.1 / 0.5 = 0.8, and the frequency falls alike.
    EXPECT_THAT(Vec2(noise->amplitudeGain, noise->frequencyGain), IsNear(Vec2(0.8f, 1.6f)));
    service.Shake();
    Step(15);
    // The fade began anew from 1, so 15 of 30 frames leave 0.5; the old one would be at 0.3.
    EXPECT_NEAR(noise->amplitudeGain, 0.5f, 0.001f);

    // A shake without duration must leave no strength behind, or the 0.1 below would be ignored as
    // weaker.
    service.Shake(1, 1, 0);
    EXPECT_EQ(noise->amplitudeGain, 0);
    service.Shake(0.1f);
    EXPECT_EQ(noise->amplitudeGain, 0.1f);
    Step(31);
    EXPECT_EQ(Vec2(noise->amplitudeGain, noise->frequencyGain), Vec2(0));
}

class Flash : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        flash = Spawn<ShaderFlash>();
        body = SceneObject::Create("Body", &flash->GetObject()).AddComponent<MeshRenderer>();
        eyes = SceneObject::Create("Eyes", &body->GetObject()).AddComponent<MeshRenderer>();
        // Their own red tells a restored colour from a reset to black.
        eyes->material.SetColor(Material::PropertyId("_EmissionColor"), Red);
    }

    static constexpr Color Red{1, 0, 0};
    Handle<ShaderFlash> flash;
    Handle<MeshRenderer> body;
    Handle<MeshRenderer> eyes;
};

TEST_F(Flash, PeaksHalfwayReturnsEachMaterialToItsOwnColourAndIgnoresCallsMeanwhile) {
    // A negative duration repeats the last accepted one, so the third case again peaks after 12
    // frames; the ignored 5 s must not be remembered.
    for (const auto& [duration, halfInFrames] : {std::pair{-1.0f, 6}, {0.4f, 12}, {-1.0f, 12}}) {
        flash->Flash(1, duration);
        Step(halfInFrames);
        EXPECT_EQ(eyes->material.Emission(), Colors::White);
        flash->Flash(1, 5);
        Step(halfInFrames);
        EXPECT_EQ(body->material.Emission(), Colors::Black);
        EXPECT_EQ(eyes->material.Emission(), Red);
    }
}

TEST_F(Flash, OutlastsTheLossOfARenderer) {
    flash->Flash(2);
    Step(3);
    eyes->GetObject().Destroy();
    StepSeconds(0.4f);
    EXPECT_EQ(body->material.Emission(), Colors::Black);
    // A flash still marked as running after the loss would swallow this call.
    flash->Flash();
    Step(6);
    EXPECT_EQ(body->material.Emission(), Colors::White);
}

// A suffix starts only above its limit: 1000 stays whole, 1000.5 is 1K. Thousands are cut to one
// decimal and millions to three, so 1099 gives 1K and 1'005'000 gives 1.005M. Negative 2^70 is
// written in full.
TEST(NumberText, IsShortAndTrueForEveryFloat) {
    const std::pair<float, const char*> cases[] = {
        {0, "0"},
        {0.125f, "0.12"},
        {0.375f, "0.38"},
        {0.999f, "1"},
        {-2.5f, "-2.5"},
        {-0.005f, "0"},
        {999.9f, "999"},
        {1000, "1000"},
        {1000.5f, "1K"},
        {1099, "1K"},
        {1100, "1.1K"},
        {999'999.9f, "999.9K"},
        {1'000'000, "1000K"},
        {1'000'001, "1M"},
        {1'005'000, "1.005M"},
        {1'050'000, "1.050M"},
        {2'000'999, "2M"},
        {4'294'967'296.0f, "4294.967M"},
        {0x1p70f, "1180591620717411.303M"},
        {-0x1p70f, "-1180591620717411303424"},
        {INFINITY, "Infinity"},
        {NAN, "NaN"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(TextLabelUtils::GetValueRoundedReadyToPrint(value), text);
    }
}

using Counting = EngineTest;

TEST_F(Counting, TakesTenStepsOfATenthFromTheNumberShown) {
    auto& label = Spawn<Label>();
    label.text = "10";
    TextLabelUtils::Count(label, 35);
    Step();
    EXPECT_EQ(label.text, "13");
    // A step is (35 - 10) / 10 = 2.5, and 12.5 shows as 13. Nine further waits of 6 frames are 54,
    // less the one already stepped.
    EXPECT_EQ(StepUntil([&] { return label.text == "35"; }), 53);

    label.text = "1.2K";
    EXPECT_THAT([&] { TextLabelUtils::Count(label, 0); }, FailsWith("'1.2K' is not a number"));
}

using FlyingIcons = HarnessTest;

TEST_F(FlyingIcons, EachArrivesAndIsDestroyedAndThenTheSwarmIsComplete) {
    StartGame();
    auto& service = ServiceLocator::Find<UiResourceFlyAnimatorService>();
    SceneObject& icon = SceneObject::Create("Icon");
    icon.AddComponent<RectTransform>();
    const ResourceFlyConfig config{.iconTemplate = icon.AddComponent<Image>(), .spawnRadius = 30};
    std::string events;
    const auto onArrived = [&](int index) { events += std::to_string(index); };
    const auto onComplete = [&] { events += '!'; };

    // A swarm of none never completes; otherwise events would not be empty below.
    service.Play(config, Vec3(0), Vec3(0), 0, onArrived, onComplete);
    service.Play(config, {100, 100, 0}, {400, 900, 0}, 3, onArrived, onComplete);
    const auto icons = service.GetObject().GetComponentsInChildren<Image>();
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_LE(Distance(icons[2]->GetTransform().Position(), Vec3(100, 100, 0)), 30);
    StepSeconds(0.58f);
    EXPECT_EQ(events, "");
    EXPECT_GT(icons[2]->GetTransform().Position().y, 700);
    StepSeconds(0.2f);

    // Icons may land in any order, but the mark comes once and last.
    EXPECT_THAT(events, testing::MatchesRegex("[012]{3}!"));
    EXPECT_THAT(service.GetObject().Children(), IsEmpty());
    EXPECT_THAT([&] { service.Play({}, Vec3(0), Vec3(0), 1); }, FailsWith("never set"));
}

TEST(ListBackedDictionary, ALaterKeyWinsTheSurplusIsIgnoredAndItSavesItsPairs) {
    const auto names = Json::Deserialize<ListBackedDictionary<int, std::string>>(
        R"({"keyData": [2, 1, 2, 7], "valueData": ["old", "one", "two"]})", {});
    // The second 2 replaces "old", and 7 has no value to pair with.
    EXPECT_EQ(Json::Serialize(names.value(), {}), R"({"keyData":[1,2],"valueData":["one","two"]})");
}

} // namespace
} // namespace Testing
