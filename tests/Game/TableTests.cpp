/*
 * Checks the lookups and arithmetic of the configuration tables twice over: first on small JSON
 * tables written by the tests themselves, then on the tables of the installed content. The first
 * group authors a table, loads it and compares each result with a figure worked out by hand, which
 * pins down the formulas and what stands in for absent rows. The second group launches with the
 * real content, reaches the tables through ConfigurationsMaster and checks balance ranges and
 * cross-references, leaning on the rules the first group established. Absent rows are logged and
 * not thrown, so several tests also read the error log.
 */
#include "Scripts/GameTypes.h"
#include "Scripts/Models/BiomesConfigs.h"
#include "Scripts/Models/CharacterStatsModel.h"
#include "Scripts/Models/ColorPalletUtils.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/EnemiesConfig.h"
#include "Scripts/Models/EnemySpawnersDataModel.h"
#include "Scripts/Models/StatsIconsContainer.h"
#include "Scripts/Models/WeaponsConfigsMaster.h"
#include "Support/EngineTest.h"

#include <cmath>
#include <set>

namespace Testing {
namespace {

using namespace Duskar::Configs;
using namespace Duskar::Core::Combat;
using namespace Telvo::Configs;
using enum DamageType;
using Project::Base::SceneName;

// The damage type may be left out for stats that have none. The bare name Undefined is
// DamageType's, through the using enum above, so StatType::Undefined has to be written in full.
StatModifierData Flat(StatType stat, float value, DamageType damageType = Undefined) {
    return {stat, value, StatValueEffectType::Flat, damageType};
}

class Tables : public EngineTest {
    Engine::TypeRegistry Types() override { return Duskar::GameTypes(); }

protected:
    // Wraps the fields in an object that names its type, writes it as a content file and loads it
    // back, so a test goes through the real parsing. The fields must not be empty, or the comma
    // before them would break the JSON. Two tables in one test need different names, since the
    // name is also the file's.
    template <class T>
    T& Table(const std::string& fields, const std::string& name = "Table") {
        Author(name + ".json", R"({"$type": ")" + std::string(Engine::TypeName<T>()) + "\", " + fields + "}");
        return LoadContent<T>(name);
    }

    // Some values are decoys. The second Small row (9) shows that the first match wins, and the 77
    // beside the reward multipliers must not enter any result. Biome 1 and category 5 are the only
    // keys given, so other numbers exercise the lookups that find nothing.
    const EnemiesConfig& Enemies() {
        return Table<EnemiesConfig>(R"("hpBaseValue": 100, "attackBaseValue": 10, "cooldownBaseValue": 20,
            "baseHpMultipliersPerEnemyType": [{"type": "Small", "value": 1.5}, {"type": "Small", "value": 9}],
            "baseAttackMultipliersPerEnemyType": [{"type": "Small", "value": 0.5}],
            "baseCooldownMultipliersPerEnemyType": [{"type": "Small", "value": 0.25}],
            "statRewardsBaseValues": [{"stat": "Damage", "value": 4, "hasDamageType": true, "damageType": "Blood"}],
            "statRewardsMultipliersPerType": [
                {"stat": "Damage", "value": 77, "enemyTypeMultiplier": [{"type": "Small", "value": 0.5}]}],
            "biomeMultipliers": {"1": 2}, "rewardsBiomeMultipliers": {"1": 3}, "categoryAddedPercentages": {"5": 1.25})");
    }
};

// Two modifiers can merge when their stats agree, whether they are flat or amplifiers. Hp merges
// across damage types, while Armor of Blood and Armor of Wild stay apart.
TEST(Stats, MergeByStatAndOnlyForDamageAndArmorByDamageType) {
    const StatModifierData amplifier{StatType::Damage, 0.2f, StatValueEffectType::Amplifier, Blood};
    EXPECT_TRUE(StatModifierData::CanAssign(Flat(StatType::Damage, 5, Blood), amplifier));
    EXPECT_FALSE(StatModifierData::CanAssign(Flat(StatType::Armor, 5, Blood), Flat(StatType::Armor, 5, Wild)));
    EXPECT_TRUE(StatModifierData::CanAssign(Flat(StatType::Hp, 10), Flat(StatType::Hp, 3, Astral)));
    EXPECT_FALSE(StatModifierData::CanAssign(Flat(StatType::Hp, 10, Blood), amplifier));
    // The effect type is not printed, so this amplifier reads like a flat modifier of 0.2.
    EXPECT_EQ(amplifier.GetPrintable(), "StatModifierData: statType = Damage | value = 0.2 | damageType = Blood");
    // A stat value without a name is printed as its number.
    EXPECT_THAT(Flat(StatType{4}, 1).GetPrintable(), HasSubstr("statType = 4 |"));
}

TEST_F(Tables, IconsAndColoursFallBackWithoutAnError) {
    for (const char* picture : {"a.svg", "b.svg", "c.svg"}) {
        Author(picture, "");
    }
    const auto& icons =
        Table<StatsIconsContainer>(R"("bloodGeneralIcon": "a.svg", "wildGeneralIcon": "b.svg", "statIcons": [
        {"statType": "Damage", "damageType": "Blood", "icon": "a.svg"},
        {"statType": "Damage", "damageType": "Wild", "icon": "b.svg"},
        {"statType": "Hp", "damageType": "Wild", "icon": "c.svg"}])");
    // Damage is matched by its type as well, so Wild finds the second row and Astral, which has no
    // row, gives an empty icon. Hp ignores the type: a modifier without one still finds the row
    // marked Wild.
    EXPECT_EQ(icons.GetIcon(Flat(StatType::Damage, 1, Wild))->Path(), "b.svg");
    EXPECT_FALSE(icons.GetIcon(Flat(StatType::Damage, 1, Astral)));
    EXPECT_EQ(icons.GetIcon(Flat(StatType::Hp, 1))->Path(), "c.svg");
    EXPECT_EQ(icons.GetIcon(StatType::Damage)->Path(), "a.svg");
    // An undefined damage type gets the general icon of Blood.
    EXPECT_EQ(icons.GetDamageTypeIcon(Undefined)->Path(), "a.svg");

