/*
 * Drives input, sound and the camera rig and checks what reaches the player: action values, the
 * gain and state of each sound, and where a point lands on the screen. Input tests launch the game
 * and post control changes, which count from the next Step. Sound tests read the audio device's
 * list in the order the sounds were started. Camera tests share one authored scene with a
 * following shot and an inactive second shot.
 */
#include "Engine/Audio/SoundManager.h"
#include "Engine/CameraRig/CameraFollow.h"
#include "Engine/CameraRig/CameraNoise.h"
#include "Engine/Input/InputActionSet.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scenes.h"
#include "Support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;
using enum InputControl;
using Input = HarnessTest;

TEST_F(Input, TheGamesKeysMoveAndAPressCountsHoweverShort) {
    LaunchGame();
    const auto& controls = dynamic_cast<InputActionSet&>(App().Content().Load("Input/Controls"));
    const InputAction& move = controls.FindAction("Move");
    const InputAction& click = controls.FindAction("Click");
    EXPECT_THAT([&] { controls.FindAction("Jump"); }, FailsWith("no action named 'Jump'"));

    Post(ControlChanged{W, true});
    Post(ControlChanged{LeftArrow, true});
    // Press and release both arrive before the next Step, so that one frame must report both, and
    // the frame after it neither.
    Tap(Vec2(10, 10));
    Step();
    EXPECT_THAT(move.Value(), IsNear(Normalized(Vec2(-1, 1))));
    EXPECT_TRUE(click.WasPressedThisFrame() && click.WasReleasedThisFrame());
    Step();
    EXPECT_FALSE(click.WasPressedThisFrame() || click.WasReleasedThisFrame());

    // W and LeftArrow were not released, so the zero below shows that pausing lets go of held
    // controls.
    App().SetPaused(true);
    App().SetPaused(false);
    Step();
    EXPECT_EQ(move.Value(), Vec2(0));
}

class Sound : public EngineTest {
protected:
    Handle<AudioClip> Clip() {
        Author("Ping.sound", "");
        return LoadContent<AudioClip>("Ping.sound");
    }
};

TEST_F(Sound, ATracksVolumeAndMuteApplyAtOnceAndOnlyToThatTrackAndAreKeptOnceSaved) {
    Sounds().Play(Clip(), {.track = SoundTrack::Music, .volume = 1.5f});
    Sounds().Play(Clip());
    Sounds().SetTrackVolume(SoundTrack::Music, 0.5f);
    // The sound's own volume times its track's: 1.5 * 0.5 = 0.75.
    EXPECT_EQ(Audio().sounds[0].gain, 0.75f);
    Sounds().SetMuted(SoundTrack::Music, true);
    EXPECT_EQ(Audio().sounds[0].gain, 0);
    EXPECT_EQ(Audio().sounds[1].gain, 1);

    Sounds().SaveSettings();
    // Comes after the save, so the relaunch must forget it.
    Sounds().SetMuted(SoundTrack::Effects, true);
    Relaunch();

    // A muted track reports 0, while the volume to return to is kept apart and survives the
    // relaunch too.
    EXPECT_EQ(Sounds().TrackVolume(SoundTrack::Music), 0);
    EXPECT_EQ(Sounds().MutedVolume(SoundTrack::Music), 0.5f);
    EXPECT_FALSE(Sounds().IsMuted(SoundTrack::Effects));
}

TEST_F(Sound, ASingleLoadStopsAllButThePersistentAndALoopEndsWithItsEmitter) {
    Sounds().Play(Clip());
    Sounds().Play(Clip(), {.persistent = true});
    Author("Scenes/Windy.json", R"({"$type": "Scene", "objects": [
        {"name": "Wind", "components": {"SoundEmitter": {"clip": "Ping.sound", "options": {"loop": true}}}}]})");
    // One sign for each sound, in starting order: the plain one, the persistent one, then the
    // scene's loop. The scene finds Ping.sound because Clip() has authored it by then.
    const auto playing = [&] {
        std::string states;
        for (const auto& sound : Audio().sounds) {
            states += sound.isPlaying ? '+' : '-';
        }
        return states;
    };
    LoadScene("Windy");
    EXPECT_EQ(playing(), "-++");
    Scenes::Unload("Windy");
    Step();
    EXPECT_EQ(playing(), "-+-");
}

