/*
 * Opens the stats, settings and chest popups in the running game and compares their labels,
 * pictures and switches with what the services hold. The fixture launches without enemies and
 * empties a weapon slot, so the stat rows start from the hero's own numbers. Its helpers open a
 * popup through the popup manager, step the game and read rows by their path under the popup's
 * root. The stats tests change the clock, the loadout or the kill counts while the popup is
 * closed, then open it again to see the effect.
 */
#include "Engine/Core/Format.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Scripts/Base/Services/Analytics/GeneralAnalyticsDataTrackerService.h"
#include "Scripts/Base/Services/GameSettingsService.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Meta/ChestOpenedPopup.h"
#include "Scripts/Meta/PlayerStatsPopup.h"
#include "Scripts/Meta/SettingsPopup.h"
#include "Scripts/Utils/TextLabelUtils.h"
#include "Support/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Duskar::Configs::EnemyType;
using Telvo::Base::PopupManager;
using Telvo::Project::Base::WeaponLoadoutService;
using Telvo::Project::Base::Analytics::GeneralAnalyticsDataTrackerService;

/// The real game on the real content, whose hero starts with 4, 3 and 3 damage, 2 armor of each type, 100 hit
/// points, a speed of 5.5, which shows as 5, and a night multiplier of 2.5.
class MetaPopups : public GameTest {
protected:
    // Called from the constructor because SetUp already launches the game.
    MetaPopups() { WithoutEnemies(); }

    void SetUp() override {
        LaunchWith();
        // Without a weapon in a slot the rows show the hero's own stats alone.
        ServiceLocator::Find<WeaponLoadoutService>().UnEquipWeapon(1);
    }

    // Steps half a second after opening, so callers read the popup once it has had time to fill
    // and settle.
    template <class T>
    const SceneObject& Open() {
        auto& popup = ServiceLocator::Find<PopupManager>().OpenPopUp<T>();
        StepSeconds(0.5f);
        return popup.GetObject();
    }

    // The popup must be open, since the found component is used without a check.
    template <class T>
    void CloseIt() {
        FindComponent<T>()->Close();
        StepSeconds(0.5f);
    }

    // A path that leads nowhere comes back as "missing Content/...", so a comparison fails with
    // the path in its message. An object that is found must carry a Label.
    static std::string Text(const SceneObject& root, std::string_view path) {
        const SceneObject* object = root.FindChild(path);
        return object == nullptr ? "missing " + std::string(path) : object->GetComponent<Label>()->text;
    }

    static std::string Row(const SceneObject& root, std::string_view name) {
        return Text(root, Format("Content/{0}/Value", name));
    }
};

TEST_F(MetaPopups, TheStatsShowTheNightMultiplierOnlyAtNightAndOnTheStatsThatItRaises) {
    const auto& day = Open<Telvo::Meta::PlayerStatsPopup>();
    EXPECT_FALSE(day.FindChild("Content/Night")->IsActiveSelf());
    EXPECT_EQ(Row(day, "Blood damage"), "4");
    EXPECT_EQ(Row(day, "Wild armor"), "2");
    EXPECT_EQ(Row(day, "Speed"), "5");
    EXPECT_EQ(Row(day, "Hit points"), "100");
    CloseIt<Telvo::Meta::PlayerStatsPopup>();

    Clock().SkipTimer(-1);
    // The phase is awaited by stepping until the clock itself reports night, so the popup below
    // opens under the new phase.
    StepUntil([] { return !Clock().IsDay().Value(); });
    const auto& night = Open<Telvo::Meta::PlayerStatsPopup>();
    EXPECT_TRUE(night.FindChild("Content/Night")->IsActiveSelf());
    EXPECT_EQ(Text(night, "Content/Night"), "Night-Time Offensive Stats: x2.5");
    // The multiplier is appended and not worked into the number: 4 damage reads "4" followed by a
    // coloured "x2.5", not 10. Armor and speed carry it too, while hit points and critical chance
    // stay bare.
    EXPECT_EQ(Row(night, "Blood damage"), "4<color=#FD9C38>x2.5</color>");
    EXPECT_EQ(Row(night, "Astral armor"), "2<color=#FD9C38>x2.5</color>");
    EXPECT_EQ(Row(night, "Speed"), "5<color=#FD9C38>x2.5</color>");
    EXPECT_EQ(Row(night, "Hit points"), "100");
    EXPECT_EQ(Row(night, "Critical chance %"), "5");
}

