/*
 * Keeps the music held silent from OnStart until InternalOnDestroy, and reveals the close button
 * after a timed wait. _holdsMusic pairs the hold with its one release.
 */
#include "Scripts/Meta/GameStoryCutscenePopup.h"

#include "Engine/Routines/Waits.h"
#include "Scripts/Base/Services/GameSettingsService.h"

namespace Telvo::Meta {

void GameStoryCutscenePopup::DeclareFields(Engine::Fields<GameStoryCutscenePopup>& fields) {
    fields.Inherit<AnimatedPopupWindow>()
        .Add("timeBeforeActivatingCloseBtn", &GameStoryCutscenePopup::timeBeforeActivatingCloseBtn)
        .Add("closeBtn", &GameStoryCutscenePopup::closeBtn);
}

void GameStoryCutscenePopup::OnStart() {
    ServiceLocator::Find<::Project::Base::GameSettingsService>().HoldMusicSilent();
    _holdsMusic = true;
    Run(ActivateCloseBtnLater());
}

void GameStoryCutscenePopup::InternalOnDestroy() {
    StopRoutines();
    // The flag is cleared as it is tested, so a repeated call releases nothing, and a popup
    // destroyed before OnStart has no hold to give back.
    if (std::exchange(_holdsMusic, false)) {
        ServiceLocator::Find<::Project::Base::GameSettingsService>().ReleaseMusicSilence();
    }
}

Engine::Task<> GameStoryCutscenePopup::ActivateCloseBtnLater() {
    co_await Engine::Seconds(static_cast<float>(timeBeforeActivatingCloseBtn));
    if (closeBtn) {
        closeBtn->SetActive(true);
    }
}

} // namespace Telvo::Meta
