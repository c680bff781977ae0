#pragma once

#include "Engine/Content/AudioClip.h"
#include "Engine/Device/AudioOutput.h"

#include <array>

namespace Engine {

enum class SoundTrack { Music, Effects };

struct PlayOptions {
    static void DeclareFields(Fields<PlayOptions>& fields);

    SoundTrack track = SoundTrack::Effects;
    /// May be above 1.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Plays on when a single load replaces the scenes.
    bool persistent = false;
};

/// Plays clips on two tracks, each with a volume and a mute switch that apply at once to what is playing.
/// It starts with the settings that it saved last.
class SoundManager {
public:
    /// One playing of a clip; 0 is none.
    using Source = AudioOutput::Voice;

    SoundManager();

    /// Nothing plays for an empty handle.
    Source Play(Handle<AudioClip> clip, const PlayOptions& options = {});
    /// Does nothing for a sound that is over.
    void Stop(Source source);

    /// While the track is muted, this sets the volume that it will come back with.
    void SetTrackVolume(SoundTrack track, float volume);
    /// 0 while the track is muted.
    float TrackVolume(SoundTrack track) const;
    /// The volume that is kept for a track while it is muted.
    float MutedVolume(SoundTrack track) const { return SettingsOf(track).volume; }
    void SetMuted(SoundTrack track, bool muted);
    bool IsMuted(SoundTrack track) const { return SettingsOf(track).isMuted; }
    /// Multiplies every sound of both tracks, at once for what is playing; it is not saved with the settings.
    void SetListenerVolume(float volume);

    /// A failure is logged.
    void SaveSettings() const;
    /// Changes nothing when none are saved, or they can't be read, which is logged.
    void LoadSettings();

    /// For the engine, when a single load replaces the scenes.
    void StopAllButPersistent();

private:
    struct TrackSettings {
        static void DeclareFields(Fields<TrackSettings>& fields);

        float volume = 1;
        bool isMuted = false;
    };

    struct Settings {
        static void DeclareFields(Fields<Settings>& fields);

        TrackSettings music;
        TrackSettings effects;
    };

    struct Playing {
        Source source;
        PlayOptions options;
    };

    TrackSettings& SettingsOf(SoundTrack track) {
        return track == SoundTrack::Music ? _settings.music : _settings.effects;
    }
    const TrackSettings& SettingsOf(SoundTrack track) const {
        return track == SoundTrack::Music ? _settings.music : _settings.effects;
    }
    float GainOf(const PlayOptions& options) const;
    void ApplyVolumes();

    AudioOutput& _output;
    Settings _settings;
    float _listenerVolume = 1;
    std::vector<Playing> _playing;
};

/// The sound manager of the running launch.
SoundManager& Sounds();

} // namespace Engine
