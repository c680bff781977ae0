/*
 * Turns each PlayerDamageDone event into a floating number in the world. The listener formats the
 * value and picks the icon, then SetupOne starts a routine that takes an indicator from the pool,
 * animates it and gives it back. Hits may overlap, since each routine holds an indicator of its
 * own. The icon table and the pool are set before the listener is registered, because handling a
 * hit needs both.
 */
#include "Scripts/UI/WorldPosFloatingIndicatorsPresenter.h"

#include "Engine/Routines/Waits.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/UI/UiTween.h"
#include "Scripts/Base/GeneralEventBus.h"
#include "Scripts/Core/Combat/Systems/CombatService.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/StatsIconsContainer.h"
#include "Scripts/Utils/TextLabelUtils.h"

#include <any>

namespace Duskar::UI {

using Telvo::Project::Base::GeneralEventBus;
using Telvo::Ui::Utils::TextLabelUtils;

template <class... Key>
Engine::Handle<Engine::Sprite> WorldPosFloatingIndicatorsPresenter::IconOf(const Key&... key) const {
    return _statsIconsContainer ? _statsIconsContainer->GetDamageTypeIcon(key...) : nullptr;
}

void WorldPosFloatingIndicatorsPresenter::DeclareFields(Engine::Fields<WorldPosFloatingIndicatorsPresenter>& fields) {
    fields.Add("template", &WorldPosFloatingIndicatorsPresenter::templateIndicator);
}

void WorldPosFloatingIndicatorsPresenter::OnStart() {
    _statsIconsContainer = ServiceLocator::Find<Telvo::Models::ConfigurationsMaster>().statsIconsContainer;
    _pooledIndicators.emplace(Engine::ObjectPool<HudFloatingIndicator>::Options{
        .create =
            [this] {
                return Engine::Handle<HudFloatingIndicator>(Engine::Instantiate(*templateIndicator, &GetObject()));
            },
        // Activating it turns it to the camera.
        .onGet = [](HudFloatingIndicator& indicator) { indicator.GetObject().SetActive(true); },
        .onRelease = [](HudFloatingIndicator& indicator) { indicator.GetObject().SetActive(false); }});

    GeneralEventBus::RegisterListener(GeneralEventBus::EventId::PlayerDamageDone, *this, [this](const std::any& data) {
        const auto& hit = std::any_cast<const Core::Combat::PlayerDamageDoneData&>(data);
        // A hit of 1234.5 reads "1.2K" in white: the value is cut to 1234, and one digit of the
        // dropped three is kept.
        SetupOne(hit.targetPosition, "<color=white>" + TextLabelUtils::GetValueRoundedReadyToPrint(hit.value),
                 IconOf(hit.damageType));
    });
}

void WorldPosFloatingIndicatorsPresenter::SetupOne(const Engine::Vec3& pos, const std::string& txt,
                                                   Engine::Handle<Engine::Sprite> sp) {
    Run(ShowOne(pos, txt, sp));
}

// Takes its arguments by value, because the routine runs on after the caller's references have
// ended.
Engine::Task<> WorldPosFloatingIndicatorsPresenter::ShowOne(Engine::Vec3 pos, std::string txt,
                                                            Engine::Handle<Engine::Sprite> sp) {
    const Engine::Handle<HudFloatingIndicator> indicator = _pooledIndicators->Get();
    const Engine::Handle<Engine::CanvasGroup> group = indicator->CanvasGroup();
    // A reused indicator comes back with the alpha of 0 that its last fade left.
    group->alpha = 1;
    // Set after Get has already turned the indicator; that is fine, as its rotation depends on the
    // camera's direction and not on where it stands.
    indicator->GetTransform().SetPosition(pos);
    indicator->Setup(txt, sp);

    // The steps run one after another: 0.5 s of rising by 4, 0.5 s of holding, 1 s of fading.
    co_await Engine::Tween::PositionYBy(Engine::Handle<Engine::Transform>(indicator->GetTransform()), 4, 0.5f);
    co_await Engine::Milliseconds(500);
    co_await Engine::UiTween::Fade(group, 0, 1);
    // The indicator may have been destroyed during the waits, and only a live one goes back to the
    // pool.
    if (indicator) {
        _pooledIndicators->Release(indicator);
    }
}

} // namespace Duskar::UI
