/*
 * Starts sounds on the device's audio output and remembers each one with its options, so that its
 * gain can be worked out again later. The setters change one factor of the gain, then ApplyVolumes
 * sends the new result to the output for the remembered sounds. The settings pass through the
 * preferences as JSON under one key, and the constructor loads them, so they hold from the first
 * sound on.
 */
#include "Engine/Audio/SoundManager.h"

#include "Engine/Core/LaunchStatic.h"
#include "Engine/Core/Log.h"
#include "Engine/Json/Json.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Runtime.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr const char* SettingsKey = "Engine.SoundSettings";

} // namespace

void PlayOptions::DeclareFields(Fields<PlayOptions>& fields) {
    fields.Add("track", &PlayOptions::track)
        .Add("volume", &PlayOptions::volume)
        .Add("pitch", &PlayOptions::pitch)
        .Add("loop", &PlayOptions::loop)
        .Add("persistent", &PlayOptions::persistent);
}

void SoundManager::TrackSettings::DeclareFields(Fields<TrackSettings>& fields) {
    fields.Add("volume", &TrackSettings::volume).Add("isMuted", &TrackSettings::isMuted);
}

void SoundManager::Settings::DeclareFields(Fields<Settings>& fields) {
    fields.Add("music", &Settings::music).Add("effects", &Settings::effects);
}

SoundManager::SoundManager() : _output(Runtime::Current().GetDevice().audio) {
    LoadSettings();
}

SoundManager::Source SoundManager::Play(Handle<AudioClip> clip, const PlayOptions& options) {
    if (!clip) {
        return 0;
    }
    // Sounds that are over leave the list here and nowhere else; without this it would grow with
    // each clip played.
    std::erase_if(_playing, [this](const Playing& playing) { return !_output.IsPlaying(playing.source); });
    const Source source = _output.Start(clip->File(), GainOf(options), options.pitch, options.loop);
    _playing.push_back({source, options});
    return source;
}

void SoundManager::Stop(Source source) {
    _output.Stop(source);
}

void SoundManager::SetTrackVolume(SoundTrack track, float volume) {
    SettingsOf(track).volume = Clamp01(volume);
    ApplyVolumes();
}

float SoundManager::TrackVolume(SoundTrack track) const {
    // Clamped here as well, because a volume from the saved settings has not passed through
    // SetTrackVolume.
    return IsMuted(track) ? 0 : Clamp01(SettingsOf(track).volume);
}

void SoundManager::SetMuted(SoundTrack track, bool muted) {
    SettingsOf(track).isMuted = muted;
    ApplyVolumes();
}

void SoundManager::SetListenerVolume(float volume) {
    // A negative volume becomes 0, but there is no upper limit, so a value above 1 amplifies.
    _listenerVolume = std::max(0.0f, volume);
    ApplyVolumes();
}

void SoundManager::SaveSettings() const {
    try {
        Preferences().Write(SettingsKey, Json::Serialize(_settings, {}));
    } catch (const std::exception& error) {
        Log::Error("[SoundManager]: the settings could not be saved: {}", error.what());
    }
}

void SoundManager::LoadSettings() {
    try {
        _settings = Json::Deserialize<Settings>(Preferences().Read(SettingsKey), {}).value_or(_settings);
    } catch (const std::exception& error) {
        Log::Error("[SoundManager]: the settings could not be read: {}", error.what());
    }
    ApplyVolumes();
}

void SoundManager::StopAllButPersistent() {
    // Stop leaves the list as it is, so it can be called inside this loop; the stopped entries go
    // at a later Play.
    for (const Playing& playing : _playing) {
        if (!playing.options.persistent) {
            Stop(playing.source);
        }
    }
}

float SoundManager::GainOf(const PlayOptions& options) const {
    // A volume of 1.5 on a track at 0.5 with a listener volume of 0.8 gives 0.6. A muted track
    // makes it 0 whatever the rest is.
    return options.volume * TrackVolume(options.track) * _listenerVolume;
}

void SoundManager::ApplyVolumes() {
    for (const Playing& playing : _playing) {
        _output.SetGain(playing.source, GainOf(playing.options));
    }
}

SoundManager& Sounds() {
    return LaunchStatic<SoundManager>();
}

} // namespace Engine
