/*
 * Follows the day and night cycle and swaps the looping music at each phase it is told of. Initial
 * fills the play options once and subscribes; from then on OnPhase alone stops the old source and
 * starts the next.
 */
#include "Scripts/Base/Services/BgMusicService.h"

#include "Engine/Core/Log.h"

namespace Telvo::Project::Base {

void BgMusicService::DeclareFields(Engine::Fields<BgMusicService>& fields) {
    fields.Add("musicProvider", &BgMusicService::musicProvider);
}

void BgMusicService::Initial() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    _soundManagerPlayOptions.loop = true;
    _soundManagerPlayOptions.persistent = true;
    _soundManagerPlayOptions.track = Engine::SoundTrack::Music;
    Gameplay::DayNightCycleService::IsDay().Subscribe(*this, [this](bool isDay) { OnPhase(isDay); });
}

void BgMusicService::OnPhase(bool isDay) {
    Engine::Log::Info("[WorldBGMusicManager]: is day? {0} | lastSource null? {1} | now what?", isDay ? "True" : "False",
                      _lastSource == 0 ? "True" : "False");
    // A source of 0 means that nothing was started yet, so there is nothing to stop.
    if (_lastSource != 0) {
        Engine::Sounds().Stop(_lastSource);
    }
    _lastSource = Engine::Sounds().Play(musicProvider.GetActiveOne(), _soundManagerPlayOptions);
}

} // namespace Telvo::Project::Base