    EXPECT_EQ(ColorPalletUtils::GetColor(Wild), (Engine::Color{69 / 255.0f, 1, 0, 1}));
    // Magenta stands for a value without a colour, including a rarity outside the enum.
    EXPECT_EQ(ColorPalletUtils::GetColor(Undefined), Engine::Colors::Magenta);
    EXPECT_EQ(ColorPalletUtils::GetColor(ItemRarity{9}), Engine::Colors::Magenta);
}

// The weapons are authored before the master table because it refers to them by name. Claw states
// neither category nor rarity and so shows the defaults at work: the claw cooldown and the common
// multiplier.
TEST_F(Tables, WeaponDamageGrowsWithTheLevelAndTheCooldownFollowsCategoryAndType) {
    const auto& claw = Table<WeaponConfig>(R"("id": 1, "damageType": "Blood")", "Claw");
    const auto& stone = Table<WeaponConfig>(
        R"("id": 2, "damageType": "Astral", "category": "FloatingStone", "rarity": "Epic")", "Stone");
    const auto& untyped = Table<WeaponConfig>(R"("id": 2)", "Untyped");
    const auto& weapons =
        Table<WeaponsConfigsMaster>(R"("weaponConfigs": ["Claw", "Stone", "Untyped"], "baseDamage": 10,
        "bloodDmgMultiplier": 1.2, "astralDmgMultiplier": 2, "commonMult": 1, "epicMult": 3,
        "clawCooldownData": {"baseValue": 2, "bloodMult": 0.75}, "floatingsCooldownData": {"baseValue": 4, "astralMult": 1.5})");

    // Damage is the base times the type's multiplier to the power of the level, times the rarity's
    // multiplier: 10 * 1.2^3 * 1 = 17.28. The stone at level 2 gives 10 * 2^2 * 3 = 120. Powers of
    // 1.2 are not exact in a float, hence the tolerant comparison.
    EXPECT_FLOAT_EQ(weapons.GetStatForLevel(claw, 3).damage, 17.28f);
    // The cooldown does not depend on the level here: base value times type multiplier, 2 * 0.75 =
    // 1.5 for the claw and 4 * 1.5 = 6 for the stone.
    EXPECT_EQ(weapons.GetStatForLevel(claw, 3).cooldown, 1.5f);
    EXPECT_EQ(weapons.GetStatForLevel(stone, 2).damage, 120);
    EXPECT_EQ(weapons.GetStatForLevel(stone, 2).cooldown, 6);
    // A weapon without a damage type does no damage, and this logs nothing, as the single error
    // expected below confirms.
    EXPECT_EQ(weapons.GetStatForLevel(untyped, 1).damage, 0);

    // Stone and Untyped share id 2; the one listed first is found. The error for an unknown id
    // lists the ids as they stand, duplicates included.
    EXPECT_EQ(weapons.TryGetConfig(2).Get(), &stone);
    EXPECT_FALSE(weapons.TryGetConfig(9));
    EXPECT_THAT(Log().TakeErrors(), ElementsAre("No weapon found with id 9 | weapon ids are: 1,2,2"));
}

