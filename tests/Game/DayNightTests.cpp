/*
 * Steps the whole game through its days and nights and checks the clock, its record and the look
 * that follows it. The fixture authors short phase lengths and launches; the tests then count
 * frames, 60 to a second, or relaunch to see what the record carries over. Most of them move on
 * through FramesUntilThePhaseChanges, which stops right after the flag has flipped, so checks that
 * follow it see the start of the new phase.
 */
#include "Engine/Core/Format.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Core/LightManagement/GraphicsService.h"
#include "Scripts/Core/LightManagement/ThingProvider.h"
#include "Scripts/UI/BloodOverlayPresenter.h"
#include "Support/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Duskar::Core::Graphics::LightingPreset;

class DayNight : public GameTest {
protected:
    void SetUp() override {
        // Authored before the launch that reads it. The four lengths all differ, so a mix-up shows
        // as a wrong frame count.
        Author("Tables/GeneralSettings.json", R"({"$type": "GeneralSettings", "firstDayTimeInSeconds": 6,
            "firstNightTimeInSeconds": 7, "dayTimeInSeconds": 8, "nightTimeInSeconds": 9})");
        LaunchWith();
    }

    int FramesUntilThePhaseChanges() {
        // The phase is captured once, when the predicate is made, and each frame is compared with
        // that one.
        return StepUntil([wasDay = Clock().IsDay().Value()] { return Clock().IsDay().Value() != wasDay; });
    }
};

TEST_F(DayNight, TheFirstDayAndNightHaveTheirOwnLengthsAndEveryLaunchBeginsWithAMorning) {
    StepSeconds(3);
    LaunchWith();
    // The relaunch came 3 s into the first day, yet the full 6 s are expected again. The list ends
    // three days (6, 8 and 8) and two nights (7 and 9), hence a count of 3.
    for (const int seconds : {6, 7, 8, 9, 8}) {
        EXPECT_EQ(FramesUntilThePhaseChanges(), seconds * 60);
    }
    EXPECT_EQ(Save().Read("DayNightCycleService_v1"), R"({"daysPassed":3})");

    LaunchWith();
    EXPECT_TRUE(Clock().IsDay().Value());
    // With days already counted, a launch opens with the ordinary day of 8 s, not the first one of
    // 6.
    EXPECT_EQ(Clock().Timer().Value(), 8);
}

TEST_F(DayNight, AtNightfallTheLookChangesFirstThenTheFlagThenTheTimerAndLastTheCount) {
    const Telvo::Gameplay::ThingProvider<std::string> body{"wanderer", "beast"};
    std::vector<std::string> seen;
    const auto note = [&](const std::string& who) {
        seen.push_back(Format("{}: {} {}/{} nights {} vignette {}", who, body.GetActiveOne(), Clock().Timer().Value(),
                              Clock().MaxTime(), Clock().DaysPassed(), FindComponent<Vignette>()->IsEnabled()));
    };
    // Stops half a second short of the end of the 6 s day, so the next second holds the nightfall
    // and nothing else.
    StepSeconds(5.5f);
    Clock().IsDay().Subscribe([&](bool) { note("flag"); });
    Clock().Timer().Subscribe([&](int) { note("timer"); });
    // Drops whatever the subscribing itself noted.
    seen.clear();
    StepSeconds(1);

    // The order shows in what each note sees: at the flag the body and vignette have changed but
    // the timer still reads 0/6; at 7/7 the count is still 0.
    EXPECT_THAT(seen, ElementsAre("timer: wanderer 0/6 nights 0 vignette false",
                                  "flag: beast 0/6 nights 0 vignette true", "timer: beast 7/7 nights 0 vignette true"));
    EXPECT_EQ(Clock().DaysPassed(), 1);
}

