/*
 * Checks the inventory, the weapon pages and the unlock banner of the real game against small
 * authored tables whose sums can be done by hand. The fixture writes the tables, launches the
 * game, and gives the tests helpers that tap buttons and read labels by their path in a popup.
 * Weapons enter through the loadout service, and the popups are then expected to show the state it
 * holds. Collecting a weapon opens a banner of its own, so CollectAll waits for the banners to
 * close before a test opens anything else.
 */
#include "Engine/Core/Format.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Button.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Scripts/Meta/InventoryPopup.h"
#include "Scripts/Meta/WeaponInfoPopup.h"
#include "Scripts/Meta/WeaponUnlockedPopup.h"
#include "Support/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Telvo::Base::PopupManager;
using Telvo::Meta::InventoryPopup;
using Telvo::Meta::WeaponIconPresenter;
using Telvo::Meta::WeaponInfoPopup;
using Telvo::Project::Base::WeaponLoadoutService;

/// The real game and popups with a weapon table of its own, so that every number is known: claws 1 (Blood) and 2
/// (Wild), stones 11 to 15 (Wild, Astral, Wild, Blood, Wild). Every weapon does 10 at any level; a claw strikes every
/// 2 s, a Wild stone every 4 s, a Blood stone every 2 s, and an Astral stone has no cooldown at all.
class Inventory : public GameTest {
protected:
    Inventory() { WithoutEnemies(); }

    // All the tables have to be in place before LaunchWith, which therefore comes last.
    void SetUp() override {
        std::vector<TestWeapon> table{{1, "Claw", "Blood"}, {2, "Claw", "Wild"}};
        const char* stoneTypes[] = {"Wild", "Astral", "Wild", "Blood", "Wild"};
        for (int id = 11; id <= 15; ++id) {
            // The types are indexed from the first stone's id, so 14 takes entry 3, "Blood". A
            // longer id range needs a longer list.
            table.push_back({id, "FloatingStone", stoneTypes[id - 11]});
        }
        // Never owned here, but the world's spawners and their map icons name them as rewards.
        for (const int id : {3, 4, 5, 6, 7, 8, 9, 10, 16}) {
            table.push_back({id, "FloatingStone", "Blood"});
        }
        const std::string weapons = AuthorWeapons(table);
        // Doubled braces come out of Format as single ones; only {0} is filled in, with the
        // authored weapons. A cooldown is the base value times the type's multiplier: 2 * 2 = 4
        // seconds for a Wild stone, 2 * 0 = 0 for an Astral one.
        Author("Tables/Test/Weapons.json",
               Format(R"({{"$type": "WeaponsConfigsMaster", "weaponConfigs": [{0}], "baseDamage": 10,
                         "bloodDmgMultiplier": 1, "wildDmgMultiplier": 1, "astralDmgMultiplier": 1,
                         "clawCooldownData": {{"baseValue": 2, "bloodMult": 1, "wildMult": 1, "astralMult": 1}},
                         "floatingsCooldownData": {{"baseValue": 2, "bloodMult": 1, "wildMult": 2, "astralMult": 0}},
                         "commonMult": 1, "rareMult": 2, "epicMult": 3, "lgndryMult": 4}})",
                      weapons));
        // The damage bonuses are 5 for Blood and 2 for Wild, with none for Astral, and the only
        // armor is Astral. The totals test relies on each of these numbers.
        Author("Tables/Test/Hero.json", R"({"$type": "CharacterStatsModel", "nightStatsMultiplier": 2,
            "movementSpeedCap": 12, "initialStats": [{"statType": "Hp", "value": 150}, {"statType": "HpRegen", "value": 3},
              {"statType": "Damage", "value": 5, "damageType": "Blood"}, {"statType": "Damage", "value": 2, "damageType": "Wild"},
              {"statType": "Armor", "value": 7, "damageType": "Astral"}]})");
        // Only the weapons and the hero are replaced; the other entries point at the game's own
        // tables.
        Author("Tables/ConfigurationsMaster.json", R"({"$type": "ConfigurationsMaster",
            "generalSettings": "Tables/GeneralSettings", "weaponsConfigs": "Tables/Test/Weapons",
            "enemiesConfig": "Tables/Enemies", "statsIconsContainer": "Tables/StatsIcons",
            "characterStatsModel": "Tables/Test/Hero", "spawnersDataModel": "Tables/EnemySpawners",
            "biomesConfigs": "Tables/Biomes"})");
        LaunchWith();
    }

    static WeaponLoadoutService& Loadout() { return ServiceLocator::Find<WeaponLoadoutService>(); }
    static PopupManager& Popups() { return ServiceLocator::Find<PopupManager>(); }

    /// Owns every test weapon; the stones 11 to 14 fill the four stone slots. The announcements have closed.
    void CollectAll() {
        // The order decides what is equipped. Claw 1 is owned from the start and keeps the claw's
        // slot when 2 arrives, the stones 11 to 14 take the free slots, and 15 finds none left.
        for (const int id : {2, 11, 12, 13, 14, 15}) {
            Loadout().CollectNewWeapon(id, 1);
        }
        StepUntil([] { return !Popups().IsOpen<Telvo::Meta::WeaponUnlockedPopup>(); });
    }

    Handle<InventoryPopup> OpenInventory() {
        Handle<InventoryPopup> popup = Popups().OpenPopUp<InventoryPopup>();
        StepSeconds(0.5f);
        return popup;
    }

    /// What its authored calls do when the player taps it.
    static void Click(const SceneObject& root, std::string_view path) {
        // An empty path means the root itself, which is how a tile of the grid is tapped.
        const SceneObject* object = path.empty() ? &root : root.FindChild(path);
        // A failed ASSERT returns from this helper only, and the calling test goes on. It also
        // requires the helper to return void.
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<Button>()->OnPointerClick();
    }

    static std::string Text(const SceneObject& root, std::string_view path) {
        return root.FindChild(path)->GetComponent<Label>()->text;
    }

    /// The ids of the tiles that the filter shows, in order.
    static std::string ShownTiles(const InventoryPopup& inventory) {
        std::string ids;
        for (const auto& tile : inventory.GetObject().FindChild("Content/Weapons/Grid")->Children()) {
            // The filter hides tiles and leaves them in the grid, so the active flag tells what
            // the player sees.
            if (tile->IsActiveSelf()) {
                // Each id is followed by a space, the last one too, which is why the expected
                // strings end in one.
                ids += Format("{0} ", tile->GetComponent<WeaponIconPresenter>()->WeaponId());
            }
        }
        return ids;
    }

    // Looked up at each call so that the tests never hold on to an earlier page. The handle is
    // false when no page is open.
    static Handle<WeaponInfoPopup> TopPage() { return FindComponent<WeaponInfoPopup>(); }

    static std::string PageName() { return Text(TopPage()->GetObject(), "Content/Name"); }
};

