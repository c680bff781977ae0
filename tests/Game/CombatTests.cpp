/*
 * Plays attacks between two plain fighters, and the healing that follows, and checks the damage
 * returned, what the defender takes and which events are raised in what order. The fixture
 * launches the game and then listens on the event bus, so a test reads the outcome of Attack from
 * the fighters' lists, fired and healedBy. Damage is returned with its fraction but taken in whole
 * points, and several expected values rest on that difference. Healing over time runs on game
 * time, which the tests move with StepSeconds.
 */
#include "Scripts/Base/GeneralEventBus.h"
#include "Scripts/Core/Combat/Systems/CombatService.h"
#include "Scripts/Core/Combat/Systems/HpRegeneratorService.h"
#include "Support/GameTest.h"

#include <any>

namespace Testing {
namespace {

using namespace Duskar::Core::Combat;
using Duskar::Configs::DamageType;
using Telvo::Project::Base::GeneralEventBus;
using enum StatType;
using StatValueEffectType::Amplifier;
using StatValueEffectType::Flat;

// Amplifier values are fractions, so 0.5 adds half, while the chances and lifesteal in these tests
// are percentages, so 100 is certain. The damage type comes before the value type here, unlike in
// the braces below, so that a call can name it and leave the rest Flat.
StatModifierData Stat(StatType type, float value, DamageType damageType = DamageType::Undefined,
                      StatValueEffectType valueType = Flat) {
    return {type, value, valueType, damageType};
}

/// Anything that fights, noting the hits and heals it gets.
class Fighter : public Engine::Object, public IDamageable {
public:
    explicit Fighter(float hp = 100, float maxHp = 100) : hp(hp), maxHp(maxHp) {}

    Engine::Event<>& OnDied() override { return died; }
    float Hp() const override { return hp; }
    float MaxHp() const override { return maxHp; }
    bool IsAlive() const override { return hp > 0; }
    // Health may drop below zero, and died is not raised. A blow of 0 is noted too, which tells a
    // hit for nothing from no hit at all.
    void TakeDamage(float value) override {
        hits.push_back(value);
        hp -= value;
    }
    // Notes the amount asked for, before the cap: at 95 of 100, a heal of 9.6 is noted as 9.6 but
    // adds 5.
    void HealUp(float value) override {
        heals.push_back(value);
        hp = std::min(hp + value, maxHp);
    }

    Engine::Event<> died;
    float hp;
    float maxHp;
    std::vector<float> hits;
    std::vector<float> heals;
};

class Combat : public GameTest {
protected:
    void SetUp() override {
        LaunchWith();
        using enum GeneralEventBus::EventId;
        for (const auto id : {DamageEvaded, LifestealDone, CriticalHitDone}) {
            GeneralEventBus::RegisterListener(id, [this, id](const std::any& data) {
                fired.push_back(id);
                if (id == LifestealDone) {
                    healedBy = std::any_cast<LifestealDoneData>(data).value;
                }
            });
        }
    }

    /// Takes the log's lines.
    std::size_t LinesSaying(std::string_view text) {
        const auto says = [&](const std::string& line) { return line.find(text) != std::string::npos; };
        return static_cast<std::size_t>(std::ranges::count_if(Log().TakeLines(), says));
    }

    float Attack(const CombatService::StatsList& attackerStats, const CombatService::StatsList& defenderStats,
                 DamageType type = DamageType::Blood, float multiplier = 1) {
        return ServiceLocator::Find<CombatService>().Attack(type, attacker, attackerStats, defender, defenderStats,
                                                            multiplier);
    }

