/*
 * Plays tweens and sequences on a spawned Dial and its transform, and compares the values found
 * after each frame with ones worked out by hand. Most tests start a tween with TurnTo or
 * TurnEvenlyTo, then let Watch step the clock in tenths of a second and collect the dial's
 * readings. Others look at how tweens end: by completion, by a kill, by an error, or with the
 * object they depend on.
 */
#include "Engine/Tweening/Sequence.h"
#include "Support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

struct Dial : Component {
    float value = 0;
    Color color = Colors::Black;
};

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dial = Spawn<Dial>();
        transform = dial->GetTransform();
    }

    Tween TurnTo(float value, float seconds) { return Tween::Member(dial, &Dial::value, value, seconds); }
    // Linear easing makes the expected readings plain fractions of the way; TurnTo alone eases
    // out.
    Tween TurnEvenlyTo(float value, float seconds) { return TurnTo(value, seconds).WithEase(Ease::Linear); }

    /// The dial after each of `count` tenths of a second.
    std::vector<float> Watch(int count) {
        std::vector<float> values;
        for (int i = 0; i < count; ++i) {
            Step(1, 100ms);
            // Rounding to thousandths lets the tests compare the readings exactly in spite of
            // float error.
            values.push_back(std::round(dial->value * 1000) / 1000);
        }
        return values;
    }

    Handle<Dial> dial;
    Handle<Transform> transform;
};

// Takes the tween by value, so that the coroutine keeps its own copy when the caller passes a
// temporary.
Task<> Await(Tween tween) {
    co_await tween;
}

TEST_F(TweenTest, EasesOutQuadFromTheValueThatItFindsWhenItsDelayIsOver) {
    int completions = 0;
    TurnTo(20, 0.2f).WithDelay(0.2f).OnComplete([&] { ++completions; });
    Step(1, 100ms);
    dial->value = 12;
    dial->GetObject().SetActive(false);
    // The delay ends at 0.2 s, where 12 is read as the start. Halfway through, the ease stands at
    // 0.75, and 12 + 8 * 0.75 = 18. The inactive object doesn't hold the tween up.
    EXPECT_THAT(Watch(4), ElementsAre(12, 18, 20, 20));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EveryEaseHasItsShape) {
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Linear, 0.25f},   {Ease::InQuad, 0.0625f},    {Ease::OutQuad, 0.4375f}, {Ease::OutQuint, 0.7627f},
        {Ease::InSine, 0.0761f}, {Ease::InOutSine, 0.1464f}, {Ease::InBack, -0.0641f}, {Ease::OutBack, 0.8174f},
    };
    for (const auto& [ease, value] : atAQuarter) {
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-6);
        EXPECT_NEAR(Evaluate(ease, 0.25f), value, 1e-4) << NameOf(ease);
        EXPECT_NEAR(Evaluate(ease, 0.9999f), 1, 1e-3);
    }
    TurnTo(32, 0.4f).WithEase(EaseCurve::EaseInOut());
    // The curve follows 3t^2 - 2t^3: a quarter of the way gives 0.15625, and 32 times that is 5.
    EXPECT_THAT(Watch(4), ElementsAre(5, 16, 27, 32));
}

