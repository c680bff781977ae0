#pragma once

#include "Engine/UI/CanvasGroup.h"
#include "Foundation/UIManagement/AnimatedPopupWindow/AnimatedPopupWindow.h"

namespace Telvo::Meta {

/// A short explanation that needs no answer: it stays three seconds, fades out over one, and closes itself the way
/// the back action would. The player may close it sooner.
class AutoDisableInfoPopup : public Orvane::UIManagement::AnimatedPopupWindow {
public:
    static constexpr float ShownSeconds = 3;
    static constexpr float FadeSeconds = 1;

    static void DeclareFields(Engine::Fields<AutoDisableInfoPopup>& fields);

private:
    void OnStart() override { Run(CloseLater()); }
    void InternalOnDestroy() override { StopRoutines(); }
    Engine::Task<> CloseLater();

    Engine::Handle<Engine::CanvasGroup> cg;
};

} // namespace Telvo::Meta
