/*
 * Launches the game with its own tables for weapons and the hero and checks how stats, hit points,
 * weapons and coins change, which events that raises and what is saved. The tables are written
 * before the launch; a test then calls the services directly and compares getters, event texts and
 * the stored JSON. A second launch within a test shows what survives, since it starts from the
 * save. Loadouts and records are turned into text, so that order is compared along with content.
 */
#include "Engine/Core/Format.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Base/GeneralEventBus.h"
#include "Scripts/Base/Services/InventoryService.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Scripts/Meta/WeaponUnlockedPopup.h"
#include "Support/GameTest.h"

#include <any>

namespace Testing {
namespace {

using namespace Engine;
using namespace Duskar::Core::Combat;
using Duskar::Configs::DamageType;
using Telvo::Gameplay::PlayerStatsService;
using Telvo::Project::Base::GeneralEventBus;
using Telvo::Project::Base::InventoryService;
using Telvo::Project::Base::WeaponLoadoutService;

// The arguments come in another order than the fields: the damage type stands before the value
// type, so that it can be given alone.
StatModifierData Stat(StatType type, float value, DamageType damageType = DamageType::Undefined,
                      StatValueEffectType valueType = StatValueEffectType::Flat) {
    return {type, value, valueType, damageType};
}

/// The real game with a small weapon table and hero of its own: claws 1 and 2, stones 11 to 15.
class Progression : public GameTest {
protected:
    Progression() { WithoutEnemies(); }

    void SetUp() override {
        std::vector<TestWeapon> table{{1, "Claw", "Blood"}, {2, "Claw", "Wild"}};
        for (int id = 11; id <= 15; ++id) {
            table.push_back({id, "FloatingStone", id % 2 == 0 ? "Wild" : "Astral"});
        }
        const std::string weapons = AuthorWeapons(table);
        // Two sums that the tests rely on: the Blood claw's cooldown is 1 × 1 = 1, and a Wild
        // weapon's damage at level 1 is 2^1 × 10 = 20.
        Author("Tables/Test/Weapons.json",
               Format(R"({{"$type": "WeaponsConfigsMaster", "weaponConfigs": [{0}], "baseDamage": 10,
                         "bloodDmgMultiplier": 1.5, "wildDmgMultiplier": 2, "astralDmgMultiplier": 1.2,
                         "clawCooldownData": {{"baseValue": 1, "bloodMult": 1, "wildMult": 1, "astralMult": 1}},
                         "floatingsCooldownData": {{"baseValue": 2, "bloodMult": 1, "wildMult": 1.5, "astralMult": 2}},
                         "commonMult": 1, "rareMult": 2, "epicMult": 3, "lgndryMult": 4}})",
                      weapons));
        Author("Tables/Test/Hero.json", R"({"$type": "CharacterStatsModel", "nightStatsMultiplier": 3,
            "movementSpeedCap": 12, "initialStats": [
              {"statType": "Hp", "value": 100}, {"statType": "Damage", "value": 5, "damageType": "Blood"},
              {"statType": "HpRegen", "value": 1, "valueType": "Amplifier"}, {"statType": "MovementSpeed", "value": 5}]})");
        Author("Tables/ConfigurationsMaster.json", R"({"$type": "ConfigurationsMaster",
            "generalSettings": "Tables/GeneralSettings", "weaponsConfigs": "Tables/Test/Weapons",
            "characterStatsModel": "Tables/Test/Hero"})");
        LaunchWith();
    }

    static PlayerStatsService& Stats() { return ServiceLocator::Find<PlayerStatsService>(); }
    static WeaponLoadoutService& Loadout() { return ServiceLocator::Find<WeaponLoadoutService>(); }

    std::string Slots() {
        std::string text;
        // Follows the loadout's own order, which decides the stone that a full loadout gives up.
        for (const auto& [slot, id] : Loadout().EquippedWeapons()) {
            text += Format("{0}:{1} ", NameOf(slot), id);
        }
        return text;
    }

    std::string Record(const std::string& key) {
        const std::string text = Save().Read(key + "_v1");
        return text.empty() ? "none" : text;
    }
};

