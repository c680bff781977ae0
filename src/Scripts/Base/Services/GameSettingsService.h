#pragma once

#include "Engine/Json/Codec.h"
#include "Engine/Routines/Task.h"
#include "Scripts/Base/Services.h"

namespace Project::Base {

/// The player's three switches. The two for sound set the volumes of the sound manager's tracks.
class GameSettingsService : public Engine::Object, public Service {
public:
    GameSettingsService();

    bool IsMusicActive() const { return _persistentData.musicActive; }
    bool IsSFXActive() const { return _persistentData.sfxActive; }
    bool IsHapticActive() const { return _persistentData.hapticActive; }

    void SetMusicActiveness(bool value);
    void SetSfxActiveness(bool value);
    void SetHapticActiveness(bool value);

    /// Silences the music while at least one hold is on, without touching the player's switch or any saved record:
    /// a quit while it is held leaves the music as the player set it. Every hold is released once.
    void HoldMusicSilent();
    void ReleaseMusicSilence();
    bool IsMusicHeldSilent() const { return _musicSilenceHolds > 0; }

private:
    static constexpr const char* PKey = "GameSettingsService";

    struct PersistentData {
        static void DeclareFields(Engine::Fields<PersistentData>& fields);

        bool musicActive = true;
        bool sfxActive = true;
        bool hapticActive = true;
    };

    Engine::Task<> ApplyAfterStartUp();
    void SetSoundsActiveness() const;
    void Save() const;

    PersistentData _persistentData;
    int _musicSilenceHolds = 0;
};

} // namespace Project::Base