TEST_F(Tables, EnemyStatsRewardsAndWaitsFollowTypeBiomeAndCategory) {
    const EnemiesConfig& enemies = Enemies();
    // Base, type, biome and category multiply: health is 100 * 1.5 * 2 * 1.25 = 375 and damage 10
    // * 0.5 * 2 * 1.25 = 12.5. Regeneration comes out as a tenth of the health. The order of the
    // three matters, as callers may pick them by index.
    EXPECT_THAT(
        enemies.GetEnemyStats(EnemyType::Small, Wild, 1, 5),
        ElementsAre(Flat(StatType::Hp, 375), Flat(StatType::Damage, 12.5f, Wild), Flat(StatType::HpRegen, 37.5f)));
    // Category 0 has no entry, which counts as a factor of 1: 100 * 1.5 * 2 = 300.
    EXPECT_EQ(enemies.GetEnemyStats(EnemyType::Small, Wild, 1, 0)[0].value, 300);
    // 4 * 0.5 * 3 * 1.25 = 7.5, with the biome factor taken from the rewards' own table. The
    // reward carries the damage type asked for (Astral), not the Blood of its row.
    EXPECT_EQ(enemies.GetEnemyReward(StatType::Damage, EnemyType::Small, Astral, 1, 5),
              Flat(StatType::Damage, 7.5f, Astral));
    EXPECT_EQ(enemies.GetEnemyReward(StatType::Undefined, EnemyType::Boss, Astral, 9, 9), StatModifierData::Null);

    // The wait is drawn at random in whole seconds. The set drops repeats and sorts, so the draws
    // can be compared with the full range; 200 of them make it very unlikely that one of seven
    // values fails to turn up.
    std::set<float> waits;
    for (int i = 0; i < 200; ++i) {
        waits.insert(enemies.GetRespawnCooldown(EnemyType::Small, 1));
    }
    EXPECT_THAT(waits, ElementsAre(10, 11, 12, 13, 14, 15, 16));
}

// An absent multiplier counts as 1 and an absent base value as 0, so Boss in biome 4 keeps the
// bare 100 health and the Hp reward is 0. The list of errors is exact and in order of lookup;
// category 0 adds none to it.
TEST_F(Tables, WhatTheEnemyTableLacksIsLoggedAndCountsAsNeutral) {
    const EnemiesConfig& enemies = Enemies();
    EXPECT_EQ(enemies.GetEnemyStats(EnemyType::Boss, Wild, 4, 0)[0].value, 100);
    EXPECT_EQ(enemies.GetEnemyReward(StatType::Hp, EnemyType::Small, Undefined, 1, 0), Flat(StatType::Hp, 0));
    EXPECT_THAT(Log().TakeErrors(),
                ElementsAre(HasSubstr("baseHpMultipliersPerEnemyType has no row for Boss"), HasSubstr("baseAttack"),
                            HasSubstr("biomeMultipliers has no entry for biome 4"),
                            HasSubstr("statRewardsBaseValues has no row for Hp"), HasSubstr("statRewardsMultipliers")));
}