class CameraRig : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The second shot starts inactive, so the camera begins with Follow. A heading of 180
        // turns the offset (0, 17, 13) into (0, 17, -13), which from the hero at (5, 0, 5) gives a
        // camera at (5, 17, -8).
        Author("Scenes/Rig.json", R"({"$type": "Scene", "objects": [{"name": "Rig", "children": [
            {"name": "Hero", "position": [5, 0, 5]},
            {"name": "Camera", "components": {"Camera": {}, "CameraDirector": {"camera": "@", "blendSeconds": 1}}},
            {"name": "Follow", "components": {"CameraShot": {"fieldOfView": 50}, "CameraNoise": {},
                                              "CameraFollow": {"target": "@Hero", "heading": 180, "followOffset": [0, 17, 13]}}},
            {"name": "Gate", "active": false, "position": [0, 3, 40], "components": {"CameraShot": {"fieldOfView": 30}}}]}]})");
        LoadScene("Rig");
        camera = Camera::Main();
        hero = FindComponent<CameraFollow>()->target;
    }

    Vec2 OnScreen(const Vec3& point) const { return camera->WorldToScreen(point); }

    Handle<Camera> camera;
    Handle<Transform> hero;
};

TEST_F(CameraRig, StartsAtRestBehindItsTargetLagsBehindARunAndCutsAfterAJump) {
    EXPECT_THAT(camera->GetTransform().Position(), IsNear(Vec3(5, 17, -8)));
    EXPECT_THAT(OnScreen(hero->Position()), IsNear(Vec2(270, 480)));

    hero->SetPosition({6, 0, 6});
    Step();
    // The camera has not caught up, so the hero appears right of and above its resting point; y
    // grows upwards on the screen.
    EXPECT_GT(OnScreen(hero->Position()).x, 290);
    EXPECT_GT(OnScreen(hero->Position()).y, 500);

    // A leap of about 76 units. One Step must bring the camera all the way, to 60 - 13 = 47 in z,
    // with no lag left.
    hero->SetPosition({60, 0, 60});
    Step();
    EXPECT_THAT(camera->GetTransform().Position(), IsNear(Vec3(60, 17, 47)));
}

TEST_F(CameraRig, ASecondShotTakesOverWithABlendAndHandsBackWhenItIsDestroyed) {
    SceneObject& gate = *hero->GetObject().Parent()->FindChild("Gate");
    gate.SetActive(true);
    StepSeconds(0.5f);
    // Halfway through the blend of one second, the view lies midway between 50 and 30.
    EXPECT_NEAR(camera->fieldOfView, 40, 0.1f);
    // Brings the total to 1.1 s, just past the end of the blend.
    StepSeconds(0.6f);
    EXPECT_THAT(camera->GetTransform().Position(), IsNear(Vec3(0, 3, 40)));

    gate.Destroy();
    StepSeconds(1.1f);
    EXPECT_THAT(camera->GetTransform().Position(), IsNear(Vec3(5, 17, -8)));
}

TEST_F(CameraRig, NoiseShakesThePictureAndLeavesNoTrace) {
    const auto noise = FindComponent<CameraNoise>();
    noise->amplitudeGain = noise->frequencyGain = 1;
    float farthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // Keeps the largest shift, because the noise may pass close to zero in any single frame.
        farthest = std::max(farthest, Distance(OnScreen(hero->Position()), Vec2(270, 480)));
    }
    EXPECT_GT(farthest, 5);
    // The target has not moved, so the picture must return exactly: the shake may not add up in
    // the camera's position.
    noise->amplitudeGain = 0;
    Step();
    EXPECT_THAT(OnScreen(hero->Position()), IsNear(Vec2(270, 480)));
}

} // namespace
} // namespace Testing
