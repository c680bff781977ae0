/*
 * Writes the starting number and hands over to one coroutine, which does the ticking and, at the
 * end, the closing.
 */
#include "Scripts/Meta/RespawnPopup.h"

#include "Engine/Audio/SoundManager.h"
#include "Engine/Routines/Waits.h"
#include "Engine/Tweening/Tween.h"

namespace Telvo::Meta {

void RespawnPopup::DeclareFields(Engine::Fields<RespawnPopup>& fields) {
    fields.Inherit<AnimatedPopupWindow>()
        .Add("countDownSfx", &RespawnPopup::countDownSfx)
        .Add("timerText", &RespawnPopup::timerText);
}

void RespawnPopup::OnStart() {
    timerText->text = std::to_string(Timer);
    Run(CountDown());
}

Engine::Task<> RespawnPopup::CountDown() {
    int count = Timer;
    do {
        // The tick comes before the wait, so with a timer of 3 it sounds at 0, 1 and 2 seconds.
        // The label then changes to 2, 1 and 0, and the popup begins to close as soon as 0 is
        // written.
        Engine::Sounds().Play(countDownSfx);
        co_await Engine::Milliseconds(1000);
        --count;
        timerText->text = std::to_string(count);
        Engine::Tween::PunchScale(timerText->GetTransform(), Engine::Vec3(0.1F), 0.3F, 10, 1);
    } while (count > 0);
    OnBackButtonPressed();
}

} // namespace Telvo::Meta