TEST_F(DayNight, PausesAreCountedAndKeepTheRhythm) {
    Clock().RequestPause();
    Clock().RequestPause();
    Clock().RequestUnPause();
    // Leaves one second on the timer. The 0.25 s spent paused are 15 frames of that second's beat,
    // so the change comes 60 - 15 = 45 frames after the release.
    Clock().SkipTimer(-1);
    StepSeconds(0.25f);
    EXPECT_FALSE(ClockRuns());
    Clock().RequestUnPause();
    EXPECT_EQ(FramesUntilThePhaseChanges(), 45);

    // A release with no pause outstanding must not be banked, or the next request would fail to
    // stop the clock.
    Clock().RequestUnPause();
    Clock().RequestPause();
    EXPECT_FALSE(ClockRuns());
    Clock().RequestUnPause();
    EXPECT_TRUE(ClockRuns());
}

TEST_F(DayNight, SkippingAndAnAbsurdRecordNeverOverflow) {
    Save().Write("DayNightCycleService_v1", R"({"daysPassed":2147483647})");
    LaunchWith();
    // A skip is subtracted from the timer and held between 0 and INT_MAX: 8 - 3 = 5, then 5 + 4 =
    // 9. The exception is -1, which leaves one second whatever the timer held.
    for (const auto& [skip, left] : {std::pair{3, 5}, {-4, 9}, {INT_MIN, INT_MAX}, {-1, 1}, {10, 0}}) {
        Clock().SkipTimer(skip);
        EXPECT_EQ(Clock().Timer().Value(), left);
    }
    EXPECT_EQ(FramesUntilThePhaseChanges(), 60);
    EXPECT_EQ(Clock().DaysPassed(), INT_MAX);
}

TEST_F(DayNight, TheLookBlendsToEachPresetInTwoSecondsAndTheOverlayPulsesAtNight) {
    const auto sun = FindComponent<Light>();
    // Looked up by day, when the overlay isn't live, so inactive objects have to be included.
    const auto overlay = FindComponent<Duskar::UI::BloodOverlayPresenter>(Inactive::Include);
    for (const std::string name : {"Night", "Day"}) {
        const auto& preset = dynamic_cast<LightingPreset&>(App().Content().Load("Lighting/" + name));
        FramesUntilThePhaseChanges();
        EXPECT_EQ(overlay->IsLive(), name == "Night");
        EXPECT_EQ(FindComponent<ChromaticAberration>()->IsEnabled(), preset.enableChromaticAberration);

        // 120 frames are the two seconds of the blend. The checks after it compare exactly, so the
        // blend has to end on the preset's own values and not merely near them.
        EXPECT_EQ(StepUntil([&] { return AmbientLight::Current().color == preset.ambientColor; }), 120);
        EXPECT_EQ(sun->color, preset.sunColor);
        EXPECT_EQ(sun->intensity, preset.sunIntensity);
        EXPECT_THAT(ToEuler(sun->GetTransform().Rotation()), IsNear(preset.sunRotation));
        EXPECT_EQ(FindComponent<Bloom>()->intensity, preset.bloomIntensity);
        const auto adjustments = FindComponent<ColorAdjustments>();
        EXPECT_EQ(Vec3(adjustments->contrast, adjustments->saturation, adjustments->postExposure),
                  Vec3(preset.contrast, preset.saturation, preset.postExposure));
        const auto balance = FindComponent<WhiteBalance>();
        EXPECT_EQ(Vec2(balance->temperature, balance->tint), Vec2(preset.temperature, preset.tint));
        EXPECT_NEAR(overlay->GetObject().RequireComponent<CanvasGroup>().alpha, 0.3f, 0.051f);
    }
}

TEST_F(DayNight, AMissingEffectIsLoggedAndTheNightStillFalls) {
    FindComponent<Bloom>()->Destroy();
    FramesUntilThePhaseChanges();
    EXPECT_TRUE(FindComponent<Vignette>()->IsEnabled());
    EXPECT_THAT(Log().TakeErrors(), ElementsAre("[GraphicsService]: the global volume has no Bloom"));
}

} // namespace
} // namespace Testing
