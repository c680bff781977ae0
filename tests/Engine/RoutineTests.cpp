/*
 * Checks how coroutine tasks wait, return, fail and stop as the tests step frames by hand. A task
 * goes on from frame to frame once its function is called; giving it to a component's Run also
 * ties it to that component's life. Await wraps a task so that a test can watch what its awaiter
 * gets.
 */
#include "Support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using Routines = EngineTest;

class Worker : public Component {
public:
    Task<> Tick(Duration interval) {
        for (;;) {
            co_await Delay(interval);
            ++ticks;
        }
    }

    Task<int> AnswerAfter(float seconds) {
        co_await Seconds(seconds);
        co_return 42;
    }

    Task<> FailAfter(float seconds) {
        co_await Seconds(seconds);
        throw std::runtime_error("it broke");
    }

    Task<> StopItself() {
        // Stopping does not cut the routine off at once: it runs on to its next wait and ends
        // there, so only the first count is made.
        StopRoutines();
        ++ticks;
        co_await NextFrame();
        ++ticks;
    }

    int ticks = 0;
};

template <class T>
Task<T> Await(Task<T> task) {
    co_return co_await task;
}

Task<> Wait(Delay delay) {
    co_await delay;
}

TEST_F(Routines, WaitsTakeTheExactNumberOfFramesHoweverLongTheGameHasRun) {
    // This puts the clock at 100,000 s, where a float can tell times apart only by about 0.008 s,
    // half a frame at 60 a second.
    Step(1'000'000, 100ms);
    for (const auto& [seconds, frames] : {std::pair{1.0f, 60}, {0.3f, 18}, {0.1f, 6}, {0.0f, 1}, {NAN, 1}}) {
        const Task<> wait = Wait(Seconds(seconds));
        EXPECT_EQ(StepUntil([&] { return wait.IsDone(); }), frames) << seconds;
    }
}

TEST_F(Routines, ALoopOfWaitsKeepsItsRhythmAtAnOddFrameRate) {
    auto& worker = Spawn<Worker>();
    worker.Run(worker.Tick(100ms));
    // 23 s hold 230 waits of 100 ms. Were each wait counted from the frame that ended the last, it
    // would take 5 frames, or 115 ms, and give only 200.
    Step(1000, 23ms);
    EXPECT_EQ(worker.ticks, 230);
}

TEST_F(Routines, GameTimeIsCappedForLongFramesAndStandsStillWhilePaused) {
    const Task<> wait = Wait(Milliseconds(200));
    // A frame adds at most 0.1 s of game time, so two long ones make up the 200 ms.
    Step(1, 5s);
    App().SetPaused(true);
    Step(60);
    EXPECT_FALSE(wait.IsDone());

    App().SetPaused(false);
    Step(1, 5s);
    EXPECT_TRUE(wait.IsDone());
    EXPECT_DOUBLE_EQ(Time::Now(), 0.2);
}

TEST_F(Routines, ResultsAndErrorsReachTheAwaiterAndOnlyUnawaitedErrorsTheLog) {
    auto& worker = Spawn<Worker>();
    const Task<int> answer = Await(worker.AnswerAfter(0.1f));
    const Task<> awaited = Await(worker.FailAfter(0.1f));
    worker.Run(worker.FailAfter(0.1f));

    Step(6);

    EXPECT_EQ(answer.Result(), 42);
    EXPECT_THAT([&] { awaited.Result(); }, FailsWith("it broke"));
    EXPECT_THAT(Log().TakeErrors(), ElementsAre(HasSubstr("it broke")));
}

TEST_F(Routines, GoOnWhileTheOwnerIsInactiveAndEndWithItWhileTheirAwaitersResume) {
    auto& worker = Spawn<Worker>();
    const Task<> awaiter = Await(worker.Tick(100ms));
    const Task<int> wantsValue = Await(worker.AnswerAfter(100));
    // Wait is no member of the worker; Run alone makes it end with the worker.
    const RoutineHandle adopted = worker.Run(Wait(Seconds(100)));
    worker.GetObject().SetActive(false);
    Step(12);
    EXPECT_EQ(worker.ticks, 2);

    worker.GetObject().Destroy();
    Step(2);

    EXPECT_TRUE(awaiter.IsDone());
    EXPECT_FALSE(adopted.IsRunning());
    EXPECT_THAT([&] { wantsValue.Result(); }, FailsWith("has not produced its result"));
}

TEST_F(Routines, CanBeStoppedFromOutsideAndFromWithin) {
    auto& worker = Spawn<Worker>();
    worker.Run(worker.Tick(100ms)).Stop();
    const Task<> task = worker.StopItself();
    Step(12);
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(worker.ticks, 1);
}

Task<> WaitUntil(std::function<bool()> condition) {
    co_await Until(std::move(condition));
}

TEST_F(Routines, AConditionIsTestedOnceAFrameAndItsErrorFailsTheRoutine) {
    int tests = 0;
    const Task<> third = WaitUntil([&] { return ++tests == 3; });
    const Task<> failing = WaitUntil([] { return Handle<Worker>()->ticks > 0; });
    EXPECT_EQ(StepUntil([&] { return third.IsDone(); }), 3);
    EXPECT_THAT([&] { failing.Result(); }, FailsWith("never set"));
}

} // namespace
} // namespace Testing