TEST_F(Inventory, TheFilterShowsOneDamageTypeAndItsButtonAgainShowsEveryWeapon) {
    CollectAll();
    const auto inventory = OpenInventory();
    EXPECT_EQ(ShownTiles(*inventory), "1 2 11 12 13 14 15 ");
    const auto& root = inventory->GetObject();
    const auto filterColors = [&] {
        std::string colors;
        for (const char* filter : {"Blood", "Wild", "Astral"}) {
            const auto& color =
                root.FindChild(Format("Content/Filters/{0} filter", filter))->GetComponent<Image>()->color;
            // A filter that is on is recognised only by its image's colour, so a new highlight
            // colour in the popup has to be changed here as well.
            colors += color.ToHex() == "#E0A84E" ? "on " : "off ";
        }
        return colors;
    };
    EXPECT_EQ(filterColors(), "off off off ");

    Click(root, "Content/Filters/Wild filter");
    EXPECT_EQ(ShownTiles(*inventory), "2 11 13 15 ");
    EXPECT_EQ(filterColors(), "off on off ");
    // Going straight from one filter to another must switch the first off; the two are not
    // combined.
    Click(root, "Content/Filters/Astral filter");
    EXPECT_EQ(ShownTiles(*inventory), "12 ");
    EXPECT_EQ(filterColors(), "off off on ");
    Click(root, "Content/Filters/Astral filter");
    EXPECT_EQ(ShownTiles(*inventory), "1 2 11 12 13 14 15 ");
    EXPECT_EQ(filterColors(), "off off off ");
}