TEST_F(Progression, TheHeroStartsWithTheAuthoredStatsAndTheNightMultipliesOnlyTheAttack) {
    EXPECT_THAT(Stats().Stats(), ElementsAre(Stat(StatType::Hp, 100), Stat(StatType::Damage, 5, DamageType::Blood),
                                             Stat(StatType::HpRegen, 1, {}, StatValueEffectType::Amplifier),
                                             Stat(StatType::MovementSpeed, 5)));
    EXPECT_EQ(Vec2(Stats().Hp(), Stats().MaxHp()), Vec2(100, 100));
    EXPECT_EQ(Record("PlayerStatsService"), "none");
    const auto multipliers = [] {
        return Vec3(Stats().Multipliers.at(StatType::Damage), Stats().Multipliers.at(StatType::Armor),
                    Stats().Multipliers.at(StatType::MovementSpeed));
    };
    EXPECT_EQ(multipliers(), Vec3(1));

    Clock().SkipTimer(-1);
    StepUntil([] { return !Clock().IsDay().Value(); });
    // At night the multipliers are raised, while the stat values stay as they are: speed and
    // damage below are still 5, and the tripling is left to whoever applies the multiplier.
    EXPECT_EQ(multipliers(), Vec3(3));
    EXPECT_EQ(Stats().StatMultiplier(), 3);
    EXPECT_EQ(Stats().MovementSpeed().Value(), 5);
    EXPECT_EQ(Stats().GetStatValue(StatType::Damage, DamageType::Blood), 5);
}

TEST_F(Progression, RewardsMergeIntoTheirStatOrAreAddedAndAreSavedAtOnce) {
    std::vector<std::string> seen;
    Stats().OnHpStatIncreased.Subscribe(
        [&] { seen.push_back(Format("increased {0}/{1}", Stats().Hp(), Stats().MaxHp())); });
    GeneralEventBus::RegisterListener(GeneralEventBus::EventId::StatRewardAdded, [&](const std::any& data) {
        seen.push_back(Format("reward {0} saved {1}", std::any_cast<StatModifierData>(data).value,
                              Record("PlayerStatsService") != "none"));
    });
    Stats().TakeDamage(50);
    Stats().AddStat(Stat(StatType::Hp, 20, DamageType::Astral));
    // 50 of 100 becomes 70 of 120: the reward raises the current hit points as well as the
    // maximum. Listeners hear of it before the record is written, so saved is still false.
    EXPECT_THAT(seen, ElementsAre("increased 70/120", "reward 20 saved false"));

    // Damage is told apart by its damage type, so Wild becomes an entry of its own at the end; the
    // second Wild reward joins it, 3 + 4 = 7, though its value type differs. The Hp reward above
    // was merged in spite of its damage type, and HpRegen stays an Amplifier.
    Stats().AddStat(Stat(StatType::Damage, 3, DamageType::Wild));
    Stats().AddStat(Stat(StatType::Damage, 4, DamageType::Wild, StatValueEffectType::Amplifier));
    Stats().AddStat(Stat(StatType::HpRegen, 2));
    Stats().AddStat(Stat(StatType::MovementSpeed, 1.5f));
    EXPECT_THAT(Stats().Stats(),
                ElementsAre(Stat(StatType::Hp, 120), Stat(StatType::Damage, 5, DamageType::Blood),
                            Stat(StatType::HpRegen, 3, {}, StatValueEffectType::Amplifier),
                            Stat(StatType::MovementSpeed, 6.5f), Stat(StatType::Damage, 7, DamageType::Wild)));
    EXPECT_EQ(Stats().MovementSpeed().Value(), 6.5f);

    LaunchWith();
    EXPECT_EQ(Stats().Stats().size(), 5u);
    // The current hit points are not restored: the hero starts at its new full 120, not at 70.
    EXPECT_EQ(Vec2(Stats().Hp(), Stats().MaxHp()), Vec2(120, 120));
}

