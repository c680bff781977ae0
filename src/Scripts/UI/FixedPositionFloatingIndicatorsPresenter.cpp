/*
 * Turns combat events into short texts at fixed places of the HUD. OnStart builds a pool of
 * indicators and registers one listener per event; each listener formats its text, picks a place,
 * an icon and a counter, and hands them to SetupOne. SetupOne takes an indicator from the pool,
 * stacks it by the counter and plays its fade, whose last step returns the indicator and lowers
 * the counter again. The pool must therefore exist before the first event or Test call.
 */
#include "Scripts/UI/FixedPositionFloatingIndicatorsPresenter.h"

#include "Engine/Scene/Instantiate.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/UI/UiTween.h"
#include "Scripts/Base/GeneralEventBus.h"
#include "Scripts/Core/Combat/Systems/CombatService.h"
#include "Scripts/Core/PlayerCharacter/PlayerStatsService.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/StatsIconsContainer.h"
#include "Scripts/Utils/TextLabelUtils.h"

#include <any>

namespace Duskar::UI {

using Core::Combat::PlayerWeaponSlot;
using Core::Combat::StatModifierData;
using Core::Combat::StatType;
using Telvo::Project::Base::GeneralEventBus;
using Telvo::Ui::Utils::TextLabelUtils;

namespace {

// Indexes into _indicatorCounters. A counter belongs to one place, so texts that share a place
// must share its index, or they would be stacked without regard to each other.
constexpr std::size_t DamageTakenIndex = 0;
constexpr std::size_t RewardIndex = 1;

} // namespace

// Passes its arguments on to GetIcon, so an icon can be asked for by a stat type or by a whole
// modifier. An empty result is fine, as the indicator then hides its icon.
template <class... Key>
Engine::Handle<Engine::Sprite> FixedPositionFloatingIndicatorsPresenter::IconOf(const Key&... key) const {
    return _statsIconsContainer ? _statsIconsContainer->GetIcon(key...) : nullptr;
}

void FixedPositionFloatingIndicatorsPresenter::DeclareFields(
    Engine::Fields<FixedPositionFloatingIndicatorsPresenter>& fields) {
    // The keyword template cannot name a member, so this field's name differs from that of
    // templateIndicator.
    fields.Add("template", &FixedPositionFloatingIndicatorsPresenter::templateIndicator)
        .Add("rewardStatsPos", &FixedPositionFloatingIndicatorsPresenter::rewardStatsPos)
        .Add("damagesGotPos", &FixedPositionFloatingIndicatorsPresenter::damagesGotPos)
        .Add("damageDealtPos", &FixedPositionFloatingIndicatorsPresenter::damageDealtPos)
        .Operation("Test", &FixedPositionFloatingIndicatorsPresenter::Test);
}

void FixedPositionFloatingIndicatorsPresenter::OnStart() {
    _statsIconsContainer = ServiceLocator::Find<Telvo::Models::ConfigurationsMaster>().statsIconsContainer;
    // Built ahead of the listeners, since SetupOne dereferences the optional without a test.
    _pooledIndicators.emplace(Engine::ObjectPool<HudFloatingIndicator>::Options{
        // Made free of any parent: the copy joins the HUD under its anchor as soon as it is taken.
        .create = [this] { return Engine::Handle(Engine::Instantiate(*templateIndicator)); }});

    using Id = GeneralEventBus::EventId;
    GeneralEventBus::RegisterListener(Id::PlayerGotDamage, *this, [this](const std::any& data) {
        // The event must carry a float; any_cast throws std::bad_any_cast for any other type, even
        // double or int.
        SetupOne(damagesGotPos, "<color=red>" + TextLabelUtils::GetValueRoundedReadyToPrint(std::any_cast<float>(data)),
                 nullptr, DamageTakenIndex);
    });
    GeneralEventBus::RegisterListener(Id::StatRewardAdded, *this, [this](const std::any& data) {
        // Cast to a reference, so the modifier is read in place inside the any and not copied. It
        // is used only during this call.
        const auto& reward = std::any_cast<const StatModifierData&>(data);
        SetupOne(rewardStatsPos, "<color=green>+" + TextLabelUtils::GetValueRoundedReadyToPrint(reward.value),
                 IconOf(reward), RewardIndex);
    });
    GeneralEventBus::RegisterListener(Id::LifestealDone, *this, [this](const std::any& data) {
        const auto& lifesteal = std::any_cast<const Core::Combat::LifestealDoneData&>(data);
        // Enemies steal life too; only the hero's heals are news to the player.
        using Telvo::Gameplay::PlayerStatsService;
        // The target is compared by address with the stats service. Has comes before Find, so a
        // heal that arrives while no such service is registered is dropped without a lookup.
        if (lifesteal.damageable == nullptr || !ServiceLocator::Has<PlayerStatsService>() ||
            lifesteal.damageable != &ServiceLocator::Find<PlayerStatsService>()) {
            return;
        }
        SetupOne(rewardStatsPos,
                 "Lifesteal <color=green>+" + TextLabelUtils::GetValueRoundedReadyToPrint(lifesteal.value),
                 IconOf(StatType::Lifesteal), RewardIndex);
    });
    GeneralEventBus::RegisterListener(Id::DamageEvaded, *this, [this](const std::any&) {
        // Evasions and critical hits carry no amount into the text, so the event's data is
        // ignored. They share the rewards' place and counter and stack with them.
        SetupOne(rewardStatsPos, "Dmg Evaded", IconOf(StatType::EvasionChance), RewardIndex);
    });
    GeneralEventBus::RegisterListener(Id::CriticalHitDone, *this, [this](const std::any&) {
        SetupOne(rewardStatsPos, "CRITICAL HIT", IconOf(StatType::CriticalChance), RewardIndex);
    });
}

// Goes through SetupOne like the real events, so samples also raise the counters and stack with
// live texts.
void FixedPositionFloatingIndicatorsPresenter::Test(int indicator) {
    const std::string ten = TextLabelUtils::GetValueRoundedReadyToPrint(10);
    const auto dealt = [&](PlayerWeaponSlot slot, std::size_t index) {
        // A slot without a place in damageDealtPos shows nothing, and its counter stays as it was.
        if (const auto place = damageDealtPos.find(slot); place != damageDealtPos.end()) {
            SetupOne(place->second, "<color=white>" + ten, nullptr, index);
        }
    };
    switch (indicator) {
    case 0:
        SetupOne(damagesGotPos, "<color=red>" + ten, nullptr, DamageTakenIndex);
        break;
    case 1:
        // The modifier serves only to look up an icon; its 5 is not shown, as the text is the
        // rounded ten.
        SetupOne(rewardStatsPos, "<color=green>" + ten,
                 IconOf(StatModifierData{StatType::Damage, 5, Core::Combat::StatValueEffectType::Flat,
                                         Configs::DamageType::Blood}),
                 RewardIndex);
        break;
    case 2:
        dealt(PlayerWeaponSlot::Left, 2);
        break;
    case 3:
        dealt(PlayerWeaponSlot::Right, 3);
        break;
    case 4:
        dealt(PlayerWeaponSlot::MiddleRight, 4);
        break;
    case 5:
        dealt(PlayerWeaponSlot::MiddleLeft, 5);
        break;
    case 6:
        dealt(PlayerWeaponSlot::Claw, 6);
        break;
    default:
        break;
    }
}

// Shows one text for about 1.1 seconds: 0.1 to fade in, 0.5 at rest and 0.5 to fade out while it
// rises by 30. The index must be below 7, as at() throws beyond the counters' end.
void FixedPositionFloatingIndicatorsPresenter::SetupOne(Engine::Handle<Engine::RectTransform> pos,
                                                        const std::string& txt, Engine::Handle<Engine::Sprite> icon,
                                                        std::size_t indicatorsIndex) {
    const Engine::Handle<HudFloatingIndicator> indicator = _pooledIndicators->Get();
    Engine::SceneObject& object = indicator->GetObject();
    // A used indicator comes back from the pool inactive, so it is switched on for each use.
    object.SetActive(true);
    // The parent is set before the local position, because the height is measured from the anchor.
    // With two texts already counted, the new one stands at 50 * 2 = 100.
    object.SetParent(&pos->GetObject());
    // The count before this one is added: the lowest free height while the stack only grows.
    indicator->GetTransform().SetLocalPosition(
        {0, StackStep * static_cast<float>(_indicatorCounters.at(indicatorsIndex)), 0});
    const Engine::Handle<Engine::CanvasGroup> group = indicator->CanvasGroup();
    // A reused indicator may start with any alpha, so it is set to 0 for the fade-in to begin
    // unseen.
    group->alpha = 0;
    ++_indicatorCounters.at(indicatorsIndex);
    indicator->Setup(txt, icon);

    const Engine::Handle<Engine::Transform> moved(indicator->GetTransform());
    Engine::Sequence sequence(*this);
    // Join runs the rise together with the fade-out just before it, while Append waits for what
    // precedes it. The callback thus comes after both have ended.
    sequence.Append(Engine::UiTween::Fade(group, 1, 0.1f))
        .AppendInterval(0.5f)
        .Append(Engine::UiTween::Fade(group, 0, 0.5f))
        .Join(Engine::Tween::PositionYBy(moved, 30, 0.5f))
        .AppendCallback([this, indicator, indicatorsIndex] {
            _pooledIndicators->Release(indicator);
            // Matches the increment in SetupOne, with the same captured index. Until this runs the
            // text still counts towards the height of new ones.
            --_indicatorCounters.at(indicatorsIndex);
            indicator->GetObject().SetActive(false);
        });
}

} // namespace Duskar::UI