TEST_F(Inventory, PagesTurnThroughTheFilteredWeaponsWrappingAtBothEnds) {
    CollectAll();
    const auto inventory = OpenInventory();
    const auto& root = inventory->GetObject();
    Click(root, "Content/Filters/Wild filter");
    // Hidden tiles still count in the index. The grid holds 1, 2, 11, 12, 13, 14, 15, so child 4
    // is weapon 13 although it is the third tile shown.
    Click(*root.FindChild("Content/Weapons/Grid")->Children()[4], "");
    StepSeconds(0.5f);
    ASSERT_TRUE(TopPage());
    EXPECT_EQ(PageName(), "W13");
    // The grid stays active while the page is open on top of it.
    EXPECT_TRUE(root.FindChild("Content/Weapons")->IsActiveInHierarchy());
    std::string seen;
    // The Wild weapons are 2, 11, 13, 15. From 13 the pages go to 15, wrap to 2, and the fourth
    // tap is back at 13.
    for (int i = 0; i < 4; ++i) {
        Click(TopPage()->GetObject(), "Content/Next button");
        seen += PageName() + " ";
    }
    EXPECT_EQ(seen, "W15 W2 W11 W13 ");
    seen.clear();
    // Backwards from 13: 11, then 2, then round the front end to 15.
    for (int i = 0; i < 3; ++i) {
        Click(TopPage()->GetObject(), "Content/Previous button");
        seen += PageName() + " ";
    }
    EXPECT_EQ(seen, "W11 W2 W15 ");
    TopPage()->Close();
    StepSeconds(0.5f);

    // Alone in its filter, a weapon turns to itself.
    Click(root, "Content/Filters/Astral filter");
    // Child 3 is weapon 12, the only Astral one.
    Click(*root.FindChild("Content/Weapons/Grid")->Children()[3], "");
    StepSeconds(0.5f);
    Click(TopPage()->GetObject(), "Content/Next button");
    EXPECT_EQ(PageName(), "W12");
    Click(TopPage()->GetObject(), "Content/Previous button");
    EXPECT_EQ(PageName(), "W12");
    EXPECT_TRUE(TopPage()->GetObject().FindChild("Content/Next button")->IsActiveSelf());
}

TEST_F(Inventory, APageShowsItsWeaponAndWithoutNavigationHidesThePageButtons) {
    CollectAll();
    // Weapon 13 is already owned at level 1, so collecting it again adds the 4 levels and gives 5.
    // This opens a banner as well, which has to close first.
    Loadout().CollectNewWeapon(13, 4);
    StepUntil([] { return !Popups().IsOpen<Telvo::Meta::WeaponUnlockedPopup>(); });
    auto& page = Popups().OpenPopUp<WeaponInfoPopup>();
    // Without callbacks there is nowhere to turn to, and the page hides both buttons.
    page.Setup(*Loadout().GetWeaponData(13), nullptr, nullptr);
    StepSeconds(0.5f);
    const auto& root = page.GetObject();
    EXPECT_FALSE(root.FindChild("Content/Next button")->IsActiveSelf());
    EXPECT_FALSE(root.FindChild("Content/Previous button")->IsActiveSelf());
    EXPECT_EQ(Text(root, "Content/Name"), "W13");
    EXPECT_EQ(Text(root, "Content/Rarity"), "Common");
    EXPECT_EQ(Text(root, "Content/Details/Damage type/Value"), "Wild");
    EXPECT_EQ(Text(root, "Content/Weapon tile/Level badge/Value"), "5");
    // The number stands between two markup tags. Matching the brackets too keeps 15 or 50 from
    // passing as 5.
    EXPECT_THAT(Text(root, "Content/Details/Level"), HasSubstr(">5<"));
    EXPECT_THAT(Text(root, "Content/Details/Cooldown"), HasSubstr(">4 s<"));

    // The authored formats are kept, so a second weapon's numbers replace the first's.
    page.Setup(*Loadout().GetWeaponData(1), [] {}, [] {});
    EXPECT_THAT(Text(root, "Content/Details/Level"), HasSubstr(">1<"));
    EXPECT_THAT(Text(root, "Content/Details/Cooldown"), HasSubstr(">2 s<"));
    EXPECT_EQ(Text(root, "Content/Details/Damage type/Value"), "Blood");
    EXPECT_TRUE(root.FindChild("Content/Next button")->IsActiveSelf());
}

