#pragma once

#include <cstdint>
#include <filesystem>

namespace Engine {

/// Plays sound files. Game code goes through the `SoundManager`. Nothing here throws.
class AudioOutput {
public:
    /// Names one playing of a sound. It is never reused, and 0 names none.
    using Voice = std::uint64_t;

    virtual ~AudioOutput() = default;

    /// 0 when the sound can't be played.
    virtual Voice Start(const std::filesystem::path& file, float gain, float pitch, bool loops) = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) = 0;
};

} // namespace Engine
