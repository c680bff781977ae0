#pragma once

#include "Engine/UI/Label.h"
#include "Foundation/UIManagement/AnimatedPopupWindow/AnimatedPopupWindow.h"
#include "Scripts/Meta/StatTypeWithDamageAndRef.h"

namespace Telvo::Meta {

/// Every stat of the hero in authored rows, each with the damage of the equipped weapons where it is damage, the
/// night's multiplier on the rows that the night raises, and how many enemies and bosses the hero has slain. The
/// values are taken once, when it opens.
class PlayerStatsPopup final : public Orvane::UIManagement::AnimatedPopupWindow {
public:
    static void DeclareFields(Engine::Fields<PlayerStatsPopup>& fields);

private:
    void OnStart() override;

    /// In the order shown.
    std::vector<StatTypeWithDamageAndRef<Engine::Label>> statValues;
    Engine::Handle<Engine::Label> totalEnemyKills;
    Engine::Handle<Engine::Label> totalBossKills;
    /// Shown only at night.
    Engine::Handle<Engine::Label> nightMultiText;
};

} // namespace Telvo::Meta
