/*
 * Plays the loaded demo scene through its singletons and components, moves simulated time on in
 * steps, then reads the results from the components, the fake audio and haptics, and the log.
 * Tests on the Parts fixture start two seconds after launch, through DemoTest's SetUp, and share
 * nothing with each other but the content. The tests that use a row of the task panel open the
 * bridge station first, and objects that may die during a step are held by handle. The last test
 * needs no scene and runs on a bare engine.
 */
#include "Engine/Scene/Instantiate.h"
#include "Engine/UI/Image.h"
#include "ResourceCollectionDemo/Items/ResourceDropItem.h"
#include "ResourceCollectionDemo/Managers/AudioLibrary.h"
#include "ResourceCollectionDemo/Managers/AudioManager.h"
#include "ResourceCollectionDemo/Managers/InventoryManager.h"
#include "ResourceCollectionDemo/Managers/VibrationManager.h"
#include "ResourceCollectionDemo/Resources/ResourceCanvas.h"
#include "ResourceCollectionDemo/Resources/ResourceNode.h"
#include "ResourceCollectionDemo/Tasks/TaskManager.h"
#include "ResourceCollectionDemo/Tasks/TaskStation.h"
#include "ResourceCollectionDemo/Ui/FloatingText.h"
#include "ResourceCollectionDemo/Ui/TaskInteractionItem.h"
#include "ResourceCollectionDemo/Ui/TaskInteractionPanel.h"
#include "ResourceCollectionDemo/Ui/UiButtonTween.h"
#include "ResourceCollectionDemo/Ui/UiManager.h"
#include "ResourceCollectionDemo/Utils/ObjectPooler.h"
#include "ResourceCollectionDemo/Utils/PoolObject.h"
#include "ResourceDemo/DemoTest.h"

// The pieces behind the demo's scene: deposits and their bursts, the pool, the sounds, haptics and counters.

namespace Testing {
namespace {

using namespace Engine;
using namespace ResourceCollectionDemo;

class Parts : public DemoTest {
protected:
    // Returns the live entry, so a test that sets its amount changes the real inventory without
    // going through AddResource. The type must have an entry, as the search result is dereferenced
    // unchecked.
    static InventoryManager::InventoryEntry& Entry(ResourceType type) {
        auto& entries = InventoryManager::Instance()->inventoryData;
        return *std::ranges::find(entries, type, &InventoryManager::InventoryEntry::type);
    }

    // Row finds nothing to return until the panel has its rows, so this comes before it; the half
    // second gives the panel time to open.
    void OpenBridgeStation() {
        Tap(InputControl::Space);
        StepSeconds(0.5f);
    }

    /// The panel's row for the type.
    static TaskInteractionItem& Row(ResourceType type) {
        for (const Handle<TaskInteractionItem>& row : FindComponents<TaskInteractionItem>()) {
            if (row->RequirementType() == type) {
                return *row;
            }
        }
        // Throwing ends the test with a message, so callers can use the reference without a check.
        throw std::runtime_error("no such row");
    }