TEST_F(Tables, EveryBiomeFactorAppliesButOnlyThoseTrueToTheirLabelAreListed) {
    const auto& biomes = Table<BiomesConfigs>(R"("biomesData": [{"sceneName": "Scene_1", "damageFactors": [
            {"factorType": "Weakness", "damageType": "Blood", "multiplier": 0.5},
            {"factorType": "Weakness", "damageType": "Blood", "multiplier": 2},
            {"factorType": "Weakness", "damageType": "Astral"},
            {"factorType": "Armor", "damageType": "Wild", "multiplier": 0},
            {"factorType": "Armor", "damageType": "Astral"}]},
        {"sceneName": "Scene_1", "damageFactors": [{"damageType": "Wild", "multiplier": 9}]}])");

    // The first matching row decides: 0.5 for Blood, not the 2 after it. Likewise the first entry
    // for Scene_1 hides the second, so Wild is 0 and not 9. A type or scene without a row gives 1.
    EXPECT_EQ(biomes.GetDamageMultiplier(SceneName::Scene_1, Blood), 0.5f);
    EXPECT_EQ(biomes.GetDamageMultiplier(SceneName::Scene_1, Wild), 0);
    EXPECT_EQ(biomes.GetDamageMultiplier(SceneName::Scene_1, Undefined), 1);
    EXPECT_EQ(biomes.GetDamageMultiplier(SceneName::Scene_2, Blood), 1);
    // Blood is listed once despite its two Weakness rows. The Armor row of Wild has a multiplier
    // of 0, which applies to damage but is not listed as armor. With no multiplier stated, the
    // Astral row is listed as armor but not as a weakness.
    EXPECT_THAT(biomes.GetEnemiesWeaknesses(SceneName::Scene_1), ElementsAre(Blood));
    EXPECT_THAT(biomes.GetEnemiesArmors(SceneName::Scene_1), ElementsAre(Astral));
    EXPECT_THAT(biomes.GetEnemiesArmors(SceneName::Scene_2), IsEmpty());
}

// The game's own tables: faults here would pass every load and show up only in play.
using AuthoredTables = HarnessTest;

TEST_F(AuthoredTables, WeaponsAndHeroStatsHoldTogether) {
    Launch(Desktop::InstalledContent(Duskar::GameTypes()));
    // The cast is to a reference, so content of another type throws here and fails the test at
    // once.
    const auto& master =
        dynamic_cast<Telvo::Models::ConfigurationsMaster&>(App().Content().Load("Tables/ConfigurationsMaster"));
    const WeaponsConfigsMaster& weapons = *master.weaponsConfigs;

    // A new game equips weapon 1 in the claw slot.
    const auto first = weapons.TryGetConfig(1);
    // Stops the test when weapon 1 is absent, since the next checks dereference it.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->category, MainCharacterWeaponCategory::Claw);
    EXPECT_EQ(first->rarity, ItemRarity::Common);

    std::set<int> ids;
    // Sets of distinct pairs, counted after the loop: two categories with four rarities make 8 and
    // with three damage types 6. A weapon with an undefined damage type would add a pair and break
    // the second count.
    std::set<std::pair<MainCharacterWeaponCategory, ItemRarity>> kinds;
    std::set<std::pair<MainCharacterWeaponCategory, DamageType>> typed;
    for (const auto& weapon : weapons.weaponConfigs) {
        SCOPED_TRACE(weapon->weaponName);
        EXPECT_GT(weapon->id, 0);
        EXPECT_TRUE(ids.insert(weapon->id).second) << "a second weapon with id " << weapon->id << " is unreachable";
        EXPECT_TRUE(weapon->icon);
        EXPECT_THAT(weapon->weaponName.size(), testing::AllOf(testing::Gt(0u), testing::Le(16u)));
        kinds.emplace(weapon->category, weapon->rarity);
        typed.emplace(weapon->category, weapon->damageType);

        // A claw's attack clip must end before its next attack; stones are slower.
        const bool claw = weapon->category == MainCharacterWeaponCategory::Claw;
        const auto atOne = weapons.GetStatForLevel(*weapon, 1);
        EXPECT_THAT(atOne.cooldown, claw ? testing::AllOf(testing::Ge(0.8f), testing::Le(2.0f))
                                         : testing::AllOf(testing::Ge(1.5f), testing::Le(4.0f)));
        // Levels matter, but not so much that level 10 is a different game.
        const float growth = weapons.GetStatForLevel(*weapon, 10).damage / atOne.damage;
        // Only the type multiplier depends on the level, so the growth from 1 to 10 is its ninth
        // power. That keeps each multiplier between about 1.08 and 1.195; 1.2 would already fail,
        // as 1.2^9 is about 5.16.
        EXPECT_THAT(growth, testing::AllOf(testing::Gt(2.0f), testing::Lt(5.0f)));
    }
    EXPECT_EQ(kinds.size(), 8u) << "every rarity of both categories";
    EXPECT_EQ(typed.size(), 6u) << "every damage type of both categories";

    // Each step of rarity is clearly better.
    EXPECT_GT(weapons.rareMult, weapons.commonMult * 1.25f);
    EXPECT_GT(weapons.epicMult, weapons.rareMult * 1.25f);
    // Chained with the two steps above, this puts the top rarity at more than 1.25^3, about 1.95
    // times the common one.
    EXPECT_GT(weapons.lgndryMult, weapons.epicMult * 1.25f);

    // Whatever the hero starts with, and every damage type, has an icon to show.
    const StatsIconsContainer& icons = *master.statsIconsContainer;
    for (const StatModifierData& stat : master.characterStatsModel->initialStats) {
        EXPECT_TRUE(icons.GetIcon(stat)) << stat.GetPrintable();
    }
    for (const DamageType type : {Blood, Wild, Astral}) {
        EXPECT_TRUE(icons.GetDamageTypeIcon(type));
        EXPECT_TRUE(icons.GetIcon(Flat(StatType::Damage, 1, type)));
        EXPECT_TRUE(icons.GetIcon(Flat(StatType::Armor, 1, type)));
    }
    // The checks above only prove that some icon is found; this one catches two types given the
    // same picture.
    EXPECT_NE(icons.GetDamageTypeIcon(Wild), icons.GetDamageTypeIcon(Astral));
}

