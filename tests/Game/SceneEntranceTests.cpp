/*
 * Drives an area's entrance from the streaming service's event to its end and checks the banner,
 * the traits shown on the minimap and the task executor behind them. An entrance is a sequence in
 * that executor, so a marker queued after it starts only once the entrance has ended, which is how
 * the tests see that nothing is left hanging. Waits are in game time, with a whole entrance taken
 * as about 3.5 seconds.
 */
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Base/Services/TaskExecutorService.h"
#include "Scripts/Core/Map/SceneStreamingManagerService.h"
#include "Scripts/Meta/BloodHuntInfoPopup.h"
#include "Scripts/Meta/EnemiesWeaknessPresenter.h"
#include "Scripts/Meta/SceneEntrancePopup.h"
#include "Scripts/UI/MiniMapPresenter.h"
#include "Support/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Duskar::Core::World::SceneStreamingManagerService;
using Duskar::UI::MiniMapPresenter;
using Project::Base::SceneName;
using Telvo::Meta::EnemiesWeaknessPresenter;
using Telvo::Meta::SceneEntrancePopup;

/// The real game with its entrance banners, after the first area's has gone. Areas are entered by the
/// streaming service's report alone; the Mirefen has no name, no weakness and more armor types than the banner has
/// places for, and the Emberwild has no armor.
class Entrances : public GameTest {
protected:
    void SetUp() override {
        WithEntrances();
        // Written before LaunchWith starts the game. Scene_2 is left out of biomeNames, which
        // gives the empty banner name tested below; a multiplier above 1 goes with a weakness and
        // one below 1 with armor.
        Author("Tables/Biomes.json", R"({"$type": "BiomesConfigs",
          "biomeNames": {"Scene_1": "Whisperwood", "Scene_3": "Emberwild"},
          "biomesData": [
            {"sceneName": "Scene_1", "damageFactors": [
              {"factorType": "Weakness", "damageType": "Blood", "multiplier": 1.2},
              {"factorType": "Armor", "damageType": "Astral", "multiplier": 0.8}]},
            {"sceneName": "Scene_2", "damageFactors": [
              {"factorType": "Armor", "damageType": "Blood", "multiplier": 0.8},
              {"factorType": "Armor", "damageType": "Wild", "multiplier": 0.8},
              {"factorType": "Armor", "damageType": "Astral", "multiplier": 0.8}]},
            {"sceneName": "Scene_3", "damageFactors": [
              {"factorType": "Weakness", "damageType": "Astral", "multiplier": 1.3}]}]})");
        LaunchWith();
        StepUntil([] { return !Scenes::IsLoaded("Initializer") && Banner(); });
        // The launch brings up a banner of its own; waiting until it is gone keeps a later
        // Banner() from finding that one.
        StepUntil([] { return !Banner(); });
        Step(3);
    }

    static Handle<SceneEntrancePopup> Banner() { return FindComponent<SceneEntrancePopup>(); }
    // Needs a banner that is up, since the handle is followed unchecked; the tests step until
    // Banner() holds before they ask.
    static SceneObject& BannerPart(std::string_view path) { return *Banner()->GetObject().FindChild(path); }
    static std::string BannerName() { return BannerPart("Content/Name").GetComponent<Label>()->text; }
    static MiniMapPresenter& Map() { return *FindComponent<MiniMapPresenter>(Inactive::Include); }
    static SceneObject& MapPart(std::string_view path) { return *Map().GetObject().FindChild(path); }
    static void Enter(SceneName area) { ServiceLocator::Find<SceneStreamingManagerService>().SceneLoaded.Raise(area); }
    static Telvo::Base::PopupManager& Popups() { return ServiceLocator::Find<Telvo::Base::PopupManager>(); }

    /// Queues a sequence behind the entrances that notes when it starts.
    void QueueMarker() {
        ServiceLocator::Find<Telvo::Meta::TaskExecutorService>().Register([this] { return Note(&markerStarted); });
    }
    // A coroutine with its own copy of the pointer, so it does not depend on the lambda that
    // started it.
    static Task<> Note(double* startedAt) {
        *startedAt = Time::Now();
        co_return;
    }

    // Negative until the marker runs; a game time of 0 or more means that it did.
    double markerStarted = -1;
};

