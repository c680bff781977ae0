#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Foundation/UIManagement/AnimatedPopupWindow/AnimatedPopupWindow.h"
#include "Scripts/Core/Combat/StatModifierData.h"

namespace Telvo::Meta {

/// Tells a new player what the first kill gave: the stat's icon, and the authored text with the stat's name put in
/// for {0} and the amount for {1}.
class OnboardingFirstEnemyKillInfoPopup final : public Orvane::UIManagement::AnimatedPopupWindow {
public:
    static void DeclareFields(Engine::Fields<OnboardingFirstEnemyKillInfoPopup>& fields);

    /// Fills the text once: the placeholders are gone afterwards. A text that is no format is logged and left.
    void Setup(const Duskar::Core::Combat::StatModifierData& rewards);

private:
    Engine::Handle<Engine::Image> rewardIcon;
    Engine::Handle<Engine::Label> descText;
};

} // namespace Telvo::Meta