    static std::size_t FlyingIcons() {
        std::size_t count = 0;
        for (const auto& child : UiManager::Instance()->canvas->GetObject().Children()) {
            // An icon marked for destruction can still be among the canvas's children; it has
            // landed and is not counted.
            count += child->Name() == "Flying icon" && !child->IsBeingDestroyed() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(Parts, ADepositTakesWhatIsThereUpToWhatIsNeededAndFliesEightIcons) {
    // Ten is below the twelve the bridge needs, so the deposit empties the entry, leaves the
    // requirement two short and keeps the apply button disabled to the end of the test.
    Entry(ResourceType::Wood).amount = 10;
    OpenBridgeStation();
    TaskInteractionItem& wood = Row(ResourceType::Wood);
    const auto lightHaptics = [&] { return std::ranges::count(Haptics().played, HapticPreset::LightImpact); };
    // The record of haptics runs from launch, so only the difference from here on belongs to the
    // deposit.
    const auto lightBefore = lightHaptics();
    wood.Deposit();
    // No step has run since the deposit: the amounts move at once, and the icons only follow for
    // show.
    EXPECT_EQ(Entry(ResourceType::Wood).amount, 0);
    EXPECT_EQ(TaskManager::Instance()->GetCurrentTask()->requirements[0].amountCollected, 10);
    EXPECT_EQ(wood.countText->text, "10/12");

    // One icon every 0.05 s, each arriving with its sound and a light haptic.
    Step();
    EXPECT_EQ(FlyingIcons(), 1u);
    // At 0.05 s apart the eighth icon leaves at 7 × 0.05 = 0.35 s, so by now all are out and none
    // has landed.
    StepSeconds(0.4f);
    EXPECT_EQ(FlyingIcons(), 8u);
    StepSeconds(1);
    EXPECT_EQ(FlyingIcons(), 0u);
    EXPECT_EQ(std::ranges::count(SoundsPlayed(), "Collect"), 8);
    EXPECT_EQ(lightHaptics(), lightBefore + 8);

    // With nothing left the button only shakes.
    wood.Deposit();
    Step(3);
    EXPECT_EQ(FlyingIcons(), 0u);
    EXPECT_EQ(Entry(ResourceType::Wood).amount, 0);
    // An offset from zero three frames in is the shake caught under way.
    EXPECT_NE(wood.depositButton->GetTransform().LocalPosition(), Vec3(0));
    EXPECT_FALSE(TaskInteractionPanel::Instance()->applyButton->IsInteractable());
}

TEST_F(Parts, IconsFlyingToARowThatIsRebuiltFinishWhereItLastWas) {
    OpenBridgeStation();
    TaskInteractionItem& stone = Row(ResourceType::Stone);
    // Copied now, because the row behind the reference is destroyed when the panel is shown again.
    const Vec3 rowPoint = stone.GetTransform().Position();
    stone.Deposit();
    // The sixth and last icon leaves at 5 × 0.05 = 0.25 s, so the rows go while some icons are in
    // the air and before all have left.
    StepSeconds(0.2f);
    // Showing the panel again destroys the rows.
    On<TaskStation>("Bridge station").SimulateEnter();
    Step();
    // Icons may land and be destroyed during the next wait; their handles then turn empty and the
    // loop below skips them.
    std::vector<Handle<Transform>> icons;
    for (const auto& child : UiManager::Instance()->canvas->GetObject().Children()) {
        if (child->Name() == "Flying icon") {
            icons.emplace_back(child->GetTransform());
        }
    }
    // Without an icon in flight the distance check would pass without having checked anything.
    ASSERT_FALSE(icons.empty());
    StepSeconds(0.55f);
    for (const Handle<Transform>& icon : icons) {
        if (icon) {
            EXPECT_LT(Distance(icon->Position(), rowPoint), 150.0f);
        }
    }
    StepSeconds(1);
    EXPECT_EQ(FlyingIcons(), 0u);
    // All six arrive with their sound, those that left after the row was gone included.
    EXPECT_EQ(std::ranges::count(SoundsPlayed(), "Collect"), 6);
}

TEST_F(Parts, ThePoolHandsOutEachCopyOnceAndNeverADestroyedOne) {
    ObjectPooler& pool = *ObjectPooler::Instance();
    // With growth off an empty pool returns null instead of making a copy, which lets the test
    // count the stock: ten pulls succeed and the eleventh does not.
    pool.PoolableTypes.front().AutoExpand = false;
    std::vector<SceneObject*> pulled;
    for (int index = 0; index < 10; ++index) {
        pulled.push_back(ObjectPooler::Pull("FloatingText", {1, 2, 3}));
    }
    EXPECT_TRUE(std::ranges::none_of(pulled, [](SceneObject* copy) { return copy == nullptr; }));
    EXPECT_EQ(ObjectPooler::Pull("FloatingText"), nullptr);
    EXPECT_EQ(ObjectPooler::Pull("NoSuchKind"), nullptr);

    // Returned twice within the wait: queued once.
    pulled[0]->SetActive(false);
    // Switching the copy off already sends it back, so this call and the second switch-off are
    // repeats of a return that is still waiting.
    ObjectPooler::PushBack(*pulled[0]);
    pulled[0]->SetActive(true);
    pulled[0]->SetActive(false);
    // The return takes effect with the next step, not within the call.
    EXPECT_EQ(pool.SleepingCount("FloatingText"), 0u);
    Step();
    EXPECT_EQ(pool.SleepingCount("FloatingText"), 1u);
    // Queued twice, the same copy would also come out of the second pull and have two users at
    // once.
    EXPECT_EQ(ObjectPooler::Pull("FloatingText"), pulled[0]);
    EXPECT_EQ(ObjectPooler::Pull("FloatingText"), nullptr);

    // A sleeping copy that something else destroys is never handed out.
    pulled[1]->SetActive(false);
    Step();
    pulled[1]->Destroy();
    // Pulled before a step has passed, so the pool has to notice a copy that is only just marked
    // as destroyed.
    EXPECT_EQ(ObjectPooler::Pull("FloatingText"), nullptr);
    Step();

    // By template, with growth on, a pull always gets a copy of the kind.
    pool.PoolableTypes.front().AutoExpand = true;
    SceneObject* grown = ObjectPooler::Pull(*pool.PoolableTypes.front().Template);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->Name(), "FloatingText");
    EXPECT_NE(grown->GetComponent<PoolObject>(), nullptr);
}

TEST_F(Parts, AFloatingNumberRisesFadesAndGoesBackToThePool) {
    SceneObject& number = *ObjectPooler::Pull("FloatingText");
    auto& text = number.RequireComponent<ResourceCollectionDemo::FloatingText>();
    text.Show("3", Colors::White, {0, 0, 0});
    const Vec3 start = number.GetTransform().Position();
    // Shown at the origin, the number starts at a random offset of at most 0.5 sideways and 0.3 up
    // or down.
    EXPECT_LE(std::abs(start.x), 0.5f);
    EXPECT_LE(std::abs(start.y), 0.3f);
    EXPECT_EQ(text.text->text, "3");
    StepSeconds(0.7f);
    EXPECT_TRUE(number.IsActiveSelf());
    // At 0.7 s it is more than half faded but still active; by 0.8 s it has switched itself off,
    // which is what returns it to the pool.
    EXPECT_LT(text.text->color.a, 0.5f);
    StepSeconds(0.1f);
    EXPECT_FALSE(number.IsActiveSelf());
    const float top = number.GetTransform().Position().y;
    // The bounds allow for the uneven start: a rise of 1.5 from 0.3 below gives 1.2, and one of
    // 2.5 from 0.3 above gives 2.8.
    EXPECT_GE(top, 1.2f);
    EXPECT_LE(top, 2.8f);
}

TEST_F(Parts, SoundsComeFromGroupsFirstThenSingleClips) {
    AudioLibrary& library = *AudioLibrary::Instance();
    // With the groups gone, a name can only be found among the single clips.
    library.soundGroups.clear();
    EXPECT_TRUE(library.GetClip("Crafting_Wood"));
    EXPECT_FALSE(library.GetRandomClipFromGroup("Crafting_Wood"));
    AudioManager::Instance()->PlaySound("NoSuchSound");
    // An unknown name is logged once and starts no sound, and the test goes on.
    EXPECT_EQ(CountLogged("soundName : NoSuchSound"), 1);
    EXPECT_TRUE(Audio().sounds.empty());

    AudioManager::Instance()->PlaySound("TaskComplete");
    ASSERT_EQ(Audio().sounds.size(), 1u);
    AudioManager::ToggleGlobalMute(true);
    // Muting reaches a sound that is already playing; the recording audio never ends one by
    // itself, so it is still there to be checked.
    EXPECT_EQ(Audio().sounds.back().gain, 0);
    AudioManager::ToggleGlobalMute(false);
    EXPECT_GT(Audio().sounds.back().gain, 0);
}

TEST_F(Parts, ASecondManagerRemovesItselfAndLeavesTheFirst) {
    InventoryManager* first = InventoryManager::Instance();
    SceneObject& extra = SceneObject::Create("Second inventory");
    extra.AddComponent<InventoryManager>();
    extra.AddComponent<AudioLibrary>();
    // The reference is of no use once the object is destroyed, while the handle turns empty and
    // can be tested.
    const Handle<SceneObject> second = extra;
    Step();
    EXPECT_EQ(InventoryManager::Instance(), first);
    EXPECT_FALSE(second);
}

TEST_F(Parts, TheCounterCountsToTheNewAmountRoundingHalvesToEven) {
    InventoryManager::InventoryEntry& wood = Entry(ResourceType::Wood);
    InventoryManager::Instance()->AddResource(ResourceType::Wood, -3);
    // The amount changes at once, 18 − 3 = 15; only the text takes time to follow.
    EXPECT_EQ(wood.amount, 15);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        // Keeps a text only when it differs from the last one, so forty frames shrink to the
        // sequence a player sees. With halves going to even, 17.5 still shows as 18 and 16.5
        // already as 16.
        if (shown.empty() || shown.back() != wood.amountText->text) {
            shown.push_back(wood.amountText->text);
        }
    }
    EXPECT_THAT(shown, ElementsAre("18", "17", "16", "15"));
}

TEST_F(Parts, LootGivenATargetFliesToWhereTheTargetIsAndReportsItsArrival) {
    const Handle<RectTransform> target = InventoryManager::Instance()->GetTargetIcon(ResourceType::Gold);
    auto& prototype = dynamic_cast<SceneObject&>(App().Content().Load("Templates/LootIcon"));
    SceneObject& loot = Instantiate(prototype, &UiManager::Instance()->canvas->GetObject());
    const Handle<SceneObject> item = loot;
    // Empty until the callback runs, which tells "not there yet" from an arrival at the origin.
    std::optional<Vec3> arrivedAt;
    float arrivedScale = 0;
    loot.RequireComponent<ResourceDropItem>().Setup(nullptr, {0, 1, 0}, UiManager::Instance()->canvas.Get(), target,
                                                    [&] {
                                                        // Read inside the callback, while the item still
                                                        // exists; one step after the arrival it is gone.
                                                        arrivedAt = loot.GetTransform().Position();
                                                        arrivedScale = loot.GetTransform().LocalScale().x;
                                                    });
    // It drops and rests for at least 1.15 s; the target moves while the item is on its way.
    StepSeconds(1.1f);
    EXPECT_FALSE(arrivedAt);
    StepSeconds(0.6f);
    // The move is about 126 units long, so an item that flew to the target's old place would miss
    // the one-unit limit below by far.
    target->GetTransform().SetPosition(target->GetTransform().Position() + Vec3(120, 40, 0));
    StepSeconds(0.9f);
    ASSERT_TRUE(arrivedAt);
    EXPECT_LT(Distance(*arrivedAt, target->GetTransform().Position()), 1.0f);
    EXPECT_NEAR(arrivedScale, 0.5f, 0.01f);
    Step();
    EXPECT_FALSE(item);
}

TEST_F(Parts, ANodesHealthBarShowsWithAHitAndHidesAgainAfterAWhile) {
    ResourceNode& rock = On<ResourceNode>("Grey boulder");
    const ResourceCanvas& bar = *rock.resourceCanvas;
    EXPECT_FALSE(bar.healthBarObject->IsActiveSelf());
    rock.TakeDamage();
    StepSeconds(0.5f);
    EXPECT_TRUE(bar.healthBarObject->IsActiveSelf());
    // One hit takes a fifth of the health. The half second lets both fills, front and background,
    // reach the new value.
    EXPECT_NEAR(bar.fillImage->fillAmount, 0.8f, 0.001f);
    EXPECT_NEAR(bar.fillImageBackground->fillAmount, 0.8f, 0.001f);
    // About 2.1 s after the hit the bar has hidden itself again.
    StepSeconds(1.6f);
    EXPECT_FALSE(bar.healthBarObject->IsActiveSelf());
}

TEST_F(Parts, AButtonDipsAndComesBackWithItsSoundAndHaptic) {
    auto& apply = On<UiButtonTween>("Apply");
    const Vec3 rest = apply.GetTransform().LocalScale();
    const auto lightHaptics = [&] { return std::ranges::count(Haptics().played, HapticPreset::LightImpact); };
    const auto hapticsBefore = lightHaptics();
    apply.Click();
    StepSeconds(0.05f);
    // The dip is at its deepest after 0.05 s, a fifth off the resting scale, and is over by 0.11
    // s.
    EXPECT_NEAR(apply.GetTransform().LocalScale().x, rest.x * 0.8f, 0.02f);
    StepSeconds(0.06f);
    EXPECT_NEAR(apply.GetTransform().LocalScale().x, rest.x, 0.001f);
    EXPECT_THAT(SoundsPlayed(), ElementsAre("ButtonClick"));
    EXPECT_EQ(lightHaptics(), hapticsBefore + 1);

    // A dip deeper than the button never turns it inside out.
    apply.scaleAmount = 1.5f;
    apply.Click();
    StepSeconds(0.05f);
    EXPECT_NEAR(apply.GetTransform().LocalScale().x, 0, 0.001f);
}

using Vibration = EngineTest;

// Of three calls only the middle one plays: the first falls in the quiet start, the last comes
// after the switch-off. Its different preset shows which one got through.
TEST_F(Vibration, StaysQuietForItsFirstMomentsAndUntilTurnedOff) {
    auto& vibration = Spawn<VibrationManager>();
    Step();
    vibration.DoVibrate(HapticPreset::LightImpact);
    StepSeconds(0.35f);
    vibration.DoVibrate(HapticPreset::MediumImpact);
    vibration.ToggleVibrate(false);
    vibration.DoVibrate(HapticPreset::LightImpact);
    EXPECT_THAT(Haptics().played, ElementsAre(HapticPreset::MediumImpact));
}

} // namespace
} // namespace Testing