TEST_F(AuthoredTables, EnemiesBiomesAndSpawnersHoldTogether) {
    Launch(Desktop::InstalledContent(Duskar::GameTypes()));
    const auto& master =
        dynamic_cast<Telvo::Models::ConfigurationsMaster&>(App().Content().Load("Tables/ConfigurationsMaster"));
    // The tables are dereferenced right below, so an absent one must end the test here.
    ASSERT_TRUE(master.enemiesConfig && master.biomesConfigs && master.spawnersDataModel);
    const EnemiesConfig& enemies = *master.enemiesConfig;
    const BiomesConfigs& biomes = *master.biomesConfigs;

    // Every area has a name, something its enemies fear and something they shrug off.
    for (const SceneName area : {SceneName::Scene_1, SceneName::Scene_2, SceneName::Scene_3}) {
        SCOPED_TRACE(Engine::NameOf(area));
        EXPECT_FALSE(biomes.biomeNames.at(area).empty());
        EXPECT_THAT(biomes.GetEnemiesWeaknesses(area), testing::SizeIs(testing::Ge(1u)));
        EXPECT_THAT(biomes.GetEnemiesArmors(area), testing::SizeIs(testing::Ge(1u)));
    }

    // The hero's first claw hit by day, on an enemy of the first area.
    const auto& stats = master.characterStatsModel->initialStats;
    // Both the stat and the damage type must match exactly. Hp is therefore asked for with
    // Undefined, and a stat without a matching row sums to 0.
    const auto statValue = [&](StatType type, DamageType damageType) {
        float sum = 0;
        for (const StatModifierData& stat : stats) {
            sum += stat.statType == type && stat.damageType == damageType ? stat.value : 0;
        }
        return sum;
    };
    // Weapon damage and the hero's own Blood damage are added before the area's multiplier
    // applies. The figure treats weapon 1 as a Blood weapon.
    const float claw = (master.weaponsConfigs->GetStatForLevel(*master.weaponsConfigs->TryGetConfig(1), 1).damage +
                        statValue(StatType::Damage, Blood)) *
                       biomes.GetDamageMultiplier(SceneName::Scene_1, Blood);
    const float heroHp = statValue(StatType::Hp, Undefined);
    // What a fight against each type should feel like; both bounds on the hits are inclusive.
    struct Expected {
        EnemyType type;
        int fewestHits;
        int mostHits;
        bool attacks;
    };
    for (const auto& [type, fewestHits, mostHits, attacks] :
         {Expected{EnemyType::Small, 2, 4, true}, Expected{EnemyType::Elite, 8, 12, true},
          // A boss is a wall for the first claw: it is to be taken on by a hero that has grown, and by night.
          Expected{EnemyType::Boss, 70, 110, true}, Expected{EnemyType::Passive, 1, 4, false},
          Expected{EnemyType::Chest, 4, 16, false}}) {
        SCOPED_TRACE(Engine::NameOf(type));
        const auto enemy = enemies.GetEnemyStats(type, Blood, 1, 0);
        // Element 0 is the health and element 1 the damage, in the order checked by the enemy
        // stats test above. A partly needed last hit counts as a whole one: 100 health against 30
        // damage takes 4.
        const float hits = std::ceil(enemy[0].value / claw);
        EXPECT_THAT(hits, testing::AllOf(testing::Ge(fewestHits), testing::Le(mostHits)));
        // It hurts, and the hero lives through several of its blows.
        const float blow = (enemy[1].value - statValue(StatType::Armor, Blood)) / heroHp;
        if (attacks) {
            // The blow is the share of the hero's health lost after armor. At 0.3 the fourth blow
            // kills, at 0.03 the thirty-fourth.
            EXPECT_THAT(blow, testing::AllOf(testing::Ge(0.03f), testing::Le(0.3f)));
        } else {
            // These types must not get past the hero's starting armor at all.
            EXPECT_LE(blow, 0);
        }

        // Beyond the detection volumes by day, farther at night.
        EXPECT_THAT(enemies.dayFollowRanges.at(type), testing::AllOf(testing::Ge(8.0f), testing::Le(16.0f)));
        EXPECT_GT(enemies.nightFollowRanges.at(type), enemies.dayFollowRanges.at(type));
        // Every area harder than the one before, each kind of reward there.
        for (int biome = 1; biome <= 3; ++biome) {
            // The first area has none before it to compare with.
            if (biome > 1) {
                EXPECT_GT(enemies.GetEnemyStats(type, Blood, biome, 0)[0].value,
                          enemies.GetEnemyStats(type, Blood, biome - 1, 0)[0].value);
            }
            for (const auto& row : enemies.statRewardsBaseValues) {
                EXPECT_GT(enemies.GetEnemyReward(row.stat, type, Blood, biome, 0).value, 0) << Engine::NameOf(row.stat);
            }
        }
    }
    // Absent rows count as neutral values, so the ranges above could be met by accident; an empty
    // log shows that the figures came from real rows. It has to come after those lookups to cover
    // them.
    EXPECT_THAT(Log().TakeErrors(), IsEmpty()) << "no lookup lacks a row";

    // Small enemies come back within a minute, the strong ones after minutes.
    const auto wait = [&](EnemyType type) { return enemies.GetRespawnCooldown(type, 1); };
    EXPECT_THAT(wait(EnemyType::Small), testing::AllOf(testing::Ge(10.0f), testing::Le(60.0f)));
    EXPECT_GE(wait(EnemyType::Elite), 60);
    EXPECT_GE(wait(EnemyType::Boss), 180);

    // Each reward can be shown.
    for (const auto& row : enemies.statRewardsBaseValues) {
        // Rewards take the damage type they are asked for, so each stat is tried with all three,
        // whatever its row says.
        for (const DamageType type : {Blood, Wild, Astral}) {
            EXPECT_TRUE(master.statsIconsContainer->GetIcon(Flat(row.stat, 1, type))) << Engine::NameOf(row.stat);
        }
    }

    std::set<int> ids;
    for (const auto& reference : master.spawnersDataModel->spawnerReferences) {
        EXPECT_GT(reference.spawnerId, 0);
        EXPECT_TRUE(ids.insert(reference.spawnerId).second) << "spawner id " << reference.spawnerId << " twice";
        // A weapon id of -1 is accepted without a lookup; any other must belong to a weapon in the
        // table.
        EXPECT_TRUE(reference.weaponId == -1 || master.weaponsConfigs->TryGetConfig(reference.weaponId))
            << "spawner " << reference.spawnerId;
    }
}

} // namespace
} // namespace Testing
