/*
 * Exercises handles, events, observables, pooling, random numbers, launch-wide state and math at
 * the points where they break most easily. The Core tests run inside the engine fixture, because
 * they create objects, step frames or relaunch; the Math tests call plain functions and need no
 * engine. Several tests change something while it is in use, such as an event during its own
 * raise. Others feed in the ends of a range, where rounding or overflow would show.
 */
#include "Engine/Core/Guid.h"
#include "Engine/Core/LaunchStatic.h"
#include "Engine/Core/ObjectPool.h"
#include "Engine/Core/Observable.h"
#include "Engine/Core/Random.h"
#include "Engine/Math/Numbers.h"
#include "Support/EngineTest.h"

#include <set>

namespace Testing {
namespace {

using namespace Engine;
using Core = EngineTest;

TEST_F(Core, ADeadHandleStaysDeadWhenItsSlotIsReusedAndThrowsWhenUsed) {
    auto first = std::make_unique<Object>();
    const Handle<Object> handle = *first;
    first.reset();
    // Created after the reset so that it takes the freed slot. The assertion below makes sure of
    // that, since otherwise the handle would be dead without the slot being reused; an id must
    // therefore hold more than its slot.
    const Object second;

    ASSERT_EQ(second.Id().slot, handle.Id().slot);
    EXPECT_FALSE(handle);
    EXPECT_THAT([&] { handle->Id(); }, FailsWith("the Object behind a handle has been destroyed"));
    EXPECT_THAT([] { Handle<Transform>()->Position(); }, FailsWith("a handle to a Transform was never set"));
}

TEST_F(Core, HandlersMayChangeAnEventWhileItIsRaised) {
    Event<> event;
    std::string calls;
    Subscription third;
    auto owner = std::make_unique<Object>();
    // In the first raise 'a' ends 'c', destroys the owner of 'd' and adds an 'n' that has to wait,
    // which leaves "ab". In the second, ending and resetting again do nothing, and the 'n' added
    // before runs while the new one waits: "abn". The returned Subscription is dropped here and
    // the handler stays.
    event.Subscribe([&] {
        calls += 'a';
        third.End();
        owner.reset();
        event.Subscribe([&] { calls += 'n'; });
    });
    event.Subscribe([&] { calls += 'b'; });
    third = event.Subscribe([&] { calls += 'c'; });
    event.Subscribe(*owner, [&] { calls += 'd'; });

    event.Raise();
    event.Raise();

    EXPECT_EQ(calls, "ab"
                     "abn");
}

TEST_F(Core, SubscriptionsOfDeadOwnersDoNotPileUpOnAnEventThatIsNeverRaised) {
    Event<> event;
    for (int i = 0; i < 100; ++i) {
        const Object owner;
        event.Subscribe(owner, [] {});
    }
    // One may remain: the last owner dies after the last Subscribe, so no later call could have
    // cleared its entry.
    EXPECT_LE(Subscription::Count(), 1u);
}

TEST_F(Core, AnObservableGreetsReportsOnlyChangesAndLeavesNobodyWithAStaleValue) {
    Observable<int> level(1);
    std::vector<int> seen;
    // This handler calls Set from inside a Set. The recursion stops because setting the same value
    // again reports nothing.
    level.Subscribe([&](int value) { level.Set(std::min(value, 5)); });
    level.Subscribe([&](int value) { seen.push_back(value); });

    level.Set(1);
    level.Set(2);
    EXPECT_THAT(seen, ElementsAre(1, 2));
    // The first handler lowers 9 to 5 while 9 is still being reported. If the outer round passed
    // on its 9 after the nested 5, the second handler would end with a stale value.
    level.Set(9);
    EXPECT_EQ(seen.back(), 5);
}

TEST_F(Core, ThePoolReusesRefusesADoubleReleaseDropsTheSurplusAndSkipsTheDestroyed) {
    int made = 0;
    ObjectPool<SceneObject> pool({
        .create = [&] { return Handle(SceneObject::Create(std::to_string(++made))); },
        .onGet = [](SceneObject& object) { object.SetActive(true); },
        .onRelease = [](SceneObject& object) { object.SetActive(false); },
        .maxSize = 2,
    });
    // Three are taken but the pool keeps two, so the releases below keep "1" and "2" and drop "3".
    const std::array taken{pool.Get(), pool.Get(), pool.Get()};
    for (const auto& object : taken) {
        pool.Release(object);
    }
    EXPECT_FALSE(taken[0]->IsActiveSelf());
    EXPECT_THAT([&] { pool.Release(taken[0]); }, FailsWith("already holds it"));

    // Leaves one usable object in the pool. The first Get must pass over the destroyed one; the
    // second finds nothing and creates "4", where a surplus wrongly kept would return "3".
    taken[1]->Destroy();
    Step();
    EXPECT_EQ(pool.Get(), taken[0]);
    EXPECT_TRUE(taken[0]->IsActiveSelf());
    EXPECT_EQ(pool.Get()->Name(), "4");
}

TEST_F(Core, RandomDrawsReachTheEndsOfTheirRangesAndNoFurther) {
    struct Fixed : RandomSource {
        std::uint32_t Next() override { return bits; }
        std::uint32_t bits = 0;
    } source;
    EXPECT_EQ(Random::Value(source), 0);
    EXPECT_EQ(Random::Range(-2, 5, source), -2);
    source.bits = 0xFFFFFFFF;
    EXPECT_EQ(Random::Value(source), 1);
    // The upper bound of a whole-number range is excluded, although Value does reach 1.
    EXPECT_EQ(Random::Range(-2, 5, source), 4);
    // This range is 2^32 - 1 wide, which does not fit in an int.
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX, source), INT_MAX - 1);

