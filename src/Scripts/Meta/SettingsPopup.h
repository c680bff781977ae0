#pragma once

#include "Engine/UI/Label.h"
#include "Foundation/UIManagement/AnimatedPopupWindow/AnimatedPopupWindow.h"
#include "Scripts/Meta/SettingsPopupTogglePresenter.h"

namespace Telvo::Meta {

/// The player's switches for music, sound effects and vibration, the game's version, and the way back to the story:
/// its book and its cutscene. Every switch is saved by the settings service the moment it is flipped.
class SettingsPopup final : public Orvane::UIManagement::AnimatedPopupWindow {
public:
    static void DeclareFields(Engine::Fields<SettingsPopup>& fields);

    void OnStoryBookButtonClicked();
    void OnStoryCutsceneButtonClicked();

private:
    void OnStart() override;
    /// Unmutes both tracks of the sound manager and has it keep that; nothing in the running game calls it.
    static void ResetMusicSettings();

    Engine::Handle<SettingsPopupTogglePresenter> musicToggle;
    Engine::Handle<SettingsPopupTogglePresenter> sfxToggle;
    Engine::Handle<SettingsPopupTogglePresenter> hapticToggle;
    Engine::Handle<Engine::Label> versionText;
};

} // namespace Telvo::Meta