TEST_F(Progression, EveryHitToZeroOrBelowRaisesDiedAndHealingIsCappedEvenForTheDead) {
    std::vector<float> damages;
    int deaths = 0;
    GeneralEventBus::RegisterListener(GeneralEventBus::EventId::PlayerGotDamage, [&](const std::any& data) {
        // Packs damage and hit points into one number: 80100 is a hit of 80 heard while the hero
        // still has 100, so the event comes before the subtraction.
        damages.push_back(std::any_cast<float>(data) * 1000 + Stats().Hp());
    });
    Stats().OnDied().Subscribe([&] { ++deaths; });
    Stats().TakeDamage(80);
    Stats().TakeDamage(20);
    EXPECT_FALSE(Stats().IsAlive());
    Stats().TakeDamage(5);
    EXPECT_EQ(Stats().Hp(), -5);
    // The hit of 80 leaves 20, that of 20 leaves 0 and that of 5 leaves -5; the last two each
    // raise a death.
    EXPECT_EQ(deaths, 2);
    EXPECT_THAT(damages, ElementsAre(80100, 20020, 5000));

    Stats().HealUp(1000);
    EXPECT_EQ(Stats().Hp(), 100);
    Stats().DoResurrection();
    // Resurrection sets the hit points to 60 rather than adding to them, so it lowers the 100 of
    // the healed hero.
    EXPECT_FLOAT_EQ(Stats().Hp(), 60);
}

TEST_F(Progression, ANewGameOwnsTheFirstClawAndNewStonesFillTheFreeSlotsInOrder) {
    // The first claw is saved by the launch itself, before the player has done anything.
    EXPECT_EQ(Record("WeaponLoadoutService"),
              R"({"unlockedWeapons":[{"weaponId":1,"level":1}],"equippedWeapons":{"Claw":1}})");
    std::string events;
    Loadout().WeaponEquipped.Subscribe([&](int id) { events += Format("+{0} ", id); });
    Loadout().WeaponUnEquipped.Subscribe([&](int id) { events += Format("-{0} ", id); });

    Loadout().CollectNewWeapon(11, 3);
    const auto popup = FindComponent<Telvo::Meta::WeaponUnlockedPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->WeaponDataController, Loadout().GetWeaponData(11));
    // A new weapon starts at level 1 whatever count comes with it, here 3; for an owned one the
    // count is added, as 12 shows below with 1 + 2 = 3.
    EXPECT_EQ(Loadout().GetWeaponData(11)->Level().Value(), 1);
    // 12 to 14 fill the stone slots that are left. Stone 15 and claw 2 find theirs taken, so they
    // are owned but not equipped and raise no event.
    for (const int id : {12, 13, 14, 15, 2}) {
        Loadout().CollectNewWeapon(id, 1);
    }
    EXPECT_EQ(Slots(), "Claw:1 Right:11 Left:12 MiddleRight:13 MiddleLeft:14 ");
    EXPECT_EQ(events, "+11 +12 +13 +14 ");

    Loadout().CollectNewWeapon(12, 2);
    EXPECT_EQ(Loadout().GetWeaponData(12)->Level().Value(), 3);
    EXPECT_THAT(Log().TakeLines(), Contains(HasSubstr("Weapon Upgraded")));
    EXPECT_EQ(events, "+11 +12 +13 +14 ");
    // 99 is not in the table, which is logged as an error and adds nothing: seven weapons are
    // counted after the relaunch.
    Loadout().CollectNewWeapon(99, 1);
    EXPECT_EQ(Log().TakeErrors().size(), 1u);
    StepSeconds(6);
    EXPECT_FALSE(ServiceLocator::Find<Telvo::Base::PopupManager>().IsOpen<Telvo::Meta::WeaponUnlockedPopup>());

    LaunchWith();
    EXPECT_EQ(Loadout().UnlockedWeapons().size(), 7u);
    EXPECT_EQ(Loadout().GetWeaponData(12)->Level().Value(), 3);
    EXPECT_EQ(Slots(), "Claw:1 Right:11 Left:12 MiddleRight:13 MiddleLeft:14 ");
}