    // Half the radius holds a quarter of a disc and an eighth of a ball.
    int inDisc = 0;
    int inBall = 0;
    for (int i = 0; i < 8000; ++i) {
        inDisc += Length(Random::InsideUnitCircle()) < 0.5f ? 1 : 0;
        inBall += Length(Random::InsideUnitSphere()) < 0.5f ? 1 : 0;
    }
    // The tolerances are about four standard deviations, which are near 39 for the disc and 30 for
    // the ball, so chance alone rarely fails the test.
    EXPECT_NEAR(inDisc, 2000, 150);
    EXPECT_NEAR(inBall, 1000, 120);
}

TEST_F(Core, ARelaunchResetsStaticsAndTimeAndKeepsTheSave) {
    struct Counter {
        int value = 0;
    };
    LaunchStatic<Counter>().value = 7;
    Preferences().Write("key", "kept");
    const Handle<SceneObject> object = SceneObject::Create("Object");
    const Guid first = Guid::New();
    // Moves time away from zero, so that the check after the relaunch proves a reset.
    Step(3);

    Relaunch();

    EXPECT_EQ(LaunchStatic<Counter>().value, 0);
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_FALSE(object);
    EXPECT_EQ(Preferences().Read("key"), "kept");
    // A generator that started again from the same seed would repeat the first value.
    EXPECT_NE(Guid::New(), first);
    EXPECT_THAT(first.ToString(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(Math, EulerAnglesAreLeftHandedApplyZThenXThenYAndComeBack) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * Forward, IsNear(Right));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Forward, IsNear(-Up));
    // Z takes right to up, then X takes up to forward, then Y takes forward to right. Another
    // order would end elsewhere.
    EXPECT_THAT(FromEuler({90, 90, 90}) * Right, IsNear(Right));
    EXPECT_THAT(ToEuler(FromEuler({20, -130, 75})), IsNear(Vec3(20, -130, 75)));
    // At a pitch of 90 yaw and roll turn about the same axis, so the angles need not come back as
    // given; what they do to a vector must.
    EXPECT_THAT(FromEuler(ToEuler(FromEuler({90, 30, 10}))) * Right, IsNear(FromEuler({90, 30, 10}) * Right));
    EXPECT_THAT(ToEuler(LookRotation({1, -1, 0})), IsNear(Vec3(45, 90, 0)));
    EXPECT_THAT(LookRotation(Up) * Forward, IsNear(Up));
}

TEST(Math, DegenerateVectorsGiveNumbers) {
    EXPECT_EQ(Normalized(Vec3(0.00001f, 0, 0)), Vec3(0));
    // The direction goes halfway and so does the length, from 2 to 4. A zero vector has no
    // direction, so the next case falls back to a straight blend.
    EXPECT_THAT(Slerp(Vec3(2, 0, 0), Vec3(0, 0, 4), 0.5f), IsNear(Normalized(Vec3(1, 0, 1)) * 3.0f));
    EXPECT_THAT(Slerp(Vec3(0), Vec3(0, 0, 4), 0.5f), IsNear(Vec3(0, 0, 2)));
    EXPECT_FLOAT_EQ(Length(Slerp(Right, -Right, 0.5f)), 1);
}

TEST(Math, SmoothDampArrivesWithoutOvershootAtAnyFrameRate) {
    for (const float frameTime : {1 / 240.0f, 0.1f}) {
        Vec3 position;
        // At this speed one frame of 0.1 s would carry the position 5 units, far past the target
        // at 1.
        Vec3 velocity{50, 0, 0};
        for (int frame = 0; frame < RoundToInt(4 / frameTime); ++frame) {
            position = SmoothDamp(position, Right, velocity, 0.5f, frameTime);
            ASSERT_LE(position.x, 1);
        }
        EXPECT_THAT(position, IsNear(Right));
    }
}

TEST(Math, EveryFloatBecomesAWholeNumber) {
    EXPECT_EQ(TruncateToInt(-7.9f), -7);
    // 2^31 is one more than INT_MAX, and a plain cast of it would be undefined.
    EXPECT_EQ(TruncateToInt(2147483648.0f), INT_MAX);
    EXPECT_EQ(TruncateToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(TruncateToInt(NAN), 0);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
}

} // namespace
} // namespace Testing