TEST_F(MetaPopups, TheStatsAddTheEquippedWeaponsToDamageAndCountEveryKillWithBossesApart) {
    auto& loadout = ServiceLocator::Find<WeaponLoadoutService>();
    // Puts back the weapon that SetUp took off.
    loadout.EquipWeapon(1);
    auto& kills = ServiceLocator::Find<GeneralAnalyticsDataTrackerService>();
    kills.EnemyDied(EnemyType::Small);
    kills.EnemyDied(EnemyType::Elite);
    kills.EnemyDied(EnemyType::Small);
    const auto& before = Open<Telvo::Meta::PlayerStatsPopup>();
    EXPECT_EQ(Row(before, "Enemies slain"), "3");
    EXPECT_EQ(Row(before, "Bosses slain"), "0");
    const float claw = loadout.GetWeaponData(1)->GetDamage(-1);
    // A weapon that added nothing would let the sum below pass without proving anything.
    ASSERT_GT(claw, 0);
    // The expected text goes through the game's own rounding, so this pins the sum, 4 plus the
    // weapon's damage, and not the number format.
    EXPECT_EQ(Row(before, "Blood damage"), Telvo::Ui::Utils::TextLabelUtils::GetValueRoundedReadyToPrint(4 + claw));
    EXPECT_EQ(Row(before, "Blood armor"), "2");
    CloseIt<Telvo::Meta::PlayerStatsPopup>();

    // A boss counts in both rows: slain enemies go from 3 to 4, and bosses from 0 to 1.
    kills.EnemyDied(EnemyType::Boss);
    const auto& after = Open<Telvo::Meta::PlayerStatsPopup>();
    EXPECT_EQ(Row(after, "Enemies slain"), "4");
    EXPECT_EQ(Row(after, "Bosses slain"), "1");
}

TEST_F(MetaPopups, EachSettingsSwitchFlipsSavesAndFlipsBack) {
    const auto& popup = Open<Telvo::Meta::SettingsPopup>();
    EXPECT_THAT(Text(popup, "Content/Version"), testing::StartsWith("version: "));
    // Reads the store anew at every call, which is why the text after the first click has to be
    // kept in a variable before the second.
    const auto record = [this] { return Save().Read("GameSettingsService_v1"); };
    for (const char* name : {"Music", "Sound effects", "Vibration"}) {
        SCOPED_TRACE(name);
        const SceneObject& toggle = *popup.FindChild(Format("Content/{0}/Switch", name));
        const SceneObject& indicator = *toggle.FindChild("On");
        EXPECT_TRUE(indicator.IsActiveSelf());
        toggle.GetComponent<Button>()->OnPointerClick();
        EXPECT_FALSE(indicator.IsActiveSelf());
        const std::string off = record();
        toggle.GetComponent<Button>()->OnPointerClick();
        EXPECT_TRUE(indicator.IsActiveSelf());
        EXPECT_NE(record(), off);
        // Every pass leaves its switch on again, so the one "false" in the record can come from
        // this switch alone, and none may remain after the second click.
        EXPECT_THAT(off, HasSubstr("false"));
        EXPECT_THAT(record(), Not(HasSubstr("false")));
    }
    auto& settings = ServiceLocator::Find<Project::Base::GameSettingsService>();
    EXPECT_TRUE(settings.IsMusicActive() && settings.IsSFXActive() && settings.IsHapticActive());
}

TEST_F(MetaPopups, AChestListsItsWeaponsThenItsStatsAndASecondListReplacesTheFirst) {
    using Duskar::Core::Combat::StatModifierData;
    using Duskar::Core::Combat::StatType;
    // Opened without the helper, because Setup has to be called on the popup itself and the helper
    // returns its scene object.
    auto& popup = ServiceLocator::Find<PopupManager>().OpenPopUp<Telvo::Meta::ChestOpenedPopup>();
    // Joins the icons in child order as "label:picture path ", with "none" for an icon without a
    // picture, so one string checks order, labels and pictures together.
    const auto shown = [&] {
        std::string text;
        for (const auto& icon : popup.GetObject().FindChild("Content/Rewards")->Children()) {
            const auto& sprite = icon->FindChild("Frame/Icon")->GetComponent<Image>()->sprite;
            text += Format("{0}:{1} ", icon->FindChild("Value")->GetComponent<Label>()->text,
                           sprite ? sprite->Path() : "none");
        }
        return text;
    };
    const StatModifierData wildDamage{StatType::Damage, 0, {}, Duskar::Configs::DamageType::Wild};
    const StatModifierData nothing{StatType::Undefined, 7, {}, {}};
    // The weapons are passed second but listed first. The undefined stat gets no icon even though
    // its value is 7, while the damage stat with value 0 does.
    popup.Setup({nothing, wildDamage}, {{.weaponId = 8, .level = 3}, {.weaponId = 99, .level = 2}});
    // A weapon that the table lacks keeps the authored picture, which is none.
    EXPECT_EQ(shown(), "Lvl. 3:Art/Icons/Weapons/HeartOfDusk.svg Lvl. 2:none 0:Art/Icons/Stats/DamageWild.svg ");
    EXPECT_EQ(Log().TakeErrors().size(), 1u);
    StepSeconds(0.1f);

    // The undefined stat adds nothing, so an empty list proves that the three earlier icons are
    // gone.
    popup.Setup({nothing}, {});
    StepSeconds(0.1f);
    EXPECT_EQ(shown(), "");
}

} // namespace
} // namespace Testing
