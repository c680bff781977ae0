#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Foundation/UIManagement/AnimatedPopupWindow/AnimatedPopupWindow.h"

namespace Telvo::Meta {

/// Explains the day and the night on two pages and opens on the one that the clock shows now. Only the way to the
/// other page is offered: "next" on the day page, "previous" on the night page.
class DayAndNightIntroPopup final : public Orvane::UIManagement::AnimatedPopupWindow {
public:
    static constexpr float FadeSeconds = 0.5f;

    static void DeclareFields(Engine::Fields<DayAndNightIntroPopup>& fields);

    void OnNext();
    bool IsShowingDay() const { return _showingDay; }

private:
    void OnStart() override;
    void ShowState();

    Engine::Handle<Engine::CanvasGroup> dayInfo;
    Engine::Handle<Engine::CanvasGroup> nightInfo;
    Engine::Handle<Engine::SceneObject> nextBtn;
    Engine::Handle<Engine::SceneObject> prevBtn;
    bool _showingDay = true;
};

} // namespace Telvo::Meta
