#pragma once

#include "Engine/Device/AudioOutput.h"
#include "Engine/Device/LogSink.h"

#include <map>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace Desktop {

/// Plays WAV files through OpenAL, each read when it is first played. Without a sound device it warns once, and the
/// game plays in silence.
class OpenAlOutput final : public Engine::AudioOutput {
public:
    explicit OpenAlOutput(Engine::LogSink& log);
    ~OpenAlOutput() override;
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    Voice Start(const std::filesystem::path& file, float gain, float pitch, bool loops) override;
    void SetGain(Voice voice, float gain) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) override;

    /// Holds every sound where it is, and lets the mixer sleep.
    void SetPaused(bool paused);

private:
    struct Channel {
        unsigned source = 0;
        Voice voice = 0;
        bool loops = false;
    };

    /// 0 when the file can't be read, which is logged once.
    unsigned BufferOf(const std::filesystem::path& file);
    /// One that is silent, or else that of the oldest sound that does not loop.
    Channel* FreeChannel();
    const Channel* Find(Voice voice) const;

    Engine::LogSink& _log;
    ALCdevice_struct* _device = nullptr;
    ALCcontext_struct* _context = nullptr;
    std::vector<Channel> _channels;
    std::map<std::filesystem::path, unsigned> _buffers;
    Voice _lastVoice = 0;
};

} // namespace Desktop
