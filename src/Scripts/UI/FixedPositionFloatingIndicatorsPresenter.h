#pragma once

#include "Engine/Core/ObjectPool.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Core/Combat/PlayerWeaponSlot.h"
#include "Scripts/UI/HudFloatingIndicator.h"
#include "Scripts/Utils/ListBackedDictionary.h"

#include <array>
#include <optional>

namespace Duskar::Configs {
class StatsIconsContainer;
}

namespace Duskar::UI {

/// The combat feedback at fixed places of the HUD: the damage that the hero takes, and its rewards, heals by
/// lifesteal, evasions and critical hits. Texts at one place stack upwards while they last; the stack is a count, so a
/// new text may land at the height of one that is still fading.
class FixedPositionFloatingIndicatorsPresenter final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<FixedPositionFloatingIndicatorsPresenter>& fields);

    /// Shows a sample, for a look at the places: 0 the damage taken, 1 a reward, 2 to 6 a hit of each weapon slot.
    /// Any other number does nothing.
    void Test(int indicator);

    /// How many texts are shown at one place now: 0 the damage taken, 1 the rewards, 2 to 6 the samples' places.
    int ShownAt(std::size_t indicatorsIndex) const { return _indicatorCounters.at(indicatorsIndex); }

private:
    static constexpr float StackStep = 50;

    void OnStart() override;
    void SetupOne(Engine::Handle<Engine::RectTransform> pos, const std::string& txt,
                  Engine::Handle<Engine::Sprite> icon, std::size_t indicatorsIndex);

    Engine::Handle<HudFloatingIndicator> templateIndicator;
    Engine::Handle<Engine::RectTransform> rewardStatsPos;
    Engine::Handle<Engine::RectTransform> damagesGotPos;
    /// Used by the samples alone.
    Telvo::Ui::Utils::ListBackedDictionary<Core::Combat::PlayerWeaponSlot, Engine::Handle<Engine::RectTransform>>
        damageDealtPos;

    std::optional<Engine::ObjectPool<HudFloatingIndicator>> _pooledIndicators;
    /// Shows no icon when the configuration has no icon table.
    template <class... Key>
    Engine::Handle<Engine::Sprite> IconOf(const Key&... key) const;

    Engine::Handle<Configs::StatsIconsContainer> _statsIconsContainer;
    std::array<int, 7> _indicatorCounters{};
};

} // namespace Duskar::UI
