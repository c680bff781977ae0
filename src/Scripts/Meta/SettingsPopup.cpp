/*
 * Ties the three switches to the settings service and opens the two story popups through the popup
 * manager. Each switch is given its starting state and a function; a tap runs that function, which
 * flips the setting in the service and hands the resulting state back to the switch.
 */
#include "Scripts/Meta/SettingsPopup.h"

#include "Engine/Audio/SoundManager.h"
#include "Engine/Device/AppShell.h"
#include "Scripts/Base/Services/GameSettingsService.h"
#include "Scripts/Base/Services/PopupManager.h"
#include "Scripts/Meta/GameStoryCutscenePopup.h"
#include "Scripts/Meta/GameStoryTextPopup.h"

namespace Telvo::Meta {

using ::Project::Base::GameSettingsService;

void SettingsPopup::DeclareFields(Engine::Fields<SettingsPopup>& fields) {
    // The two button methods are registered as operations under text names, so whatever binds them
    // by name has to change together with the string here.
    fields.Inherit<AnimatedPopupWindow>()
        .Add("musicToggle", &SettingsPopup::musicToggle)
        .Add("sfxToggle", &SettingsPopup::sfxToggle)
        .Add("hapticToggle", &SettingsPopup::hapticToggle)
        .Add("versionText", &SettingsPopup::versionText)
        .Operation("OnStoryBookButtonClicked", &SettingsPopup::OnStoryBookButtonClicked)
        .Operation("OnStoryCutsceneButtonClicked", &SettingsPopup::OnStoryCutsceneButtonClicked);
}

void SettingsPopup::OnStart() {
    // Each switch asks the service for the current value when it is tapped, not when the popup opened, so a change
    // made elsewhere meanwhile is flipped from where it really is.
    auto& settings = ServiceLocator::Find<GameSettingsService>();
    // The switches keep the functions after this method has returned, so each function holds its
    // own copy of this handle and not a reference to a local variable.
    const Engine::Handle<GameSettingsService> service(settings);
    musicToggle->Setup(settings.IsMusicActive(), [service] {
        service->SetMusicActiveness(!service->IsMusicActive());
        // Read back from the service and not assumed from the line above, so the indicator shows
        // the state that is really in force. The two switches below do the same.
        return service->IsMusicActive();
    });
    sfxToggle->Setup(settings.IsSFXActive(), [service] {
        service->SetSfxActiveness(!service->IsSFXActive());
        return service->IsSFXActive();
    });
    hapticToggle->Setup(settings.IsHapticActive(), [service] {
        service->SetHapticActiveness(!service->IsHapticActive());
        return service->IsHapticActive();
    });
    versionText->text = "version: " + Engine::Shell().Version();
}

void SettingsPopup::OnStoryBookButtonClicked() {
    ServiceLocator::Find<Base::PopupManager>().OpenPopUp<GameStoryTextPopup>();
}

void SettingsPopup::OnStoryCutsceneButtonClicked() {
    ServiceLocator::Find<Base::PopupManager>().OpenPopUp<GameStoryCutscenePopup>();
}

void SettingsPopup::ResetMusicSettings() {
    Engine::SoundManager& sounds = Engine::Sounds();
    sounds.SetMuted(Engine::SoundTrack::Music, false);
    sounds.SetMuted(Engine::SoundTrack::Effects, false);
    sounds.SaveSettings();
}

} // namespace Telvo::Meta
