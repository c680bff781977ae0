/*
 * Stores a record of mixed field types through the preferences service, reads it back, and checks
 * the exact text, the defaults and the failures. The fixture installs a vector converter as the
 * default JSON setting, which the record's position depends on. Failures don't reach the caller as
 * exceptions: a load returns no value, and what went wrong is read from the log.
 */
#include "Scripts/Base/PersistentDataPort/PreferencesPersistentDataService.h"
#include "Scripts/Core/Combat/StatModifierData.h"
#include "Scripts/Models/EnemyType.h"
#include "Scripts/Utils/Vector3Converter.h"
#include "Support/EngineTest.h"

namespace Testing {
namespace {

using namespace Duskar::Configs;
using namespace Duskar::Core::Combat;
using testing::StartsWith;

// The stored text lists the members in the order they are added here, under these names. A member
// left out here would not be saved.
struct Record {
    static void DeclareFields(Engine::Fields<Record>& fields) {
        fields.Add("days", &Record::days)
            .Add("pos", &Record::pos)
            .Add("stats", &Record::stats)
            .Add("kills", &Record::kills)
            .Add("dates", &Record::dates)
            .Add("best", &Record::best);
    }
    bool operator==(const Record&) const = default;

    // Not zero, so a missing "days" can be told from one read as 0.
    int days = 3;
    Engine::Vec3 pos;
    std::vector<StatModifierData> stats;
    std::map<EnemyType, int> kills;
    std::map<int, std::int64_t> dates;
    std::optional<StatModifierData> best;
};

class Persistence : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InstallConverter();
    }

    static void InstallConverter() {
        Engine::JsonSettings::SetDefault([] {
            return Engine::JsonSettings{.converters = {std::make_shared<Telvo::Ui::Utils::Vector3Converter>()}};
        });
    }

    Telvo::Modules::PersistentData::PreferencesPersistentDataService service;
};

TEST_F(Persistence, ARecordIsStoredInItsAgreedShapeAndOutlastsARelaunch) {
    // The date lies beyond 2 to the power of 53, where doubles are 16 apart at this size, so
    // passing through a double would lose the final 1. The key -4 covers negative numbers as
    // member names.
    const Record record{7,
                        {1.5f, 0, -2},
                        {{StatType::Armor, 0.1f, StatValueEffectType::Amplifier, DamageType::Wild}},
                        {{EnemyType::Boss, 2}},
                        {{-4, 134'000'000'000'000'001}},
                        std::nullopt};
    service.Save("GatePresenter_7", record);
    Relaunch();
    // Installed again after the relaunch, before the load below needs it.
    InstallConverter();

    // Enums are stored as numbers when they are values, as in "statType":7, but by name when they
    // are map keys, as in "Boss".
    EXPECT_EQ(Save().Read("GatePresenter_7_v1"),
              R"({"days":7,"pos":{"x":1.5,"y":0.0,"z":-2.0},"stats":[{"statType":7,"value":0.1,"valueType":1,)"
              R"("damageType":2}],"kills":{"Boss":2},"dates":{"-4":134000000000000001},"best":null})");
    EXPECT_EQ(service.TryLoad<Record>("GatePresenter_7"), record);
    // The version is part of the stored key, so asking for version 2 doesn't find what was saved
    // under version 1.
    EXPECT_FALSE(service.TryLoad<Record>("GatePresenter_7", 2));
    service.ClearData("GatePresenter_7");
    EXPECT_FALSE(service.TryLoad<Record>("GatePresenter_7"));
}

TEST_F(Persistence, MissingMembersKeepTheirDefaultsAndUnknownOnesAndNullAreNoError) {
    service.Save("key", R"({"newer": [1], "pos": {"y": 4}})");
    // The missing "days" stays 3, and x and z stay 0 beside the given y of 4.
    EXPECT_EQ(service.TryLoad<Record>("key"), (Record{.pos = {0, 4, 0}}));
    service.Save("key", "null");
    EXPECT_FALSE(service.TryLoad<Record>("key"));
}

TEST_F(Persistence, TextOfTheWrongShapeIsOneLoadingError) {
    // The deep nesting sits under an unknown member, so even skipped content must end in an error
    // and not exhaust the stack.
    const std::string deep = R"({"unknown":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"days":1})";
    // Several cases lie just outside a type's range: 2147483648 is one more than a 32-bit int
    // holds, 1e39 exceeds a float, and 18446744073709551615 exceeds a signed 64-bit integer. The
    // byte ff is never valid in UTF-8.
    for (const std::string& text : std::initializer_list<std::string>{
             "{", "[]", "7", "{}{}", R"({"stats":null})", R"({"stats":[null]})", R"({"days":"7"})", R"({"days":1.5})",
             R"({"days":2147483648})", R"({"pos":null})", R"({"pos":{"x":1e39}})", R"({"kills":{"Dragon":1}})",
             R"({"dates":{"1x":1}})", R"({"dates":{"1":18446744073709551615}})", "{\"days\":\"\xff\"}", deep}) {
        service.Save("key", text);
        EXPECT_FALSE(service.TryLoad<Record>("key")) << text.substr(0, 50);
        EXPECT_THAT(Log().TakeErrors(),
                    ElementsAre(StartsWith("[PreferencesPersistentDataPort]: error loading data with key: key | ")));
    }
}

TEST_F(Persistence, ARecordThatCouldNotBeReadBackIsNotWritten) {
    service.Save("key", Record{.days = 1});
    // JSON has no way to write infinity, so the save is refused as a whole and the record with 1
    // day stays in place.
    service.Save("key", Record{.days = 2, .pos = {INFINITY, 0, 0}});
    EXPECT_THAT(Log().TakeErrors(),
                ElementsAre(StartsWith("[PreferencesPersistentDataPort]: error saving data with key: key | ")));
    EXPECT_EQ(service.TryLoad<Record>("key"), Record{.days = 1});
}

TEST_F(Persistence, AStoreThatFailsIsLoggedAndPlayGoesOn) {
    Quit();
    // /dev/null is not a directory, so no database can be created under it, and opening the store
    // already logs the first of the three errors.
    Desktop::SqlitePreferencesStore unwritable("/dev/null/preferences.db", Log());
    Engine::SeededRandom random(1);
    // Has to stay alive during the two calls below, which reach the failing store through it.
    const Engine::Runtime runtime({Log(), unwritable, WallClock(), random, Shell(), Audio(), Haptics(), Telemetry(),
                                   Telemetry(), Notifications()},
                                  {});
    service.Save("key", Record{});
    service.ClearData("key");
    EXPECT_THAT(Log().TakeErrors(), ElementsAre(HasSubstr("progress will not be saved"), HasSubstr("error saving data"),
                                                HasSubstr("error clearing data with key: key | ")));
}

} // namespace
} // namespace Testing
