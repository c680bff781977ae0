#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Label.h"
#include "ResourceCollectionDemo/Items/ResourceDropItem.h"
#include "ResourceCollectionDemo/Managers/InventoryManager.h"
#include "ResourceCollectionDemo/Resources/MouseClickRaycaster.h"
#include "ResourceCollectionDemo/Resources/ResourceNode.h"
#include "ResourceCollectionDemo/Tasks/TaskManager.h"
#include "ResourceCollectionDemo/Tasks/TaskStation.h"
#include "ResourceCollectionDemo/Ui/TaskInteractionItem.h"
#include "ResourceCollectionDemo/Ui/TaskInteractionPanel.h"
#include "ResourceDemo/DemoTest.h"

// The demo played as a player plays it: taps on its nodes, the space key at its stations, deposits and applies.

namespace Testing {
namespace {

using namespace Engine;
using namespace ResourceCollectionDemo;

class Chain : public DemoTest {
protected:
    static TaskManager& Tasks() { return *TaskManager::Instance(); }
    static TaskInteractionPanel& Panel() { return *TaskInteractionPanel::Instance(); }

    /// Deposits into every row of the open station panel, as many times as it takes.
    void DepositAll() {
        for (const Handle<TaskInteractionItem>& row : FindComponents<TaskInteractionItem>()) {
            row->Deposit();
        }
        StepSeconds(1);
    }

    /// Presses the apply button and lets its feedback end.
    void Apply(int presses = 1) {
        for (int press = 0; press < presses; ++press) {
            Panel().applyButton->OnPointerClick();
            Step(2);
        }
        StepSeconds(0.4f);
    }

    /// Space opens the current station, which is then filled and applied; then the chain's pause passes.
    void PlayStation() {
        Tap(InputControl::Space);
        StepSeconds(0.5f);
        ASSERT_TRUE(Panel().IsOpen());
        DepositAll();
        Apply();
        StepSeconds(2.5f);
    }

