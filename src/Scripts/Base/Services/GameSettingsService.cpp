/*
 * Keeps the player's switches in the persistent record and turns the two for sound into track
 * volumes of 1 or 0. Each setter changes the record, saves it and, for sound, pushes both volumes
 * again through SetSoundsActiveness. Holds on the music are only counted in memory and go through
 * the same method, so one place decides what is heard.
 */
#include "Scripts/Base/Services/GameSettingsService.h"

#include "Engine/Audio/SoundManager.h"
#include "Engine/Core/Log.h"
#include "Scripts/Base/PersistentDataPort/IPersistentDataService.h"

namespace Project::Base {

using Engine::SoundTrack;
using Telvo::Modules::PersistentData::IPersistentDataService;

void GameSettingsService::PersistentData::DeclareFields(Engine::Fields<PersistentData>& fields) {
    fields.Add("musicActive", &PersistentData::musicActive)
        .Add("sfxActive", &PersistentData::sfxActive)
        .Add("hapticActive", &PersistentData::hapticActive);
}

// Without a stored record the defaults apply, which have all three switches on.
GameSettingsService::GameSettingsService()
    : _persistentData(
          ServiceLocator::Find<IPersistentDataService>().TryLoad<PersistentData>(PKey).value_or(PersistentData())) {
    Run(ApplyAfterStartUp());
}

void GameSettingsService::SetMusicActiveness(bool value) {
    _persistentData.musicActive = value;
    Save();
    SetSoundsActiveness();
}

void GameSettingsService::SetSfxActiveness(bool value) {
    _persistentData.sfxActive = value;
    Save();
    SetSoundsActiveness();
}

void GameSettingsService::SetHapticActiveness(bool value) {
    _persistentData.hapticActive = value;
    Save();
}

void GameSettingsService::HoldMusicSilent() {
    ++_musicSilenceHolds;
    SetSoundsActiveness();
}

void GameSettingsService::ReleaseMusicSilence() {
    // The guard keeps the count from going below 0, where a later hold would only bring it back to
    // 0 and silence nothing. With two holds on, the first release leaves the music silent and the
    // second gives it back the switch's volume.
    if (_musicSilenceHolds > 0) {
        --_musicSilenceHolds;
    }
    SetSoundsActiveness();
}

Engine::Task<> GameSettingsService::ApplyAfterStartUp() {
    co_await Engine::Milliseconds(1000);
    Engine::SoundManager& sounds = Engine::Sounds();
    sounds.LoadSettings();
    // After the load, so that the switches and a hold on the music win over what the sound manager saved last.
    SetSoundsActiveness();
    Engine::Log::Info("SoundManager is muted? {0}"
                      "SoundManager music volume: {1} | "
                      "SoundManager muted music volume: {2}",
                      Engine::TrueOrFalse(sounds.IsMuted(SoundTrack::Music)), sounds.TrackVolume(SoundTrack::Music),
                      sounds.MutedVolume(SoundTrack::Music));
}

// With the music switched on and one hold, the track is set to 1, saved as 1 and then set to 0.
// Without the hold it stays at 1, which is also how a release brings the music back.
void GameSettingsService::SetSoundsActiveness() const {
    Engine::SoundManager& sounds = Engine::Sounds();
    sounds.SetTrackVolume(SoundTrack::Music, _persistentData.musicActive ? 1 : 0);
    sounds.SetTrackVolume(SoundTrack::Effects, _persistentData.sfxActive ? 1 : 0);
    // The sound manager's record keeps the player's choice; a hold on the music is applied after it is saved.
    sounds.SaveSettings();
    if (IsMusicHeldSilent()) {
        sounds.SetTrackVolume(SoundTrack::Music, 0);
    }
}

void GameSettingsService::Save() const {
    ServiceLocator::Find<IPersistentDataService>().Save(PKey, _persistentData);
}

} // namespace Project::Base
