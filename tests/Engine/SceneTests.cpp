/*
 * Follows scene objects from creation through frames, loads and unloads to their destruction.
 * Reporter writes its callbacks to the device log, Busy adds the per-frame ones, and Scripted runs
 * a lambda in each update. The tests step frames by hand and compare whole lists of lines, so a
 * missing, doubled or misplaced callback fails them. Taking the lines also empties the log, so
 * each list holds just what came since the one before.
 */
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Tweening/Tween.h"
#include "Support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

/// Writes each callback to the log as "name.callback".
class Reporter : public Component {
public:
    static void DeclareFields(Fields<Reporter>& fields) { fields.Add("hides", &Reporter::hides); }

    void Report(std::string_view what) const {
        Runtime::Current().GetDevice().log.Write(LogLevel::Info, GetObject().Name() + "." + std::string(what));
    }

    Handle<SceneObject> hides;

private:
    void OnCreate() override {
        Report("create");
        // Runs during creation, so an object whose own turn comes later is already inactive by
        // then.
        if (hides) {
            hides->SetActive(false);
        }
    }
    void OnEnable() override { Report("enable"); }
    void OnStart() override { Report("start"); }
    void OnAppPause(bool paused) override { Report(paused ? "pause" : "resume"); }
    void OnDisable() override { Report("disable"); }
    void OnDestroy() override { Report("destroy"); }
};

class Busy : public Reporter {
    void OnStart() override {
        Report("start");
        Run(Work());
        Tween::DelayedCall(*this, 0.02f, [this] { Report("tween"); });
    }
    void OnPhysicsStep() override { Report("physics"); }
    void OnUpdate() override { Report("update"); }
    void OnLateUpdate() override { Report("late"); }

    // Started in OnStart, it resumes one frame later. The tween and the late update of that frame
    // still report after the Destroy, since destruction waits for the frame's end.
    Task<> Work() {
        co_await NextFrame();
        Report("routine");
        GetObject().Destroy();
    }
};

class Scripted : public Component {
public:
    explicit Scripted(std::function<void()> update) : _update(std::move(update)) {}

private:
    void OnUpdate() override { _update(); }
    std::function<void()> _update;
};

class SceneTest : public EngineTest {
    // Reporter is registered because scene JSON names it; Busy and Scripted are added from code
    // alone.
    TypeRegistry Types() override { return TypeRegistry().Add<Reporter>(); }

protected:
    // The names are pasted into the JSON unescaped, so the object's must hold no quotes or
    // backslashes.
    void AuthorScene(const std::string& name, const std::string& object) {
        Author("Scenes/" + name + ".json",
               R"({"$type": "Scene", "objects": [{"name": ")" + object + R"(", "components": {"Reporter": {}}}]})");
    }
};

TEST_F(SceneTest, AFrameRunsItsStagesInOrder) {
    SceneObject::Create("a").AddComponent<Busy>();
    EXPECT_THAT(Log().TakeLines(), ElementsAre("a.create", "a.enable"));
    Step(1, 10ms);
    EXPECT_THAT(Log().TakeLines(), ElementsAre("a.start", "a.update", "a.late"));
    // The delayed call of 0.02 s was made in the 10 ms frame, so it falls due within these 30 ms.
    Step(1, 30ms);
    EXPECT_THAT(Log().TakeLines(), ElementsAre("a.physics", "a.physics", "a.update", "a.routine", "a.tween", "a.late",
                                               "a.disable", "a.destroy"));
}

TEST_F(SceneTest, AnObjectHiddenByAnEarlierCreationCallbackIsCreatedOnlyWhenShown) {
    Author("Scenes/First.json", R"({"$type": "Scene", "objects": [
        {"name": "root", "components": {"Reporter": {"hides": "@hero"}},
         "children": [{"name": "hero", "components": {"Reporter": {}}}]}]})");
    LoadScene("First");
    // Only root may report the pause: hero is inactive and has not had its creation callback yet.
    App().SetPaused(true);
    App().SetPaused(false);
    EXPECT_THAT(Log().TakeLines(),
                ElementsAre("root.create", "root.enable", "root.start", "root.pause", "root.resume"));
    EXPECT_EQ(FindComponents<Reporter>().size(), 1u);

    SceneObject& hero = FindComponents<Reporter>(Inactive::Include).at(1)->GetObject();
    hero.SetActive(true);
    Step();
    // Switching the parent off and on disables and enables both objects, parent first, but brings
    // no second create or start.
    hero.Parent()->SetActive(false);
    hero.Parent()->SetActive(true);
    Step();
    EXPECT_THAT(Log().TakeLines(), ElementsAre("hero.create", "hero.enable", "hero.start", "root.disable",
                                               "hero.disable", "root.enable", "hero.enable"));
}

