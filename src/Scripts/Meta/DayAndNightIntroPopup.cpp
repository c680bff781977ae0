/*
 * Crossfades the two pages of a popup that share one window. OnStart takes the starting page from
 * the day and night clock, and the OnNext operation flips _showingDay. Both then call ShowState,
 * which derives the pages and buttons from that single flag.
 */
#include "Scripts/Meta/DayAndNightIntroPopup.h"

#include "Engine/UI/UiTween.h"
#include "Scripts/Core/LightManagement/DayNightCycleService.h"

namespace Telvo::Meta {

void DayAndNightIntroPopup::DeclareFields(Engine::Fields<DayAndNightIntroPopup>& fields) {
    fields.Inherit<AnimatedPopupWindow>()
        .Add("dayInfo", &DayAndNightIntroPopup::dayInfo)
        .Add("nightInfo", &DayAndNightIntroPopup::nightInfo)
        .Add("nextBtn", &DayAndNightIntroPopup::nextBtn)
        .Add("prevBtn", &DayAndNightIntroPopup::prevBtn);
    fields.Operation("OnNext", &DayAndNightIntroPopup::OnNext);
}

void DayAndNightIntroPopup::OnStart() {
    // Read once, so an open popup does not change its page when the clock passes from day to
    // night.
    _showingDay = Telvo::Gameplay::DayNightCycleService::IsDay().Value();
    ShowState();
}

void DayAndNightIntroPopup::OnNext() {
    _showingDay = !_showingDay;
    ShowState();
}

void DayAndNightIntroPopup::ShowState() {
    // The hidden page also stops catching the pointer, so that its words can't be pressed through the other.
    if (dayInfo) {
        // Without this, a second press within the half-second fade would leave two tweens pulling
        // the same page toward opposite alphas.
        Engine::Tween::KillAllOf(*dayInfo);
        Engine::UiTween::Fade(dayInfo, _showingDay ? 1.0f : 0.0f, FadeSeconds).OwnedBy(*this);
        dayInfo->blocksRaycasts = _showingDay;
    }
    if (nightInfo) {
        Engine::Tween::KillAllOf(*nightInfo);
        Engine::UiTween::Fade(nightInfo, _showingDay ? 0.0f : 1.0f, FadeSeconds).OwnedBy(*this);
        nightInfo->blocksRaycasts = !_showingDay;
    }
    if (nextBtn) {
        nextBtn->SetActive(_showingDay);
    }
    if (prevBtn) {
        prevBtn->SetActive(!_showingDay);
    }
}

} // namespace Telvo::Meta