TEST_F(Progression, EquippingKeepsTheSlotsOrderAndAFullLoadoutGivesUpItsFirstStone) {
    for (const int id : {11, 12, 13, 14, 15, 2}) {
        Loadout().CollectNewWeapon(id, 1);
    }
    std::string events;
    Loadout().WeaponEquipped.Subscribe([&](int id) { events += Format("+{0} ", id); });
    Loadout().WeaponUnEquipped.Subscribe([&](int id) { events += Format("-{0} ", id); });

    // Stone 11 in Right comes first among the stones and makes way, giving the events -11 +15.
    Loadout().EquipWeapon(15);
    EXPECT_EQ(Slots(), "Claw:1 Right:15 Left:12 MiddleRight:13 MiddleLeft:14 ");
    Loadout().UnEquipWeapon(15);
    Loadout().UnEquipWeapon(13);
    Loadout().EquipWeapon(11);
    // Right took the place that MiddleRight left last, and MiddleRight then takes Right's, coming first among the
    // stones, so it is the one that a full loadout gives up.
    EXPECT_EQ(Slots(), "Claw:1 Left:12 Right:11 MiddleLeft:14 ");
    Loadout().EquipWeapon(13);
    Loadout().EquipWeapon(15);
    EXPECT_EQ(Slots(), "Claw:1 MiddleRight:15 Left:12 Right:11 MiddleLeft:14 ");
    // A claw is replaced in its slot, with +2 and no event for claw 1 that it displaces.
    Loadout().EquipWeapon(2);
    EXPECT_EQ(events, "-11 +15 -15 -13 +11 +13 -13 +15 +2 ");
    EXPECT_EQ(Slots(), "Claw:2 MiddleRight:15 Left:12 Right:11 MiddleLeft:14 ");

    // Nothing happens for a weapon that no slot holds or the hero doesn't own.
    events.clear();
    // Claw 1 is owned but in no slot, and 77 is not owned; the two calls together log a single
    // error.
    Loadout().UnEquipWeapon(1);
    Loadout().EquipWeapon(77);
    EXPECT_EQ(Log().TakeErrors().size(), 1u);
    EXPECT_EQ(events, "");

    // Claw 2 and stones 12 and 14 are Wild, each at level 1 with 2^1 × 10 damage.
    EXPECT_EQ(Loadout().GetEquippedWeaponsStatsValue(StatType::Damage, DamageType::Wild), 60);
    EXPECT_EQ(Loadout().GetEquippedWeaponsStatsValue(StatType::HpRegen, DamageType::Wild), 0);
    LaunchWith();
    EXPECT_EQ(Slots(), "Claw:2 MiddleRight:15 Left:12 Right:11 MiddleLeft:14 ");
}

TEST_F(Progression, AStoredWeaponThatTheTableLacksIsLeftOutOfPlayAndKept) {
    Save().Write("WeaponLoadoutService_v1", R"({"unlockedWeapons":[{"weaponId":1,"level":4},{"weaponId":50,"level":7},
        {"weaponId":11,"level":2}],"equippedWeapons":{"Right":50,"Claw":1,"Left":11}})");
    LaunchWith();
    EXPECT_THAT(Log().TakeErrors(), Contains(HasSubstr("weapon 50 is no longer in the table")));
    EXPECT_EQ(Loadout().UnlockedWeapons().size(), 2u);
    EXPECT_EQ(Loadout().GetWeaponData(1)->CooldownTimer, 1);
    EXPECT_EQ(Slots(), "Claw:1 Left:11 ");

    Loadout().CollectNewWeapon(12, 1);
    // Stone 12 takes both the slot and the place in the order that weapon 50 has left, hence ahead
    // of the claw.
    EXPECT_EQ(Slots(), "Right:12 Claw:1 Left:11 ");
    // Weapon 50 is written back at its old level 7, after the known weapons, but its slot is not
    // kept.
    EXPECT_EQ(Record("WeaponLoadoutService"),
              R"({"unlockedWeapons":[{"weaponId":1,"level":4},{"weaponId":11,"level":2},{"weaponId":12,"level":1},)"
              R"({"weaponId":50,"level":7}],"equippedWeapons":{"Right":12,"Claw":1,"Left":11}})");
}

TEST_F(Progression, ThePurseStartsWithTheAuthoredCoinsAndMayGoBelowZero) {
    auto& purse = ServiceLocator::Find<InventoryService>();
    EXPECT_EQ(purse.Coins().Value(), 600);
    EXPECT_EQ(Record("InventoryService"), "none");
    purse.SpendCoins(700);
    EXPECT_EQ(purse.Coins().Value(), -100);
    EXPECT_EQ(Record("InventoryService"), R"({"resources":[{"type":0,"count":-100}]})");

    // A record without coins counts as 0; the 600 of the start are for a save with no record at
    // all.
    Save().Write("InventoryService_v1", R"({"resources":[]})");
    LaunchWith();
    EXPECT_EQ(ServiceLocator::Find<InventoryService>().GetCoins(), 0);
    ServiceLocator::Find<InventoryService>().AddCoins(5);
    EXPECT_EQ(Record("InventoryService"), R"({"resources":[{"type":0,"count":5}]})");
}

} // namespace
} // namespace Testing
