/*
 * Fills a reward tile in one of two ways, from a weapon's id and level or from a stat modifier.
 * Both take the picture from the shared configuration and write the text at once, and neither
 * remembers what it was given.
 */
#include "Scripts/Meta/UiRewardIconPresenter.h"

#include "Engine/Core/Format.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/StatsIconsContainer.h"
#include "Scripts/Models/WeaponsConfigsMaster.h"
#include "Scripts/Utils/TextLabelUtils.h"

namespace Telvo::Meta {

void UiRewardIconPresenter::DeclareFields(Engine::Fields<UiRewardIconPresenter>& fields) {
    fields.Add("icon", &UiRewardIconPresenter::icon).Add("value", &UiRewardIconPresenter::value);
}

void UiRewardIconPresenter::Setup(int weaponId, int weaponLevel) {
    const auto& configs = ServiceLocator::Find<Models::ConfigurationsMaster>();
    // The level is written even when the id is unknown, so a tile that was set up before then
    // shows its earlier picture with the new level.
    if (const auto weapon = configs.weaponsConfigs->TryGetConfig(weaponId)) {
        icon->sprite = weapon->icon;
    }
    value->text = Engine::Format("Lvl. {0}", weaponLevel);
}

void UiRewardIconPresenter::Setup(const Duskar::Core::Combat::StatModifierData& statModifierData) {
    const auto& configs = ServiceLocator::Find<Models::ConfigurationsMaster>();
    icon->sprite = configs.statsIconsContainer->GetIcon(statModifierData);
    value->text = Ui::Utils::TextLabelUtils::GetValueRoundedReadyToPrint(statModifierData.value);
}

} // namespace Telvo::Meta