TEST_F(SceneTest, UpdatesSurviveErrorsAndChangesToTheirOwnList) {
    std::string calls;
    // Captured by reference below, as it is filled only after the lambda that uses it has been
    // made.
    Handle<Scripted> victim;
    Spawn<Scripted>([] { Handle<Transform>()->Position(); });
    Spawn<Scripted>([&] {
        calls += 'a';
        victim->SetEnabled(!victim->IsEnabled());
    });
    victim = Spawn<Scripted>([&] { calls += 'v'; });
    Spawn<Scripted>([&] { calls += 'z'; });

    Step(2);

    // In the first frame 'a' disables the victim before its turn. In the second it enables it
    // again, too late for an update in that same frame. So 'v' never appears, while 'z' is neither
    // skipped nor run twice.
    EXPECT_EQ(calls, "az"
                     "az");
    EXPECT_THAT(Log().TakeErrors(),
                ElementsAre(HasSubstr("Scripted on 'Spawned': a handle to a Transform"), testing::_));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndTellsEachComponentOnce) {
    SceneObject& parent = SceneObject::Create("parent");
    const Handle<Reporter> child = SceneObject::Create("child", &parent).AddComponent<Reporter>();
    const Handle<Reporter> rescued = SceneObject::Create("rescued", &parent).AddComponent<Reporter>();
    Step();
    Log().TakeLines();

    child->Destroy();
    child->GetObject().Destroy();
    parent.Destroy();
    parent.Destroy();
    // Leaving the doomed parent before the frame ends is enough to survive.
    rescued->GetObject().SetParent(nullptr);
    EXPECT_TRUE(child->IsBeingDestroyed());
    EXPECT_THAT(FindComponents<Reporter>(), ElementsAre(rescued));

    Step();
    EXPECT_FALSE(child);
    EXPECT_TRUE(rescued);
    // The child was destroyed as a component, as an object and through its parent, yet it reports
    // once.
    EXPECT_THAT(Log().TakeLines(), ElementsAre("child.disable", "child.destroy"));
}

TEST_F(SceneTest, TransformsFollowTheirParentsAndKeepThePlacementAskedFor) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child", &SceneObject::Create("between", &parent));
    Transform& transform = child.GetTransform();
    transform.SetLocalPosition({0, 0, 1});
    EXPECT_THAT(transform.Position(), IsNear(Forward));

    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalRotation(FromEuler({0, 90, 0}));
    parent.GetTransform().SetLocalScale(Vec3(2));
    // The parent's scale of 2 and quarter turn about y take the local (0, 0, 1) to (2, 0, 0); its
    // position adds 10.
    EXPECT_THAT(transform.Position(), IsNear(Vec3(12, 0, 0)));
    transform.SetPosition({10, 4, 0});
    EXPECT_THAT(transform.LocalPosition(), IsNear(Vec3(0, 2, 0)));

    child.SetParent(nullptr, Keep::WorldPlacement);
    EXPECT_THAT(transform.Position(), IsNear(Vec3(10, 4, 0)));
    EXPECT_THAT(transform.Forward(), IsNear(Right));
    EXPECT_THAT(transform.LocalScale(), IsNear(Vec3(2)));

    parent.GetTransform().SetLocalScale(Vec3(0));
    child.SetParent(&parent);
    // A scale of zero can't be inverted, so the local position has to come out as exactly zero,
    // not as infinity or NaN.
    transform.SetPosition({1, 2, 3});
    EXPECT_EQ(transform.LocalPosition(), Vec3(0));
    EXPECT_THAT([&] { parent.SetParent(&child); }, FailsWith("can't be put under itself"));
}

TEST_F(SceneTest, ASingleLoadReplacesAllButTheSurvivorsAndAnAdditiveOneNothing) {
    AuthorScene("One", "survivor");
    AuthorScene("Two", "second");
    AuthorScene("Three", "third");
    std::vector<std::string> events;
    Scenes::Loaded().Subscribe([&](const std::string& name) { events.push_back("+" + name); });
    Scenes::Unloaded().Subscribe([&](const std::string& name) { events.push_back("-" + name); });
    LoadScene("One");
    const auto survivor = FindComponent<Reporter>();
    survivor->GetObject().SurviveSceneLoads();
    const Handle<SceneObject> free = SceneObject::Create("free");

    LoadScene("Two", true);
    EXPECT_TRUE(free);
    EXPECT_EQ(FindComponents<Reporter>().at(1)->GetObject().SceneName(), "Two");
    LoadScene("Three");

    // The single load of Three first reports the scenes that it removes, in the order of their
    // loading. One counts as unloaded even though its survivor lives on.
    EXPECT_THAT(events, ElementsAre("+One", "+Two", "-One", "-Two", "+Three"));
    EXPECT_TRUE(survivor);
    EXPECT_FALSE(free);

    Log().TakeLines();
    Quit();
    EXPECT_THAT(Log().TakeLines(),
                ElementsAre("third.disable", "third.destroy", "survivor.disable", "survivor.destroy"));
}

TEST_F(SceneTest, ALoadTakesAFixedNumberOfFramesAndCannotBeUnloadedMeanwhile) {
    AuthorScene("One", "object");
    const Task<> load = Scenes::Load("One", LoadMode::Additive);
    Step();
    EXPECT_FALSE(Scenes::Unload("One"));
    EXPECT_EQ(StepUntil([&] { return load.IsDone(); }), 3);

    const auto reporter = FindComponent<Reporter>();
    EXPECT_TRUE(Scenes::Unload("One"));
    // The first call has already claimed the scene, though its objects live until the next step.
    EXPECT_FALSE(Scenes::Unload("One"));
    EXPECT_TRUE(reporter);
    Step();
    EXPECT_FALSE(reporter);
}

TEST_F(SceneTest, ALoadThatFailsChangesNothing) {
    AuthorScene("Good", "object");
    Author("Scenes/Bad.json", R"({"$type": "Scene", "objects": [{"name": "a", "components": {"Reporter": {}}}, {}]})");
    LoadScene("Good");
    Log().TakeLines();

    EXPECT_THAT([&] { LoadScene("Nowhere"); }, FailsWith("there is no scene named 'Nowhere'"));
    EXPECT_THAT([&] { LoadScene("Bad"); }, FailsWith("Scenes/Bad.json: objects[1]: 'name' is missing"));
    EXPECT_TRUE(Scenes::IsLoaded("Good"));
    // The first object in Bad is sound, yet even its creation callback never ran: the fault in the
    // second stops the load before that.
    EXPECT_THAT(Log().TakeLines(), IsEmpty());
}

} // namespace
} // namespace Testing
