/*
 * Plays sounds on a fixed pool of OpenAL sources, with one cached buffer per file. Start picks a
 * channel, gets the buffer and gives out a growing voice number; the other calls look the channel
 * up by that number, so a voice whose channel was reused is simply not found. Without a context
 * the pool stays empty, and the same lookups make those calls do nothing.
 */
#include "Desktop/OpenAlOutput.h"

#include "Desktop/HushedErrorStream.h"
#include "Engine/Core/Format.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL_audio.h>

#include <algorithm>
#include <memory>

namespace Desktop {
namespace {

constexpr std::size_t ChannelCount = 32;
constexpr float HighestGain = 4;

bool IsSounding(ALuint source) {
    // Starts as stopped, so a query that fails reads as silent.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

ALCdevice* OpenDevice() {
    // Lives until the device has been opened, then restores the error stream.
    const HushedErrorStream hushed;
    return alcOpenDevice(nullptr);
}

} // namespace

OpenAlOutput::OpenAlOutput(Engine::LogSink& log) : _log(log), _device(OpenDevice()) {
    // The game's sounds have no place, so shaping them for headphones would only dull them.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    _context = _device != nullptr ? alcCreateContext(_device, attributes) : nullptr;
    if (_context == nullptr) {
        _log.Write(Engine::LogLevel::Warning, "[Audio]: there is no sound device; playing in silence");
        return;
    }
    alcMakeContextCurrent(_context);
    _channels.resize(ChannelCount);
    for (Channel& channel : _channels) {
        alGenSources(1, &channel.source);
        // OpenAL caps a source's gain at 1 by default; this lets gains up to 4 through.
        alSourcef(channel.source, AL_MAX_GAIN, HighestGain);
        alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
}

OpenAlOutput::~OpenAlOutput() {
    if (_context != nullptr) {
        // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
        // source. The context must no longer be current when it is destroyed.
        for (const Channel& channel : _channels) {
            alDeleteSources(1, &channel.source);
        }
        for (const auto& [file, buffer] : _buffers) {
            alDeleteBuffers(1, &buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device != nullptr) {
        alcCloseDevice(_device);
    }
}

Engine::AudioOutput::Voice OpenAlOutput::Start(const std::filesystem::path& file, float gain, float pitch, bool loops) {
    Channel* channel = FreeChannel();
    // Loaded before the channel is touched, so an unreadable file doesn't cut off the sound
    // playing there.
    const ALuint buffer = channel != nullptr ? BufferOf(file) : 0;
    if (buffer == 0) {
        return 0;
    }
    // Taking over a channel retires its old voice: if voice 7 gives way to 40, Stop(7) finds
    // nothing and leaves 40 playing.
    channel->voice = ++_lastVoice;
    channel->loops = loops;
    // A source's buffer can't be changed while it plays.
    alSourceStop(channel->source);
    alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(channel->source, AL_GAIN, gain);
    alSourcef(channel->source, AL_PITCH, pitch);
    alSourcei(channel->source, AL_LOOPING, loops ? AL_TRUE : AL_FALSE);
    alSourcePlay(channel->source);
    return channel->voice;
}

void OpenAlOutput::SetGain(Voice voice, float gain) {
    if (const Channel* channel = Find(voice)) {
        alSourcef(channel->source, AL_GAIN, gain);
    }
}

void OpenAlOutput::Stop(Voice voice) {
    if (const Channel* channel = Find(voice)) {
        alSourceStop(channel->source);
    }
}

bool OpenAlOutput::IsPlaying(Voice voice) {
    const Channel* channel = Find(voice);
    return channel != nullptr && IsSounding(channel->source);
}

void OpenAlOutput::SetPaused(bool paused) {
    if (_context != nullptr) {
        // Pausing the device leaves the sources' own states alone, so IsPlaying still holds for
        // them and their channels aren't taken as free.
        paused ? alcDevicePauseSOFT(_device) : alcDeviceResumeSOFT(_device);
    }
}

unsigned OpenAlOutput::BufferOf(const std::filesystem::path& file) {
    // The entry goes in as 0 before the file is read. If reading fails the 0 stays, so the file is
    // neither tried nor logged again.
    const auto [known, isNew] = _buffers.try_emplace(file, 0);
    if (!isNew) {
        return known->second;
    }

    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    const bool wasRead = SDL_LoadWAV(file.c_str(), &format, &bytes, &length) != nullptr;
    const std::unique_ptr<Uint8, void (*)(Uint8*)> samples(bytes, SDL_FreeWAV);
    if (!wasRead || format.format != AUDIO_S16SYS || format.channels > 2) {
        _log.Write(Engine::LogLevel::Error, Engine::Format("[Audio]: {} can't be read as 16-bit sound", file.native()));
        return 0;
    }
    alGenBuffers(1, &known->second);
    // OpenAL copies the samples, so they can be freed on return.
    alBufferData(known->second, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, bytes,
                 static_cast<ALsizei>(length), format.freq);
    return known->second;
}

OpenAlOutput::Channel* OpenAlOutput::FreeChannel() {
    Channel* oldest = nullptr;
    for (Channel& channel : _channels) {
        if (!IsSounding(channel.source)) {
            return &channel;
        }
        // Voice numbers only grow, so the smallest is the oldest. If looping 5 and one-shots 8 and
        // 6 fill the pool, 6 gives way; if all loop, the result is null.
        if (!channel.loops && (oldest == nullptr || channel.voice < oldest->voice)) {
            oldest = &channel;
        }
    }
    return oldest;
}

const OpenAlOutput::Channel* OpenAlOutput::Find(Voice voice) const {
    const auto channel = std::ranges::find(_channels, voice, &Channel::voice);
    // Channels not yet used hold voice 0, so a search for 0 could match one and must be turned
    // away.
    return voice != 0 && channel != _channels.end() ? &*channel : nullptr;
}

} // namespace Desktop