    Fighter attacker{50, 100};
    Fighter defender;
    std::vector<GeneralEventBus::EventId> fired;
    // Stays -1 until a lifesteal event comes, since 0 is an amount that such an event can report.
    float healedBy = -1;
};

// In the first case 10 raised by half is 15, less the flat 3 is 12, less a fifth is 9.6, of which
// the defender takes 9.
TEST_F(Combat, DamageIsTheAttackersTypeAgainstTheSameArmorAndIsCutToWholeHitPoints) {
    struct Case {
        const char* what;
        CombatService::StatsList attacker;
        CombatService::StatsList defender;
        DamageType type;
        float multiplier;
        float returned;
    };
    const std::vector<Case> cases = {
        {"flat and amplified, less flat and amplified armor",
         {Stat(Damage, 10, DamageType::Blood), Stat(Damage, 0.5F, DamageType::Blood, Amplifier)},
         {Stat(Armor, 3, DamageType::Blood), Stat(Armor, 0.2F, DamageType::Blood, Amplifier)},
         DamageType::Blood,
         1,
         9.6F},
        {"entries of other types count for nothing",
         {Stat(Damage, 10, DamageType::Blood), Stat(Damage, 4, DamageType::Wild)},
         {Stat(Armor, 50, DamageType::Blood)},
         DamageType::Wild,
         1,
         4},
        {"an undefined attack deals nothing", {Stat(Damage, 10)}, {}, DamageType::Undefined, 1, 0},
        {"armor above the damage gives 0, not a heal",
         {Stat(Damage, 5, DamageType::Blood)},
         {Stat(Armor, 9, DamageType::Blood)},
         DamageType::Blood,
         1,
         0},
        {"the biome's multiplier comes last",
         {Stat(Damage, 10, DamageType::Astral)},
         {},
         DamageType::Astral,
         1.25F,
         12.5F},
    };
    for (const Case& c : cases) {
        // One defender serves all the cases, and its health is not restored: they take 9, 4, 0, 0
        // and 12, so it ends at 75, still alive.
        defender.hits.clear();
        EXPECT_FLOAT_EQ(Attack(c.attacker, c.defender, c.type, c.multiplier), c.returned) << c.what;
        EXPECT_THAT(defender.hits, ElementsAre(std::trunc(c.returned))) << c.what;
    }
    EXPECT_THAT(fired, IsEmpty());
}

TEST_F(Combat, AnEvasionTakesNothingAndSetsOffNothingElse) {
    // A critical hit and lifesteal are certain here, so their absence shows that an evasion
    // forestalls them. The evasion entry of 0 must not undo the 100 beside it.
    const float dealt = Attack({Stat(Damage, 10, DamageType::Blood), Stat(CriticalChance, 100), Stat(Lifesteal, 50)},
                               {Stat(EvasionChance, 100), Stat(EvasionChance, 0)});

    EXPECT_EQ(dealt, 0);
    EXPECT_THAT(defender.hits, ElementsAre(0.0F));
    EXPECT_THAT(fired, ElementsAre(GeneralEventBus::EventId::DamageEvaded));
    EXPECT_THAT(attacker.heals, IsEmpty());
    EXPECT_EQ(LinesSaying("Evasion Happened"), 1U);
}

TEST_F(Combat, ACriticalHitDoublesAndLifestealHealsByTheUnroundedDamage) {
    using enum GeneralEventBus::EventId;
    // The table's first case again: 9.6 doubled is 19.2, the defender takes 19, and half of 19.2
    // is the heal of 9.6. Half of the whole 19 would give 9.5.
    const float dealt = Attack({Stat(Damage, 10, DamageType::Blood), Stat(Damage, 0.5F, DamageType::Blood, Amplifier),
                                Stat(CriticalChance, 100), Stat(Lifesteal, 50)},
                               {Stat(Armor, 3, DamageType::Blood), Stat(Armor, 0.2F, DamageType::Blood, Amplifier)});

    EXPECT_FLOAT_EQ(dealt, 19.2F);
    EXPECT_THAT(defender.hits, ElementsAre(19.0F));
    EXPECT_THAT(fired, ElementsAre(CriticalHitDone, LifestealDone));
    EXPECT_FLOAT_EQ(healedBy, 9.6F);
    EXPECT_EQ(LinesSaying("Dealing Crit Damage"), 1U);

    // Nothing to double and nothing to steal: both are still told.
    fired.clear();
    EXPECT_EQ(Attack({Stat(CriticalChance, 100), Stat(Lifesteal, 10)}, {}), 0);
    EXPECT_THAT(fired, ElementsAre(CriticalHitDone, LifestealDone));
    EXPECT_EQ(healedBy, 0);
}

TEST_F(Combat, AHitFighterHealsByATenthOfItsRateEachTickAfterFiveQuietSeconds) {
    defender.hp = 50;
    const CombatService::StatsList stats = {Stat(HpRegen, 7.9F)};
    Attack({Stat(Damage, 10, DamageType::Blood)}, stats);
    // The first hit's wait would run out at second 5, inside the next step, which goes from 3 to
    // 8. A heal in that step would mean that the second hit did not restart the wait.
    StepSeconds(3);
    Attack({Stat(Damage, 10, DamageType::Blood)}, stats);

    StepSeconds(5);
    EXPECT_THAT(defender.heals, IsEmpty()) << "the second hit starts the wait anew";
    StepSeconds(0.25F);
    ASSERT_FALSE(defender.heals.empty());
    // 0.7 and not 0.79: the rate of 7.9 counts as 7 when the tenth is taken.
    EXPECT_FLOAT_EQ(defender.heals.front(), 0.7F);

    // Full, it is forgotten until its next hit.
    StepSeconds(60);
    EXPECT_EQ(defender.hp, 100);
    const std::size_t heals = defender.heals.size();
    // Set directly, without an attack, so the regenerator is not told of a wound, though six
    // seconds would outlast the wait.
    defender.hp = 90;
    StepSeconds(6);
    EXPECT_EQ(defender.heals.size(), heals);
}

TEST_F(Combat, TheRegeneratorForgetsTheDeadAndTheGone) {
    auto& regenerator = ServiceLocator::Find<HpRegeneratorService>();
    auto gone = std::make_unique<Fighter>(10, 100);
    // This fighter is destroyed while its wait still runs. Nothing is asserted about it: the check
    // is that stepping past the wait does not touch the destroyed object.
    regenerator.TookDamage(*gone, {Stat(HpRegen, 10)});
    gone.reset();

    Fighter dead(0, 100);
    regenerator.TookDamage(dead, {Stat(HpRegen, 10)});
    defender.hp = 50;
    regenerator.TookDamage(defender, {Stat(HpRegen, 10)});
    defender.hp = 0;

    StepSeconds(7);
    EXPECT_THAT(dead.heals, IsEmpty());
    EXPECT_THAT(defender.heals, IsEmpty());
}

} // namespace
} // namespace Testing