TEST_F(TweenTest, TheNewerOfTwoWins) {
    TurnEvenlyTo(10, 0.4f);
    Step(1, 100ms);
    TurnEvenlyTo(-1, 0.1f);
    // The newer tween overrides the older one without ending it. Once it is over, the older shows
    // again where it would have been anyway: at 0.3 s of 0.4 s, 7.5.
    EXPECT_THAT(Watch(2), ElementsAre(-1, 7.5f));
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    TurnEvenlyTo(2, 0.2f).WithLoops(2, Loop::Yoyo);
    EXPECT_THAT(Watch(5), ElementsAre(1, 2, 1, 0, 0));
    const Tween endless = TurnEvenlyTo(3, 0.3f).WithLoops(Tween::Forever);
    // A restarting loop that ends exactly on a frame already shows the start of the next round,
    // hence 0 and not 3.
    EXPECT_THAT(Watch(5), ElementsAre(1, 2, 0, 1, 2));
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(TweenTest, UnscaledTimeIgnoresTheCapOnAFrame) {
    const Tween scaled = TurnTo(1, 1);
    const Tween unscaled = TurnTo(1, 1).InUnscaledTime();
    // Scaled time takes in only part of so long a frame, so the first tween is still running;
    // unscaled time takes the full second.
    Step(1, 1s);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_FALSE(unscaled.IsActive());
}

TEST_F(TweenTest, HoweverItEndsItsAwaiterResumesAndOnlyTheRightCallbackRuns) {
    std::string calls;
    const auto watch = [&](Handle<Dial> target, char name) {
        return Tween::Member(target, &Dial::value, 1, 1)
            .OnComplete([&calls, name] { calls += {name, '+'}; })
            .OnKill([&calls, name] { calls += {name, '-'}; });
    };
    auto& doomed = Spawn<Dial>();
    auto& finished = Spawn<Dial>();
    const Tween killed = watch(dial, 'k');
    const std::array awaiters{Await(killed), Await(watch(doomed, 'd')), Await(watch(dial, 'o').OwnedBy(doomed)),
                              Await(watch(doomed, 'w').OwnedBy(*dial)), Await(watch(finished, 'f'))};

    killed.Kill();
    killed.Kill();
    Tween::CompleteAllOf(finished);
    doomed.Destroy();
    Step(3);

    // The second Kill of 'k' adds nothing. 'd' and 'o' go with their owner, the doomed dial, and
    // run no callback. 'w' loses only its target while its owner lives, so it reports a kill.
    EXPECT_EQ(calls, "k-f+w-");
    EXPECT_EQ(finished.value, 1);
    EXPECT_TRUE(std::ranges::all_of(awaiters, &Task<>::IsDone));
}

TEST_F(TweenTest, AnErrorEndsOneTweenAndIsLoggedOnce) {
    Tween::Progress(*dial, 1, [](float) { throw std::runtime_error("it broke"); });
    TurnTo(1, 0.2f);
    EXPECT_EQ(Watch(2).back(), 1);
    EXPECT_THAT(Log().TakeErrors(), ElementsAre(HasSubstr("it broke")));
}

TEST_F(TweenTest, ASequenceJoinsToTheStepAppendedLastEvenAnInterval) {
    std::vector<double> calledAt;
    const auto note = [&] { calledAt.push_back(Time::Now()); };
    Sequence(*dial)
        .AppendCallback(note)
        .Append(TurnEvenlyTo(2, 0.2f))
        .AppendInterval(0.1f)
        .Join(TurnEvenlyTo(0, 0.2f))
        .AppendCallback(note)
        .Insert(0.5f, TurnEvenlyTo(8, 0.1f))
        .OnComplete(note);
    // The interval runs from 0.2 s to 0.3 s, and the joined tween starts with it but lasts until
    // 0.4 s. The callback appended next waits for the longer of the two. The inserted tween
    // ignores that order and runs from 0.5 s to 0.6 s.
    EXPECT_THAT(Watch(6), ElementsAre(1, 2, 1, 0, 0, 8));
    EXPECT_THAT(calledAt, ElementsAre(0.1, 0.4, 0.6));
}

TEST_F(TweenTest, ASequencePlaysBackwardsAndSkipsNothingInOneLongFrame) {
    Sequence(*dial).Append(TurnEvenlyTo(4, 0.2f)).Append(TurnEvenlyTo(5, 0.1f)).WithLoops(2, Loop::Yoyo);
    EXPECT_THAT(Watch(6), ElementsAre(2, 4, 5, 4, 2, 0));

    int calls = 0;
    Sequence(*dial).AppendCallback([&] { ++calls; }).Append(TurnTo(1, 0.02f)).Append(TurnTo(7, 0.02f)).WithLoops(2);
    // Both rounds take 0.08 s together and fit into one frame of 0.1 s, yet the callback must run
    // in each.
    EXPECT_THAT(Watch(1), ElementsAre(7));
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, ASequenceEndsWithTheTargetOfAnyStep) {
    auto& other = Spawn<Dial>();
    const Tween killed = Sequence(*dial).AppendInterval(1).Append(Tween::Scale(transform, 0, 1));
    const Tween orphaned = Sequence(*dial).AppendInterval(1).Append(Tween::Scale(other.GetTransform(), 0, 1));
    // The step on this transform has not begun, being behind an interval of a second, but it
    // already ties the sequence to its target.
    Tween::KillAllOf(*transform);
    EXPECT_FALSE(killed.IsActive());
    EXPECT_TRUE(orphaned.IsActive());
    other.GetObject().Destroy();
    Step(2);
    EXPECT_FALSE(orphaned.IsActive());
}

TEST_F(TweenTest, RotationsGoTheShortWayTheWholeWayOrAddUp) {
    const auto headingAfterASecond = [&](const std::function<void()>& start) {
        // Stops the tweens of the previous case, endless ones included, before the rotation is
        // reset, or they would go on turning it.
        Tween::KillAllOf(*transform);
        transform->SetLocalRotation({});
        start();
        StepSeconds(1);
        return ToEuler(transform->Rotation()).y;
    };
    // The short way to 300 degrees is -60, and half of the two seconds gives -30.
    EXPECT_NEAR(headingAfterASecond([&] { Tween::Rotation(transform, {0, 300, 0}, 2).WithEase(Ease::Linear); }), -30,
                0.01);
    EXPECT_NEAR(
        headingAfterASecond([&] { Tween::Rotation(transform, {0, 300, 0}, 2, Turn::Full).WithEase(Ease::Linear); }),
        150, 0.01);
    // After a second the first has made 1.25 turns, which reads as 90 degrees, and the second an
    // eighth of a turn, 45.
    EXPECT_NEAR(headingAfterASecond([&] {
                    Tween::RotationBy(transform, {0, 360, 0}, 0.8f).WithEase(Ease::Linear).WithLoops(Tween::Forever);
                    Tween::RotationBy(transform, {0, 360, 0}, 8).WithEase(Ease::Linear).WithLoops(Tween::Forever);
                }),
                90 + 45, 0.05);
}

TEST_F(TweenTest, APathBendsThroughItsPointsAtAnEvenPace) {
    transform->SetPosition({50, 50, 50});
    Tween::Path(transform, {{0, 0, 0}, {3, 4, 0}, {6, 0, 0}}, 1).WithEase(Ease::Linear);
    std::vector<Vec3> points;
    for (int i = 0; i < 10; ++i) {
        Step(1, 100ms);
        points.push_back(transform->Position());
    }
    EXPECT_THAT(points[4], IsNear(Vec3(3, 4, 0)));
    EXPECT_EQ(points[9], Vec3(6, 0, 0));
    EXPECT_NEAR(Distance(points[0], points[1]), Distance(points[3], points[4]), 0.05);

    // A path of no length, with an ease that overshoots its end, must still give a usable
    // position.
    Tween::Path(transform, {Up, Up, Up}, 1).WithEase(Ease::OutBack);
    StepSeconds(0.7f);
    EXPECT_THAT(transform->Position(), IsNear(Up));
}

TEST_F(TweenTest, PunchAndShakeSwingOutAndEndWhereTheyBegan) {
    transform->SetLocalScale(Vec3(2));
    transform->SetLocalPosition(Up);
    Tween::PunchScale(transform, Vec3(0.5f), 0.5f);
    Tween::ShakePosition(transform, 10, 0.5f);
    std::vector<float> scales;
    float farthest = 0;
    for (int i = 0; i < 100; ++i) {
        // Frames this short catch the peaks of the swings, which the checks below measure.
        Step(1, 5ms);
        scales.push_back(transform->LocalScale().x);
        farthest = std::max(farthest, Distance(transform->LocalPosition(), Up));
    }
    EXPECT_NEAR(std::ranges::max(scales), 2.5f, 0.01f);
    EXPECT_LT(std::ranges::min(scales), 1.8f);
    EXPECT_NEAR(farthest, 10, 0.2f);
    EXPECT_EQ(transform->LocalScale(), Vec3(2));
    EXPECT_EQ(transform->LocalPosition(), Up);
}

} // namespace
} // namespace Testing
