/*
 * Fills a label and an icon from one stat reward. Setup uses the label's own text as the format
 * and writes the result back over it, then looks up the icon with the same reward.
 */
#include "Scripts/Meta/OnboardingFirstEnemyKillInfoPopup.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/StatsIconsContainer.h"
#include "Scripts/Utils/TextLabelUtils.h"

namespace Telvo::Meta {

void OnboardingFirstEnemyKillInfoPopup::DeclareFields(Engine::Fields<OnboardingFirstEnemyKillInfoPopup>& fields) {
    fields.Inherit<AnimatedPopupWindow>()
        .Add("rewardIcon", &OnboardingFirstEnemyKillInfoPopup::rewardIcon)
        .Add("descText", &OnboardingFirstEnemyKillInfoPopup::descText);
}

void OnboardingFirstEnemyKillInfoPopup::Setup(const Duskar::Core::Combat::StatModifierData& rewards) {
    // The amount goes in as finished text, so a numeric specifier such as {1:.1f} in the label
    // would throw and end in the catch below.
    const std::string amount = Ui::Utils::TextLabelUtils::GetValueRoundedReadyToPrint(rewards.value);
    try {
        // The text is authored, so it is read as a format only now.
        descText->text = fmt::format(fmt::runtime(descText->text), Engine::NameOf(rewards.statType), amount);
    } catch (const std::runtime_error& error) {
        Engine::Log::Error("[OnboardingFirstEnemyKillInfoPopup]: the text is no format: {0}", error.what());
    }
    const auto& configs = ServiceLocator::Find<Models::ConfigurationsMaster>();
    // Placed after the try block, so the icon is set even when the text could not be formatted.
    rewardIcon->sprite = configs.statsIconsContainer->GetIcon(rewards);
}

} // namespace Telvo::Meta