TEST_F(Inventory, TheUnlockedBannerShowsTheWeaponAtItsRaisedLevelAndClosesItselfFiveSecondsLater) {
    const auto banner = [this](int weaponId) {
        Loadout().CollectNewWeapon(weaponId, 1);
        // No step comes before this, so the banner has to be there as soon as the weapon is
        // collected.
        const Handle<Telvo::Meta::WeaponUnlockedPopup> popup = FindComponent<Telvo::Meta::WeaponUnlockedPopup>();
        EXPECT_TRUE(popup);
        std::vector<std::string> texts;
        // The texts are copied out now because the banner is gone by the time the lambda returns.
        for (const char* label : {"Content/Title", "Content/Level", "Content/Type"}) {
            texts.push_back(popup->GetObject().FindChild(label)->GetComponent<Label>()->text);
        }
        StepSeconds(4.9f);
        EXPECT_TRUE(Popups().IsOpen<Telvo::Meta::WeaponUnlockedPopup>()) << "still up before five seconds";
        StepUntil([] { return !Popups().IsOpen<Telvo::Meta::WeaponUnlockedPopup>(); }, 1);
        return texts;
    };
    EXPECT_THAT(banner(12), ElementsAre(HasSubstr("Unlocked"), "Lvl. 1", "Type: Astral"));
    // Collecting 12 a second time adds 1 to its level, and the title changes from "Unlocked" to
    // "Upgraded".
    EXPECT_THAT(banner(12), ElementsAre(HasSubstr("Upgraded"), "Lvl. 2", "Type: Astral"))
        << "an owned weapon is levelled up before it is shown";
}

TEST_F(Inventory, TheEquipButtonSaysWhatTheLoadoutDidAfterEachTap) {
    CollectAll();
    auto& page = Popups().OpenPopUp<WeaponInfoPopup>();
    const auto& root = page.GetObject();
    // Fills the one open page with another weapon and reads the button afresh, so each answer
    // reflects the loadout at that moment.
    const auto show = [&](int id) {
        page.Setup(*Loadout().GetWeaponData(id), nullptr, nullptr);
        return Text(root, "Content/Equip button/Label");
    };
    const auto tap = [&] {
        Click(root, "Content/Equip button");
        return Text(root, "Content/Equip button/Label");
    };
    // The stone slots are full, so equipping 15 puts it in place of another stone.
    EXPECT_EQ(show(15), "EQUIP");
    EXPECT_EQ(tap(), "UNEQUIP");
    // Shows that 11 is the stone that had to make room for 15.
    EXPECT_EQ(show(11), "EQUIP");
    EXPECT_EQ(show(15), "UNEQUIP");
    EXPECT_EQ(tap(), "EQUIP");
    // Each entry pairs a slot with a weapon id, so the id is the second part.
    EXPECT_FALSE(std::ranges::any_of(Loadout().EquippedWeapons(), [](const auto& e) { return e.second == 15; }));
    // A claw takes the claw's slot from the other.
    EXPECT_EQ(show(2), "EQUIP");
    // The swap takes one tap: 2 goes in and 1 comes out, as the next check shows.
    EXPECT_EQ(tap(), "UNEQUIP");
    EXPECT_EQ(show(1), "EQUIP");
}

TEST_F(Inventory, TotalsCountTheDamageBonusForEachWeaponOfItsTypeAndSkipAWeaponWithoutCooldown) {
    CollectAll();
    // Claw 1 (Blood, 2 s) and the stones 11 (Wild, 4 s), 12 (Astral, no cooldown), 13 (Wild, 4 s), 14 (Blood, 2 s).
    const float expected = (5 + 10) / 2.0f + (2 + 10) / 4.0f + (2 + 10) / 4.0f + (5 + 10) / 2.0f;
    // The sum is 7.5 + 3 + 3 + 7.5 = 21. Stone 12 adds nothing, because dividing by its cooldown
    // of 0 would make the total infinite.
    EXPECT_FLOAT_EQ(InventoryPopup::DamagePerSecond(), expected);
    const auto inventory = OpenInventory();
    const auto& totals = *inventory->GetObject().FindChild("Content/Totals");
    EXPECT_EQ(Text(totals, "DPS/Value"), "21");
    EXPECT_EQ(Text(totals, "Hit points/Value"), "150");
    EXPECT_EQ(Text(totals, "Regeneration/Value"), "3");
    // The hero's bonus and the equipped weapons of each type.
    EXPECT_EQ(Text(totals, "Blood damage/Value"), "25");
    EXPECT_EQ(Text(totals, "Wild damage/Value"), "22");
    // Stone 12 does count here, since this total involves no cooldown.
    EXPECT_EQ(Text(totals, "Astral damage/Value"), "10");
    EXPECT_EQ(Text(totals, "Blood armor/Value"), "0");
    EXPECT_EQ(Text(totals, "Astral armor/Value"), "7");
}

} // namespace
} // namespace Testing