    void TapNode(const std::string& name) {
        const Vec3 screen = Camera::Main()->WorldToScreen(Named(name).GetTransform().Position() + Vec3(0, 0.8f, 0));
        Tap(Vec2(screen));
        Step();
    }
};

TEST_F(Chain, TheSpaceKeyLeadsThroughAllThreeStationsToTheEnd) {
    EXPECT_EQ(Tasks().GetCurrentTask()->taskTitle, "Fix the Bridge");
    EXPECT_FALSE(Named("Mended bridge").IsActiveSelf());

    PlayStation();
    EXPECT_TRUE(Named("Mended bridge").IsActiveSelf());
    EXPECT_FALSE(Named("Broken bridge").IsActiveSelf());
    EXPECT_EQ(Tasks().GetCurrentTask()->taskTitle, "Light the Forge");
    EXPECT_THAT(On<Label>("Hint").text, HasSubstr("Forge"));

    PlayStation();
    EXPECT_TRUE(Named("Forge fire").IsActiveSelf());
    PlayStation();
    EXPECT_TRUE(Named("Golden idol").IsActiveSelf());
    EXPECT_TRUE(Tasks().IsChainFinished());
    EXPECT_EQ(CountLogged("All Tasks Completed!"), 1);
    EXPECT_EQ(std::ranges::count(SoundsPlayed(), "TaskComplete"), 3);

    // The starting amounts were just enough, and the last station does not open again.
    for (const auto& entry : InventoryManager::Instance()->inventoryData) {
        EXPECT_EQ(entry.amount, 0) << static_cast<int>(entry.type);
    }
    Tap(InputControl::Space);
    StepSeconds(0.5f);
    EXPECT_FALSE(Panel().IsOpen());
}

TEST_F(Chain, TheSpaceKeyOpensAndClosesTheStationOnAlternatePresses) {
    for (const bool open : {true, false, true, false}) {
        Tap(InputControl::Space);
        StepSeconds(0.5f);
        EXPECT_EQ(Panel().IsOpen(), open);
    }
    // Handing the key to another station while this one is open closes this one first.
    Tap(InputControl::Space);
    StepSeconds(0.5f);
    On<MouseClickRaycaster>("Hands").SetCurrentStation(&On<TaskStation>("Forge station"));
    StepSeconds(0.5f);
    EXPECT_FALSE(Panel().IsOpen());
}

TEST_F(Chain, ATaskCompletesOnceHoweverOftenItIsApplied) {
    Tap(InputControl::Space);
    StepSeconds(0.5f);
    DepositAll();
    // Twice within the button's feedback, then again at the station while the chain pauses before the next task.
    Apply(2);
    On<TaskStation>("Bridge station").CompleteStationTask();
    Tasks().CompleteCurrentTask();
    StepSeconds(2.5f);
    EXPECT_EQ(Tasks().GetCurrentTask()->taskTitle, "Light the Forge");
    EXPECT_EQ(CountLogged("[TaskManager] Completed Task"), 1);
    EXPECT_EQ(std::ranges::count(SoundsPlayed(), "TaskComplete"), 1);
}

TEST_F(Chain, AFinishedTaskCompletedAgainAfterTheLastStaysFinished) {
    PlayStation();
    PlayStation();
    PlayStation();
    const std::string finished = Tasks().GetSaveData();
    On<TaskStation>("Shrine station").CompleteStationTask();
    Tasks().CompleteCurrentTask();
    StepSeconds(3);
    EXPECT_EQ(Tasks().GetSaveData(), finished);
    EXPECT_THAT(finished, HasSubstr("\"taskIndex\":3"));
    EXPECT_EQ(CountLogged("All Tasks Completed!"), 1);
}

TEST_F(Chain, AnObjectTaggedPlayerOpensTheStationItWalksInto) {
    SceneObject& player = SceneObject::Create("Walker");
    player.SetTag("Player");
    player.GetTransform().SetPosition({-10, 0, 0});
    player.AddComponent<BoxCollider>().size = Vec3(0.8f);
    Step(2);
    player.GetTransform().SetPosition(Named("Bridge station").GetTransform().Position() + Vec3(0, 0.5f, 0));
    StepSeconds(0.5f);
    EXPECT_TRUE(Panel().IsOpen());
    EXPECT_EQ(Panel().CurrentStation(), &On<TaskStation>("Bridge station"));

    player.GetTransform().SetPosition({-10, 0, 0});
    StepSeconds(0.5f);
    EXPECT_FALSE(Panel().IsOpen());

    // Another station, whose task is not the current one, stays shut.
    player.GetTransform().SetPosition(Named("Forge station").GetTransform().Position() + Vec3(0, 0.5f, 0));
    StepSeconds(0.5f);
    EXPECT_FALSE(Panel().IsOpen());
}

TEST_F(Chain, TapsHarvestATreeInStagesWithLootAtItsMilestones) {
    const Handle<ResourceNode> tree = On<ResourceNode>("Oak by the path");
    const auto loot = [] { return FindComponents<ResourceDropItem>().size(); };
    const std::vector<std::pair<int, std::size_t>> stageAndLoot{{0, 0}, {1, 1}, {1, 1}, {2, 2}, {2, 5}};
    for (const auto& [stage, icons] : stageAndLoot) {
        TapNode("Oak by the path");
        if (tree) {
            EXPECT_EQ(tree->StageIndex(), stage);
        }
        EXPECT_EQ(loot(), icons);
    }
    EXPECT_FALSE(tree);
    EXPECT_EQ(CountLogged("Oak by the path Harvested!"), 1);
    EXPECT_EQ(std::ranges::count(SoundsPlayed(), "ChopWood"), 5);
    // The loot pops away by itself and never reaches the inventory.
    StepSeconds(2.5f);
    EXPECT_EQ(loot(), 0u);
    EXPECT_EQ(InventoryManager::Instance()->inventoryData.front().amount, 18);
}

TEST_F(Chain, StonesAndGoldAreSilentWhenHit) {
    TapNode("Mossy boulder");
    TapNode("Gold vein");
    TapNode("Iron vein");
    EXPECT_THAT(SoundsPlayed(), ElementsAre("StrikeMetal"));
    EXPECT_EQ(On<ResourceNode>("Mossy boulder").CurrentHealth(), 4);
}

} // namespace
} // namespace Testing
