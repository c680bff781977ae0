#pragma once

#include "Engine/Content/AudioClip.h"
#include "Engine/UI/Label.h"
#include "Foundation/UIManagement/AnimatedPopupWindow/AnimatedPopupWindow.h"

namespace Telvo::Meta {

/// Counts 3, 2, 1 down with a tick each second while the fallen hero is brought back, then closes itself. The clock
/// stands still while it is open.
class RespawnPopup : public Orvane::UIManagement::AnimatedPopupWindow {
public:
    static constexpr int Timer = 3;

    static void DeclareFields(Engine::Fields<RespawnPopup>& fields);

private:
    void OnStart() override;
    Engine::Task<> CountDown();
    void InternalOnDestroy() override { StopRoutines(); }

    Engine::Handle<Engine::AudioClip> countDownSfx;
    Engine::Handle<Engine::Label> timerText;
};

} // namespace Telvo::Meta