TEST_F(Entrances, TheBannerNamesTheAreaHoldsAboutThreeSecondsAndHandsItsIconsToTheMap) {
    Enter(SceneName::Scene_3);
    const double entered = Time::Now();
    StepUntil([] { return static_cast<bool>(Banner()); });
    EXPECT_EQ(BannerName(), "Emberwild");
    EXPECT_FALSE(BannerPart("Content/Resists").IsActiveSelf()) << "no armor, no heading";
    EXPECT_FALSE(BannerPart("Content/Armor 1").IsActiveSelf());
    const auto weakness = EnemiesWeaknessPresenter::WeaknessIconOf(SceneName::Scene_3);
    // Two empty handles would also be equal, so an icon must exist before the comparisons mean
    // anything.
    ASSERT_TRUE(weakness);
    EXPECT_EQ(BannerPart("Content/Weakness frame/Weakness").GetComponent<Image>()->sprite, weakness);
    EXPECT_EQ(MapPart("Area traits/Weakness").GetComponent<Image>()->sprite, weakness);
    EXPECT_FALSE(MapPart("Area traits/Armor 1").IsActiveSelf());

    QueueMarker();
    StepUntil([] { return !Banner(); });
    EXPECT_NEAR(Time::Now() - entered, 3.5, 0.4) << "fade in, hold, fade out, close";
    StepUntil([this] { return markerStarted >= 0; }, 1);
    EXPECT_GE(markerStarted, 0) << "the executor goes on";

    Enter(SceneName::Scene_3);
    StepSeconds(1);
    EXPECT_FALSE(Banner()) << "the area shown last is not shown again";
}

TEST_F(Entrances, AnAreaWithNoNameOrWeaknessStillFadesAndClosesAndShowsOnlyAsManyArmorsAsThereArePlaces) {
    Enter(SceneName::Scene_2);
    StepUntil([] { return static_cast<bool>(Banner()); });
    EXPECT_EQ(BannerName(), "");
    EXPECT_FALSE(BannerPart("Content/Weakness frame/Weakness").IsActiveSelf()) << "no plain square in its place";
    EXPECT_FALSE(MapPart("Area traits/Weakness").IsActiveSelf());
    EXPECT_TRUE(BannerPart("Content/Resists").IsActiveSelf());
    EXPECT_TRUE(BannerPart("Content/Armor 2").IsActiveSelf());
    // Places are counted from 1 and icons from 0, so Armor 2 shows icon 1. The third armor has no
    // place on the banner, only on the map.
    EXPECT_EQ(BannerPart("Content/Armor 2").GetComponent<Image>()->sprite,
              EnemiesWeaknessPresenter::ArmorIconsOf(SceneName::Scene_2)[1]);
    EXPECT_TRUE(MapPart("Area traits/Armor 3").IsActiveSelf()) << "the map has three places";

    QueueMarker();
    // Longer than the 3.9 seconds that the first test allows an entrance at most.
    StepSeconds(4.5F);
    EXPECT_FALSE(Banner());
    EXPECT_GE(markerStarted, 0);
}

TEST_F(Entrances, AQueuedSequenceShowsTheAreaEnteredLast) {
    // Into the Emberwild, then across into the Mirefen and straight back while the Emberwild's banner is up.
    Enter(SceneName::Scene_3);
    StepUntil([] { return static_cast<bool>(Banner()); });
    // Both reports come while the first banner is up, so their sequences wait behind it. The next
    // one to show already finds the Emberwild as the area entered last and passes over the
    // Mirefen.
    Enter(SceneName::Scene_2);
    Enter(SceneName::Scene_3);
    const Handle<SceneEntrancePopup> first = Banner();
    // Compared with the first banner, as that one is still up when the stepping begins.
    StepUntil([&] { return Banner() && Banner() != first; }, 6);
    ASSERT_TRUE(Banner());
    EXPECT_EQ(BannerName(), "Emberwild");
    EXPECT_EQ(MapPart("Area traits/Weakness").GetComponent<Image>()->sprite,
              EnemiesWeaknessPresenter::WeaknessIconOf(SceneName::Scene_3));
    EXPECT_FALSE(MapPart("Area traits/Armor 1").IsActiveSelf()) << "not the Mirefen's armors";
}

TEST_F(Entrances, TheSequenceEndsOnceItsBannerIsGoneUnderAnotherPopupOrWithNoMiniMap) {
    Enter(SceneName::Scene_3);
    StepUntil([] { return static_cast<bool>(Banner()); });
    Popups().OpenPopUp<Telvo::Meta::BloodHuntInfoPopup>();
    QueueMarker();
    StepSeconds(4.5F);
    EXPECT_FALSE(Banner());
    EXPECT_TRUE(Popups().IsOpen<Telvo::Meta::BloodHuntInfoPopup>());
    EXPECT_GE(markerStarted, 0) << "not held up by the popup that lay over the banner";
    FindComponent<Telvo::Meta::BloodHuntInfoPopup>()->Close();
    StepSeconds(1);

    Map().GetObject().SetActive(false);
    // The area shown last was Scene_3, so Scene_1 is no repeat that would be passed over.
    Enter(SceneName::Scene_1);
    // Set back, or the time noted by the first marker would satisfy the last check.
    markerStarted = -1;
    QueueMarker();
    StepSeconds(4.5F);
    EXPECT_FALSE(Banner());
    EXPECT_GE(markerStarted, 0);
}

} // namespace
} // namespace Testing
