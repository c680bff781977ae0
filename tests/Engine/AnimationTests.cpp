/*
 * Writes clips and a controller as JSON, plays them on a small body with an arm and a claw, and
 * reads back the state, the pose and the events. SetUp builds the body and tests only set
 * parameters; the state changes when Step runs, which also moves the transforms and calls the
 * Listener's operations. Heard empties the list as it returns it, so each check sees what came
 * since the last one. Two tests go without the body's playback and look at clip curves and at the
 * errors of faulty files.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Format.h"
#include "Support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

/// Writes down each event that reaches it.
struct Listener : Component {
    // Clips call operations by these names. Idle's "Breathe" is left out, so that one event finds
    // no receiver.
    static void DeclareFields(Fields<Listener>& fields) {
        fields.Operation("Start", &Listener::Start)
            .Operation("Hit", &Listener::Hit)
            .Operation("End", &Listener::End)
            .Operation("Step", &Listener::Step);
    }

    void Start(int attack) { heard.push_back(Format("Start{}", attack)); }
    void Hit(int attack) { heard.push_back(Format("Hit{}", attack)); }
    void End() { heard.emplace_back("End"); }
    void Step(int foot) { heard.push_back(Format("Step{}", foot)); }

    std::vector<std::string> heard;
};

class AnimationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Author("Idle.json", R"({"$type": "AnimationClip", "length": 1, "loop": true,
            "tracks": [{"path": "Arm", "position": [[0, 0, 0, 0]]}],
            "events": [{"time": 0.5, "operation": "Breathe"}]})");
        // The events are listed out of order of time, and the tests still expect Step0 before
        // Step1.
        Author("Run.json", R"({"$type": "AnimationClip", "length": 0.5, "loop": true,
            "tracks": [{"path": "Arm", "position": [[0, 2, 0, 0]]}],
            "events": [{"time": 0.25, "operation": "Step", "argument": 1}, {"time": 0, "operation": "Step", "argument": 0}]})");
        // "End" lies exactly at the clip's length, so it has to fire before the state is left.
        Author("Swipe.json", R"({"$type": "AnimationClip", "length": 0.6,
            "tracks": [{"path": "Arm/Claw", "rotation": [[0, 0, 0, 0], [0.3, 0, 90, 0], [0.6, 0, 0, 0]]}],
            "events": [{"time": 0, "operation": "Start", "argument": 0}, {"time": 0.3, "operation": "Hit", "argument": 0},
                       {"time": 0.6, "operation": "End"}]})");
        Author("OtherSwipe.json", R"({"$type": "AnimationClip", "length": 0.6,
            "events": [{"time": 0, "operation": "Start", "argument": 1}, {"time": 0.3, "operation": "Hit", "argument": 1},
                       {"time": 0.6, "operation": "End"}]})");
        // Does not loop, so the body keeps the last pose, with the arm at y -1.
        Author("Fall.json", R"({"$type": "AnimationClip", "length": 0.4,
            "tracks": [{"path": "Arm", "position": [[0, 0, -1, 0]]}]})");
        // The first five transitions name no "from" and can be taken from any state. Dying has a
        // guard, revival starts from "dead" alone, and the attack returns to idle by its exit time
        // without a parameter.
        Author("Body.json", R"({"$type": "AnimatorController",
            "parameters": {"idle": "Trigger", "running": "Trigger", "claw_attack": "Trigger", "dead": "Trigger",
                           "sprint": "Trigger", "immortal": "Bool", "revived": "Bool"},
            "states": [{"name": "running", "clip": "Run"}, {"name": "idle", "clip": "Idle"},
                       {"name": "sprint", "clip": "Run", "speed": 8},
                       {"name": "claw_attack", "clip": "Swipe", "alternates": ["OtherSwipe"]},
                       {"name": "dead", "clip": "Fall"}],
            "defaultState": "idle",
            "transitions": [
                {"to": "idle", "when": ["idle"], "fade": 0.2},
                {"to": "running", "when": ["running"], "fade": 0.2},
                {"to": "sprint", "when": ["sprint"], "fade": 0},
                {"to": "claw_attack", "when": ["claw_attack"], "fade": 0},
                {"to": "dead", "when": ["dead"], "unless": ["immortal"]},
                {"from": "dead", "to": "idle", "when": ["revived"]},
                {"from": "claw_attack", "to": "idle", "exitTime": 1, "fade": 0.1}]})");

        SceneObject& root = SceneObject::Create("Body");
        // The names make the paths "Arm" and "Arm/Claw" that the clips' tracks point to.
        arm = SceneObject::Create("Arm", &root).GetTransform();
        claw = SceneObject::Create("Claw", &arm->GetObject()).GetTransform();
        listener = root.AddComponent<Listener>();
        animator = root.AddComponent<Animator>();
        animator->controller = &LoadContent<AnimatorController>("Body");
    }

    float ArmX() const { return arm->LocalPosition().x; }
    float ClawYaw() const { return ToEuler(claw->LocalRotation()).y; }
    std::vector<std::string> Heard() { return std::exchange(listener->heard, {}); }

    Handle<Transform> arm;
    Handle<Transform> claw;
    Handle<Listener> listener;
    Handle<Animator> animator;
};

TEST_F(AnimationTest, TriggersWaitUntilATransitionTakesThemAndBoolsGuardTheWay) {
    // The default state holds before the first step.
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    animator->SetTrigger("running");
    Step();
    EXPECT_TRUE(animator->IsInState("running"));

    // Running on is no new transition, so the trigger waits, and takes the attack over as soon as it has begun.
    animator->SetTrigger("running");
    Step(3);
    EXPECT_EQ(animator->CurrentStateName(), "running");
    animator->SetTrigger("claw_attack");
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "claw_attack");
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "running");

    // A trigger that still waits can be taken back, and then has no effect on later steps.
    animator->SetTrigger("idle");
    animator->ResetTrigger("idle");
    Step(3);
    EXPECT_EQ(animator->CurrentStateName(), "running");

    animator->SetBool("immortal", true);
    // The trigger is kept while "immortal" blocks the way, so clearing the bool is enough to die
    // in the next step.
    animator->SetTrigger("dead");
    Step(3);
    EXPECT_EQ(animator->CurrentStateName(), "running");
    EXPECT_TRUE(animator->GetBool("immortal"));
    animator->SetBool("immortal", false);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "dead");
    // Far longer than the clip's 0.4 s: the state has no way out by time, and its last pose holds.
    StepSeconds(2);
    EXPECT_EQ(animator->CurrentStateName(), "dead");
    EXPECT_NEAR(arm->LocalPosition().y, -1, 1e-4);
    animator->SetBool("revived", true);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "idle");
}

TEST_F(AnimationTest, AnAttackFiresEachEventOnceAndReturnsToIdleByItselfAtAnyFrameRate) {
    // The second rate lands exactly on the events, as 0.3 and 0.6 are whole frames of 0.1 s; the
    // first falls between them. Both must fire each event once.
    for (const Duration frame : {Duration(16'666'667), Duration(100ms)}) {
        for (int attack = 0; attack < 2; ++attack) {
            animator->SetTrigger("claw_attack");
            Step(1, frame);
            // The step that takes the trigger already plays one frame, so the count starts there.
            float seconds = ToSeconds(frame);
            while (animator->IsInState("claw_attack")) {
                // Safely before the hit at 0.3 s, so nothing but the start may have been heard.
                if (seconds < 0.25f) {
                    EXPECT_THAT(listener->heard, ElementsAre(Format("Start{}", attack)));
                }
                Step(1, frame);
                seconds += ToSeconds(frame);
            }
            // Each attack takes turns between its two clips.
            EXPECT_THAT(Heard(), ElementsAre(Format("Start{}", attack), Format("Hit{}", attack), "End"));
            EXPECT_NEAR(seconds, 0.6f, ToSeconds(frame) + 0.001f);
            // Lets the fade back to idle run out before the next attack.
            StepSeconds(0.5f);
        }
        EXPECT_EQ(animator->CurrentStateName(), "idle");
    }

    // An attack that is cut short before its hit never hits, not even while it fades out.
    animator->SetTrigger("claw_attack");
    // Stops while the hit at 0.3 s is still ahead. Four attacks have been played, so the turn is
    // back at the first clip and "Start0" is heard.
    Step(6);
    animator->SetTrigger("running");
    // In 0.4 s of running the feet strike at 0 and 0.25; the next strike would come at 0.5.
    StepSeconds(0.4f);
    EXPECT_THAT(Heard(), ElementsAre("Start0", "Step0", "Step1"));
    EXPECT_THAT(Log().TakeErrors(), IsEmpty()) << "an event that nothing receives is ignored";
}

// At sprint speed 9 frames play 0.9 * 8 = 7.2 s of a clip 0.5 s long. Step0 falls at 0, 0.5, ...
// 7.0, which is 15 times, and Step1 at 0.25, ... 6.75, which is 14.
TEST_F(AnimationTest, FootstepsFireOncePerPassEvenWhenAFrameSpansSeveralPasses) {
    const auto countSteps = [&](const char* state, int frames, Duration frame) {
        animator->SetTrigger(state);
        Step(frames, frame);
        const std::vector<std::string> heard = Heard();
        // Going back to idle for a second and dropping what is heard meanwhile gives the next
        // count a clean start.
        animator->SetTrigger("idle");
        StepSeconds(1);
        Heard();
        return std::pair(std::ranges::count(heard, "Step0"), std::ranges::count(heard, "Step1"));
    };
    // 2.83 s and 2.8 s: the strikes at 0, 0.25, ... 2.75.
    EXPECT_EQ(countSteps("running", 170, Duration(16'666'667)), std::pair(6L, 6L));
    EXPECT_EQ(countSteps("running", 28, 100ms), std::pair(6L, 6L));
    // Eight times as fast, each frame of 0.1 s plays 1.6 passes: 7.2 s of the clip in 9 frames.
    EXPECT_EQ(countSteps("sprint", 9, 100ms), std::pair(15L, 14L));
}

TEST_F(AnimationTest, ACrossFadeBlendsFromWhateverPoseItInterrupts) {
    animator->SetTrigger("running");
    Step(1, 100ms);
    // Idle holds the arm at x 0 and running at 2.
    EXPECT_NEAR(ArmX(), 1, 1e-4) << "half way through a fade of 0.2 s";
    Step(1, 100ms);
    EXPECT_NEAR(ArmX(), 2, 1e-4);

    animator->SetTrigger("idle");
    Step(1, 100ms);
    EXPECT_NEAR(ArmX(), 1, 1e-4);
    animator->SetTrigger("running");
    Step(1, 100ms);
    // A fade that began again from idle's own pose would give 1 here.
    EXPECT_NEAR(ArmX(), 1.5f, 1e-4) << "half way from 1, where the pieces stood, to 2";
    Step(1, 100ms);
    EXPECT_NEAR(ArmX(), 2, 1e-4);

    // Without a fade the attack's pose is there at once, and its curve passes through its keys.
    animator->SetTrigger("claw_attack");
    // Three frames of 0.1 s reach the key at 0.3 s, where the claw is turned by 90 degrees.
    Step(3, 100ms);
    EXPECT_NEAR(ClawYaw(), 90, 0.01f);
}

TEST_F(AnimationTest, ClipsRunSmoothlyThroughTheirKeysAndTurnTheShortWay) {
    Author("Curves.json", R"({"$type": "AnimationClip", "length": 2, "tracks": [
        {"path": "a", "position": [[0, 0, 0, 0], [1, 1, 0, 0], [2, 0, 0, 0]], "rotation": [[0, 0, 170, 0], [1, 0, -170, 0]]}]})");
    Author("Loop.json", R"({"$type": "AnimationClip", "length": 1, "loop": true, "tracks": [
        {"path": "a", "scale": [[0, 1, 1, 1], [0.5, 2, 2, 2], [1, 1, 1, 1]]}]})");
    const auto& curves = LoadContent<AnimationClip>("Curves");
    const auto xAt = [&](float time) { return curves.Evaluate(0, time).position->x; };
    EXPECT_EQ(xAt(0), 0);
    EXPECT_EQ(xAt(1), 1);
    // A line would give 0.5. The cubic gives 0.5 + (0.5 - 0) / 8 = 0.5625, with a slope of 0.5 at
    // the first key and 0 at the peak.
    EXPECT_NEAR(xAt(0.5f), 0.5625f, 1e-4) << "a curve, not a straight line";
    EXPECT_NEAR(xAt(1.5f), xAt(0.5f), 1e-4);
    EXPECT_EQ(xAt(5), 0) << "the end holds";
    // A track without scale keys answers with no value, so the object's own scale need not be
    // touched.
    EXPECT_FALSE(curves.Evaluate(0, 0).scale);
    // From 170 to -170 the short way is 20 degrees through 180; the long way would pass 0. The
    // sign is dropped because 180 and -180 are the same turn.
    EXPECT_NEAR(std::abs(ToEuler(*curves.Evaluate(0, 0.5f).rotation).y), 180, 0.01f);

    const auto& loop = LoadContent<AnimationClip>("Loop");
    const auto sizeAt = [&](float time) { return loop.Evaluate(0, time).scale->y; };
    // The loop's first key takes its slope from both sides, which makes it flat, so half way is
    // exactly 1.5. Treated as an end, as in the clip above, it would give more.
    EXPECT_NEAR(sizeAt(0.25f), 1.5f, 1e-4);
    EXPECT_NEAR(sizeAt(0.75f), 1.5f, 1e-4);
    // Time wraps round, so 1.5 is read as 0.5, the largest key.
    EXPECT_NEAR(sizeAt(1.5f), 2, 1e-4);
    EXPECT_NEAR(sizeAt(0.999f), 1, 0.01f) << "the loop comes round to its start";
}

TEST_F(AnimationTest, UnknownNamesAreLoggedAndFaultyFilesNameTheirFault) {
    // Each of these calls is wrong in its own way, and each logs one error and does not throw. The
    // errors are expected in the order of the calls.
    animator->SetTrigger("jump");
    animator->ResetTrigger("immortal");
    animator->SetBool("idle", true);
    EXPECT_FALSE(animator->GetBool("flying"));
    EXPECT_EQ(animator->CurrentStateName(1), "");
    EXPECT_THAT(Log().TakeErrors(), ElementsAre(HasSubstr("has no parameter 'jump'"),
                                                HasSubstr("'immortal' of the controller 'Body' is a Bool"),
                                                HasSubstr("'idle' of the controller 'Body' is a Trigger"),
                                                HasSubstr("no parameter 'flying'"), HasSubstr("has only layer 0")));
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "idle");

    // An animator without a controller can be used and stepped; the three calls together log one
    // error.
    auto& bare = Spawn<Animator>();
    bare.SetTrigger("idle");
    Step();
    EXPECT_EQ(bare.CurrentStateName(), "");
    EXPECT_THAT(Log().TakeErrors(), ElementsAre(HasSubstr("has no controller")));

    // The controller itself loads, because the clip is fine. The missing "Arm/Claw" shows when it
    // is played on an object without children.
    Author("Lost.json", R"({"$type": "AnimatorController", "states": [{"name": "a", "clip": "Swipe"}]})");
    bare.controller = &LoadContent<AnimatorController>("Lost");
    Step();
    EXPECT_THAT(Log().TakeErrors(),
                ElementsAre(HasSubstr("the clip 'Swipe' moves 'Arm/Claw', which 'Spawned' does not have")));

    // Each text starts with the value of "$type" and goes on with further members, so that it fits
    // the frame it is put into below.
    const std::pair<std::string, std::string> faults[] = {
        {R"("AnimatorController", "states": [{"name": "a", "clip": "Idle"}], "defaultState": "b")", "no state 'b'"},
        {R"("AnimatorController", "states": [{"name": "a", "clip": "Idle"}], "transitions": [{"to": "a", "when": ["go"]}])",
         "no parameter 'go'"},
        {R"("AnimatorController", "parameters": {"go": "Trigger"}, "states": [{"name": "a", "clip": "Idle"}],
            "transitions": [{"to": "a", "unless": ["go"]}])",
         "'unless' takes bools"},
        {R"("AnimatorController", "states": [{"name": "a"}])", "the state 'a' has no clip"},
        {R"("AnimationClip", "tracks": [{"path": "a", "position": [[0.5, 0, 0, 0], [0.2, 1, 0, 0]]}])",
         "in order of time"},
        {R"("AnimationClip", "length": 1, "events": [{"time": 2, "operation": "Hit"}])", "outside the clip"},
    };
    for (const auto& [members, message] : faults) {
        // Doubled braces stand for single ones. The same file name is used for every fault, so a
        // result kept from an earlier round would show the wrong message.
        Author("Faulty.json", Format(R"({{"$type": {}}})", members));
        // Loaded twice, once for the file's name and once for the fault: a load that failed has to
        // fail again.
        EXPECT_THAT([&] { App().Content().Load("Faulty"); }, FailsWith("Faulty.json: ")) << message;
        EXPECT_THAT([&] { App().Content().Load("Faulty"); }, FailsWith(message));
    }
}

} // namespace
} // namespace Testing
