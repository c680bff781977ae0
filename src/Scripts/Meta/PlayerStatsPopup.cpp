/*
 * Fills the stats popup in a single pass when it starts, reading the stats, the loadout, the time
 * of day and the kill counts from their services and writing them out as plain text. Nothing here
 * subscribes to a change, so equipping a weapon or nightfall while the popup is open does not
 * alter the labels.
 */
#include "Scripts/Meta/PlayerStatsPopup.h"

#include "Engine/Core/Format.h"
#include "Scripts/Base/Services/Analytics/GeneralAnalyticsDataTrackerService.h"
#include "Scripts/Base/Services/WeaponLoadoutService.h"
#include "Scripts/Core/LightManagement/DayNightCycleService.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Scripts/Utils/TextLabelUtils.h"

#include <numeric>

namespace Telvo::Meta {

using Duskar::Configs::EnemyType;
using Project::Base::WeaponLoadoutService;
using Project::Base::Analytics::GeneralAnalyticsDataTrackerService;
using Telvo::Gameplay::DayNightCycleService;
using Telvo::Gameplay::PlayerStatsService;
using Ui::Utils::TextLabelUtils;

void PlayerStatsPopup::DeclareFields(Engine::Fields<PlayerStatsPopup>& fields) {
    fields.Inherit<AnimatedPopupWindow>()
        .Add("statValues", &PlayerStatsPopup::statValues)
        .Add("totalEnemyKills", &PlayerStatsPopup::totalEnemyKills)
        .Add("totalBossKills", &PlayerStatsPopup::totalBossKills)
        .Add("nightMultiText", &PlayerStatsPopup::nightMultiText);
}

void PlayerStatsPopup::OnStart() {
    const auto& stats = ServiceLocator::Find<PlayerStatsService>();
    const auto& loadout = ServiceLocator::Find<WeaponLoadoutService>();
    // Formatted once and used for both the night line and the raised rows, so the two show the
    // same figure.
    const std::string multiplier = Engine::Format("{}", stats.StatMultiplier());

    nightMultiText->GetObject().SetActive(!DayNightCycleService::IsDay().Value());
    nightMultiText->text = "Night-Time Offensive Stats: x" + multiplier;

    for (const auto& row : statValues) {
        const float value = stats.GetStatValue(row.statType, row.damageType) +
                            loadout.GetEquippedWeaponsStatsValue(row.statType, row.damageType);
        std::string text = TextLabelUtils::GetValueRoundedReadyToPrint(value);
        // The number in the row stays as summed above; the multiplier is only written after it. A
        // row that reads 12 becomes 12 followed by an orange x1.5 when the multiplier is 1.5. A
        // stat that is absent from the table, or whose factor is 1 or less, gets no mark.
        if (const auto found = stats.Multipliers.find(row.statType);
            found != stats.Multipliers.end() && found->second > 1) {
            text += "<color=#FD9C38>x" + multiplier + "</color>";
        }
        row.thing->text = text;
    }

    const auto& kills = ServiceLocator::Find<GeneralAnalyticsDataTrackerService>().EnemyKills();
    // Bosses count towards the total as well: 40 kills of one type and 2 of bosses give 42. With
    // no kills the sum is the starting 0.
    const int total =
        std::accumulate(kills.begin(), kills.end(), 0, [](int sum, const auto& entry) { return sum + entry.second; });
    totalEnemyKills->text = std::to_string(total);
    const auto bosses = kills.find(EnemyType::Boss);
    totalBossKills->text = bosses == kills.end() ? "0" : std::to_string(bosses->second);
}

} // namespace Telvo::Meta
