/*
 * Plays the hero in the launched game and reads the outcome from scene parts: where it moves, what
 * the camera does, which body shows by day and by night, what sounds and what its bar says. Input
 * goes in as key events, and the clock is skipped to reach night or morning. New sounds are handed
 * out once, so a test empties that list before the part it wants to judge.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/CameraRig/CameraFollow.h"
#include "Engine/CameraRig/CameraShot.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Label.h"
#include "Scripts/Core/PlayerCharacter/Animation/CharacterAnimationEventController.h"
#include "Scripts/Core/PlayerCharacter/PlayerCharacterPresenter.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Support/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Telvo::Gameplay::PlayerCharacterPresenter;
using Telvo::Gameplay::Animation::CharacterAnimationEventController;

/// The real game on the real content, from the moment the first area shows.
class Hero : public GameTest {
protected:
    void SetUp() override {
        LaunchWith();
        // The hero is dereferenced only once Initializer is gone; the lookup includes inactive
        // objects because the wait is for the hero to become active.
        StepUntil([] { return !Scenes::IsLoaded("Initializer") && HeroObject().IsActiveInHierarchy(); });
        StepSeconds(1.5f);
    }

    static SceneObject& HeroObject() { return FindComponent<PlayerCharacterPresenter>(Inactive::Include)->GetObject(); }
    static SceneObject& Part(std::string_view path) { return *HeroObject().FindChild(path); }
    static Animator& AnimatorOf(std::string_view body) { return Part(body).RequireComponent<Animator>(); }

    void Hold(InputControl key, bool down = true) { Post(ControlChanged{key, down}); }

    static Vec3 OnScreen() { return Camera::Main()->WorldToScreen(HeroObject().GetTransform().Position()); }

    void GoToNight() {
        Clock().SkipTimer(-1);
        // Stops on the first frame that is night, so a caller can still see how the night begins.
        StepUntil([] { return !Clock().IsDay().Value(); });
    }

    /// What started since the last call, footsteps aside.
    std::vector<std::string> NewSounds() {
        std::vector<std::string> names;
        for (const auto& sound : Audio().TakeNew()) {
            // How many footsteps sound depends on how long the hero has run, which would make
            // exact lists brittle.
            if (sound.name != "Footstep") {
                names.push_back(sound.name);
            }
        }
        return names;
    }
    std::vector<std::string> MusicPlaying() {
        std::vector<std::string> names;
        // Reads the list without taking from it, so a later NewSounds still sees the same entries;
        // two names come back while both tracks play.
        for (const auto& sound : Audio().sounds) {
            if (sound.loops && sound.isPlaying && (sound.name == "Day" || sound.name == "Night")) {
                names.push_back(sound.name);
            }
        }
        return names;
    }
};

TEST_F(Hero, TheStickMovesItAlongTheScreenWhileTheBodyTurnsAndRuns) {
    const struct {
        InputControl key;
        Vec3 way;
        Vec2 onScreen;
    } cases[] = {{InputControl::W, {0, 0, 1}, {0, 1}},
                 {InputControl::S, {0, 0, -1}, {0, -1}},
                 {InputControl::D, {1, 0, 0}, {1, 0}},
                 {InputControl::A, {-1, 0, 0}, {-1, 0}}};
    const float speed = ServiceLocator::Find<Telvo::Gameplay::PlayerStatsService>().MovementSpeed().Value();
    for (const auto& [key, way, onScreen] : cases) {
        const Vec3 start = HeroObject().GetTransform().Position();
        const Vec3 startOnScreen = OnScreen();
        Hold(key);
        StepSeconds(0.4f);
        EXPECT_EQ(AnimatorOf("Day body").CurrentStateName(), "running");
        EXPECT_GT(Dot(Part("Day body").GetTransform().Forward(), way), 0.999f);
        // The camera lags a little behind, so the hero shows where it goes.
        const Vec2 movedOnScreen = Normalized(Vec2(OnScreen() - startOnScreen));
        // 0.95 allows about 18 degrees on screen; the body above must be within 3.
        EXPECT_GT(Dot(movedOnScreen, onScreen), 0.95f) << movedOnScreen.x << ", " << movedOnScreen.y;
        Hold(key, false);
        // Long enough for the camera to catch up, so the next key is measured from a still
        // picture, and for any slide after release to show in the distance.
        StepSeconds(1.5f);

        const Vec3 moved = HeroObject().GetTransform().Position() - start;
        EXPECT_THAT(Vec2(moved.x, moved.z), IsNear(Vec2(way.x, way.z) * speed * 0.4f));
        EXPECT_EQ(AnimatorOf("Day body").CurrentStateName(), "idle");
    }
    // The root keeps its rotation while the body below it turns, so other children such as the bar
    // do not turn along.
    EXPECT_EQ(HeroObject().GetTransform().Rotation(), Quat());
}

TEST_F(Hero, TheCameraWidensAsTheStickIsPushedAndSettlesBack) {
    const auto& rig = FindComponent<CameraFollow>()->GetObject();
    const auto settled = [&] {
        return Vec4(rig.GetComponent<CameraFollow>()->followOffset, rig.GetComponent<CameraShot>()->fieldOfView);
    };
    EXPECT_THAT(settled(), IsNear(Vec4(0, 17, 13, 53)));
    Hold(InputControl::W);
    StepSeconds(5);
    EXPECT_THAT(settled(), IsNear(Vec4(0, 23, 11, 60)));
    Hold(InputControl::W, false);
    StepSeconds(3);
    EXPECT_THAT(settled(), IsNear(Vec4(0, 17, 13, 53)));
}

TEST_F(Hero, AtNightfallTheBeastTakesOverStillRunningWhileTheMusicTurnsAndItHowls) {
    StepSeconds(2);
    EXPECT_THAT(MusicPlaying(), ElementsAre("Day"));
    NewSounds();
    Hold(InputControl::D);
    StepSeconds(0.3f);
    // The key stays down across the change, so the beast must take over a run already under way.
    GoToNight();
    EXPECT_TRUE(Part("Night body").IsActiveSelf());
    EXPECT_FALSE(Part("Day body").IsActiveSelf());
    EXPECT_TRUE(Part("Moonlight").IsActiveSelf());
    const auto moonPitch = [] { return ToEuler(Part("Moonlight").GetTransform().Rotation()); };
    EXPECT_LT(moonPitch().x, 5) << "the moon starts on the horizon";
    EXPECT_TRUE(Part("Transformation").IsActiveSelf());
    StepSeconds(0.2f);
    // The beast runs on at once, though no flag changed since nightfall.
    EXPECT_EQ(AnimatorOf("Night body").CurrentStateName(), "running");
    EXPECT_GT(Dot(Part("Night body").GetTransform().Forward(), Vec3(1, 0, 0)), 0.99f);
    EXPECT_THAT(MusicPlaying(), ElementsAre("Night"));
    EXPECT_THAT(NewSounds(), ElementsAre("Night", "Howl"));
    StepSeconds(3);
    EXPECT_FALSE(Part("Transformation").IsActiveSelf());
    EXPECT_THAT(moonPitch(), IsNear(Vec3(80, -90, -90))) << "and has risen within a second";

    Hold(InputControl::D, false);
    Clock().SkipTimer(-1);
    StepUntil([] { return Clock().IsDay().Value(); });
    StepSeconds(0.2f);
    EXPECT_EQ(AnimatorOf("Day body").CurrentStateName(), "idle");
    EXPECT_THAT(MusicPlaying(), ElementsAre("Day"));
    // Covers everything since the last look, so nothing else may have sounded for the rest of the
    // night.
    EXPECT_THAT(NewSounds(), ElementsAre("Day", "Rooster"));
}

TEST_F(Hero, OnlyTheBeastRoarsAndOnlyForAttacksThatHaveARoar) {
    GoToNight();
    // Gives the transformation time to end; what it sounded is then discarded.
    StepSeconds(4);
    Audio().TakeNew();
    auto& night = Part("Night body").RequireComponent<CharacterAnimationEventController>();
    auto& day = Part("Day body").RequireComponent<CharacterAnimationEventController>();
    night.OnStartingMeleeAttack(1);
    night.OnStartingMeleeAttack(2);
    night.OnStartingMeleeAttack(-1);
    // The day body is inactive now, yet its controller is called directly: it must not roar, but
    // its footstep counts.
    day.OnStartingMeleeAttack(0);
    day.OnFeetTouchesGroundEvent();
    night.OnFeetTouchesGroundEvent();
    // Taken raw, because NewSounds would drop the footsteps and the gains. The four attacks give
    // one roar, the two foot events one step each.
    const auto sounds = Audio().TakeNew();
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_EQ(sounds[0].name, "Roar2");
    EXPECT_GT(sounds[0].gain, sounds[1].gain);
    EXPECT_EQ(sounds[1].name, "Footstep");
    EXPECT_EQ(sounds[2].name, "Footstep");
}

TEST_F(Hero, ItsBarFollowsDamageHealingAndAnHpReward) {
    const auto& number = Part("Hp bar/Number").RequireComponent<Label>();
    EXPECT_EQ(number.text, "100");
    auto& view = HeroObject().RequireComponent<Telvo::Gameplay::PlayerHpView>();
    view.TakeDamage(30);
    // No frame is stepped between the call and the check, so the bar has to follow within the
    // call.
    EXPECT_EQ(number.text, "70");
    view.HealUp(10);
    EXPECT_EQ(number.text, "80");
    // The reward adds to the current points: 80 + 20 = 100.
    ServiceLocator::Find<Telvo::Gameplay::PlayerStatsService>().AddStat(
        {Duskar::Core::Combat::StatType::Hp, 20, {}, {}});
    EXPECT_EQ(number.text, "100");
    // Damage beyond what is left stops at 0; 100 - 500 never shows as -400.
    view.TakeDamage(500);
    EXPECT_EQ(number.text, "0");
    EXPECT_FALSE(view.IsAlive());
}

} // namespace
} // namespace Testing
