#include "ResourceCollectionDemo/Resources/ResourceNode.h"
#include "ResourceCollectionDemo/Tasks/TaskManager.h"
#include "ResourceDemo/DemoTest.h"

// The state records of the nodes and the chain, which a host may store: what they hold, and what bad ones do.

namespace Testing {
namespace {

using namespace Engine;
using namespace ResourceCollectionDemo;

using Records = DemoTest;

TEST_F(Records, ANodeWritesItsHealthAndMilestonesAndReadsThemBack) {
    ResourceNode& rock = On<ResourceNode>("Mossy boulder");
    EXPECT_EQ(rock.GetSaveData(), R"({"health":5.0,"milestones":[false,false,false],"isDead":false})");
    rock.TakeCraftingProgress(2);
    EXPECT_EQ(rock.GetSaveData(), R"({"health":3.0,"milestones":[true,false,false],"isDead":false})");

    ResourceNode& other = On<ResourceNode>("Grey boulder");
    other.LoadData(rock.GetSaveData());
    EXPECT_EQ(other.CurrentHealth(), 3);
    EXPECT_EQ(other.StageIndex(), 1);
    // A record with fewer flags than the kind has milestones: those missing have not fired.
    other.LoadData(R"({"health":1,"milestones":[true],"isDead":false})");
    EXPECT_THAT(other.MilestonesProcessed(), ElementsAre(true, false, false));
    EXPECT_EQ(other.StageIndex(), 2);

    other.LoadData(R"({"isDead":true})");
    Step();
    EXPECT_EQ(FindComponents<ResourceNode>().size(), 6u);
}

TEST_F(Records, BadRecordsAreLoggedErrorsThatChangeNothing) {
    ResourceNode& rock = On<ResourceNode>("Mossy boulder");
    rock.TakeCraftingProgress(1);
    TaskManager& tasks = *TaskManager::Instance();
    tasks.AddProgress(ResourceType::Wood, 4);
    const std::string node = rock.GetSaveData();
    const std::string chain = tasks.GetSaveData();

    for (const char* bad : {"{\"health\": 2,", "not json", "[1, 2]"}) {
        rock.LoadData(bad);
        tasks.LoadData(bad);
        EXPECT_EQ(Log().TakeErrors().size(), 2u) << bad;
    }
    tasks.LoadData(R"({"taskIndex":-1,"requirementCounts":[]})");
    EXPECT_EQ(Log().TakeErrors().size(), 1u);
    EXPECT_EQ(rock.GetSaveData(), node);
    EXPECT_EQ(tasks.GetSaveData(), chain);
    EXPECT_EQ(tasks.GetCurrentTask()->taskTitle, "Fix the Bridge");
}

TEST_F(Records, TheChainRecordRestoresTheTaskAndItsCounts) {
    TaskManager& tasks = *TaskManager::Instance();
    tasks.LoadData(R"({"taskIndex":1,"requirementCounts":[3,2]})");
    EXPECT_EQ(tasks.GetCurrentTask()->taskTitle, "Light the Forge");
    EXPECT_EQ(tasks.GetSaveData(), R"({"taskIndex":1,"requirementCounts":[3,2]})");
    // Counts that don't fit the task's requirements are dropped.
    tasks.LoadData(R"({"taskIndex":2,"requirementCounts":[3]})");
    EXPECT_EQ(tasks.GetSaveData(), R"({"taskIndex":2,"requirementCounts":[0,0,0]})");
}

TEST_F(Records, ProgressGoesOnlyToIncompleteRequirementsOfItsType) {
    TaskManager& tasks = *TaskManager::Instance();
    tasks.AddProgress(ResourceType::Gold, 5);
    EXPECT_EQ(tasks.GetSaveData(), R"({"taskIndex":0,"requirementCounts":[0,0]})");
    tasks.AddProgress(ResourceType::Wood, 13);
    tasks.AddProgress(ResourceType::Wood, 2);
    tasks.AddProgress(ResourceType::Stone, 2);
    // Not capped, and a complete one takes no more.
    EXPECT_EQ(tasks.GetSaveData(), R"({"taskIndex":0,"requirementCounts":[13,2]})");
}

class FinishedRecord : public DemoTest {
protected:
    void SetUp() override {
        Launch(Desktop::InstalledContent(DemoTypes(), "demo-content"));
        // Loaded before the chain's start routine runs: it must not start the chain again at its first task.
        const Task<> load = Scenes::Load("ResourceDemo", LoadMode::Single);
        StepUntil([] { return TaskManager::Instance() != nullptr; });
        TaskManager::Instance()->LoadData(R"({"taskIndex":3,"requirementCounts":[10,4,2]})");
        StepSeconds(3);
    }
};

TEST_F(FinishedRecord, AFinishedChainLoadsAsFinished) {
    const TaskManager& tasks = *TaskManager::Instance();
    EXPECT_TRUE(tasks.IsChainFinished());
    EXPECT_TRUE(tasks.IsCurrentTaskCompleted());
    EXPECT_EQ(tasks.GetCurrentTask()->taskTitle, "Raise the Golden Idol");
    EXPECT_EQ(tasks.taskPanel->AnchoredPosition().y, TaskManager::HiddenY);
    // Written again, it is the record that was stored, the last task's counts included.
    EXPECT_EQ(tasks.GetSaveData(), R"({"taskIndex":3,"requirementCounts":[10,4,2]})");
}

} // namespace
} // namespace Testing
