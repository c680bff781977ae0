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
};

} // namespace Project::Base
