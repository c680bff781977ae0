/*
 * Checks how the event bus, the task executor and the queue of presented actions order their work.
 * Each test collects numbers or letters in the order in which callbacks ran and compares that
 * trace with the expected one. Frames are stepped by hand, so the tests can also tell on which
 * frame a callback ran.
 */
#include "Scripts/Base/GeneralEventBus.h"
#include "Scripts/Base/Services/ActionQueueService.h"
#include "Scripts/Base/Services/TaskExecutorService.h"
#include "Support/EngineTest.h"

namespace Testing {
namespace {

using Engine::Task;
using Telvo::Base::ActionQueueService;
using Telvo::Meta::TaskExecutorService;
using Telvo::Project::Base::GeneralEventBus;

using EventBus = EngineTest;

TEST_F(EventBus, CallsListenersInOrderLetsTheirErrorsThroughAndIsEmptyAfterARelaunch) {
    using enum GeneralEventBus::EventId;
    std::vector<float> heard;
    const auto listener = [&](const std::any& data) { heard.push_back(std::any_cast<float>(data)); };
    GeneralEventBus::RegisterListener(PlayerGotDamage, listener);
    GeneralEventBus::RegisterListener(PlayerGotDamage, [&](const std::any&) { heard.push_back(0); });
    GeneralEventBus::RegisterListener(PlayerGotDamage, listener);

    GeneralEventBus::Fire(PlayerGotDamage, 5.0f);
    GeneralEventBus::Fire(DamageEvaded);
    // With no payload the first listener's cast throws and Fire passes that on, so the two
    // listeners behind it are not reached and heard stays at 5, 0, 5.
    EXPECT_THROW(GeneralEventBus::Fire(PlayerGotDamage), std::bad_any_cast);
    Relaunch();
    GeneralEventBus::Fire(PlayerGotDamage, 6.0f);

    EXPECT_THAT(heard, ElementsAre(5, 0, 5));
}

class Executor : public EngineTest {
protected:
    static Task<> Wait(float seconds) { co_await Engine::Seconds(seconds); }

    // The letter is noted when the executor calls the function, not when it is registered. The
    // wait runs in a coroutine of its own, which needs nothing from this lambda's captures.
    std::function<Task<>()> Sequence(char name) {
        return [this, name] {
            started += name;
            return Wait(0.5f);
        };
    }

    std::string started;
};

TEST_F(Executor, ArmsForOneFrameAndThenRunsWhateverIsTheHead) {
    auto& executor = Spawn<TaskExecutorService>();
    executor.Register(Sequence('b'));
    executor.Register(Sequence('d'));
    Step();
    // Registered after the executor armed itself but before it picked a head; the higher number
    // puts it ahead of b and d.
    executor.Register(Sequence('a'), 1);
    EXPECT_EQ(started, "");
    Step();
    EXPECT_EQ(started, "a");

    // Half a second is 30 frames, and two more pass before b starts.
    EXPECT_EQ(StepUntil([&] { return started == "ab"; }), 30 + 2);
    executor.Register(Sequence('c'), 1);
    StepSeconds(5);

    EXPECT_EQ(started, "abcd");
    const auto lines = Log().TakeLines();
    EXPECT_EQ(lines.front(), "[TaskExecutorService]: execute begins. current tasks: 3");
    EXPECT_EQ(lines.back(), "[TaskExecutorService]: execute ends. current tasks: 0");
}

TEST_F(Executor, GoesOnAfterASequenceThatFailsOrLosesItsOwner) {
    struct Shot : Engine::Component {
        Task<> Play() { co_await Engine::Seconds(100); }
    };
    auto& executor = Spawn<TaskExecutorService>();
    auto& shot = Spawn<Shot>();
    // Not a coroutine, since it has no co_await or co_return: the call itself throws, before there
    // is a task to wait for.
    executor.Register([]() -> Task<> { throw std::runtime_error("it broke"); });
    executor.Register([&] { return shot.Play(); });
    executor.Register(Sequence('z'));
    Step(10);
    EXPECT_EQ(started, "");

    shot.Destroy();
    Step(4);

    EXPECT_EQ(started, "z");
    EXPECT_THAT(Log().TakeErrors(), ElementsAre(HasSubstr("it broke")));
}

class ActionQueue : public EngineTest {
protected:
    using Action = ActionQueueService::PresentingAction;

    template <class... Priority>
    std::shared_ptr<Action> Queue(char name, Priority... priority) {
        auto action = std::make_shared<Action>([this, name] { presented += name; }, priority...);
        queue.RegisterAction(action);
        return action;
    }

    ActionQueueService queue;
    std::string presented;
};

TEST_F(ActionQueue, PresentsByPriorityEachOnTheFrameAfterTheLastIsDone) {
    const auto c = Queue('c', 2);
    const auto b = Queue('b', 0);
    const auto d = Queue('d', 2);
    // No priority at all comes before 0, although it was queued last; c and d share 2 and keep the
    // order in which they were queued.
    const auto a = Queue('a');
    queue.Run(queue.StartPresenting());
    for (const auto& action : {a, b, c, d}) {
        const std::string before = presented;
        Step(5);
        queue.ActionDone(action->Id());
        EXPECT_EQ(presented, before);
        // Dropped in each round, so the lines checked at the end come only from the step after d
        // was done and from the repeated ActionDone.
        Log().TakeLines();
        Step();
    }
    queue.ActionDone(a->Id());

    EXPECT_EQ(presented, "abcd");
    EXPECT_THAT(
        Log().TakeLines(),
        ElementsAre("[ActionQueueService]: last action's IsDone is true! going to do next one!",
                    "[ActionQueueService]: StartPresenting with 0 actions",
                    "[ActionQueueService]: action list is empty!",
                    "[ActionQueueService]: action is done with id: " + a->Id().ToString() + " | exists? False"));
}

TEST_F(ActionQueue, RunsNothingTwiceAfterDoneAloneOrASecondStart) {
    const auto first = Queue('a');
    Queue('b');
    queue.Run(queue.StartPresenting());
    const Task<> second = queue.StartPresenting();
    Step(3);
    EXPECT_FALSE(second.IsDone());

    // Done is called on the action, without telling the queue; the waiting chains notice it by
    // themselves, and b is still presented only once.
    first->Done();
    Step(3);

    EXPECT_EQ(presented, "ab");
    EXPECT_TRUE(second.IsDone());
}

TEST_F(ActionQueue, AnActionWithoutACallbackEndsTheChainButNotTheQueue) {
    const auto empty = std::make_shared<Action>();
    queue.RegisterAction(empty);
    Queue('a', 1);
    EXPECT_THAT([&] { queue.StartPresenting().Result(); }, FailsWith("no callback"));

    queue.ActionDone(empty->Id());
    queue.Run(queue.StartPresenting());
    EXPECT_EQ(presented, "a");
}

} // namespace
} // namespace Testing
