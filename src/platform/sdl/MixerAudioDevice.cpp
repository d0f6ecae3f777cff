#include "platform/sdl/MixerAudioDevice.h"

#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace engine {

namespace {

constexpr int firstChannels = 16;
// 11.6 ms of sound a buffer: a tap is heard sooner, and closing the device is quicker, since SDL lets two
// buffers drain before it lets go (46 ms at 1024 frames); still far more than mixing a buffer takes.
constexpr int bufferFrames = 512;
// Far more than the game ever mixes; a runaway caller is cut off here rather than eating memory.
constexpr int maxChannels = 256;

// The libraries under SDL's audio (ALSA above all) write their own complaints to stderr when there is no
// sound card. While the device opens they go nowhere: the game's one line says what matters.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int nowhere = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) ::close(nowhere);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

bool audible(const ClipHandle& clip) { return clip && !clip->empty(); }

// Half a second of the mixer's silence: the chunk a streaming channel loops while its effect writes the sound.
constexpr std::size_t silentBytes = 4096;

int mixerVolume(float volume) {
    if (!(volume > 0)) return 0;   // also catches NaN
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

void MixerAudioDevice::FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
void MixerAudioDevice::FreeConverter::operator()(SDL_AudioStream* converter) const { SDL_FreeAudioStream(converter); }

MixerAudioDevice::Stream::Stream(ClipHandle clip, bool loop) : clip(clip), decoder(clip->ogg()), loop(loop) {}

MixerAudioDevice::MixerAudioDevice(bool dummyDriver, Reporter report) : report_(std::move(report)) {
    if (!report_) report_ = [](const std::string& message) { logWarning(message); };
    if (dummyDriver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::string failure;
    {
        const QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failure = std::string("audio: no sound output (") + SDL_GetError() + "); the game runs without sound";
        } else if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 1, bufferFrames, nullptr,
                                       SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
            // Mono: every clip is mono, and half the bytes of stereo per converted clip. SDL spreads it over the
            // speakers the device has.
            failure = std::string("audio: could not open the sound device (") + Mix_GetError() +
                      "); the game runs without sound";
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!failure.empty()) {
        report_(failure);
        return;
    }
    open_ = true;
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(firstChannels)));
    silence_.assign(silentBytes, 0);
    silentLoop_.reset(Mix_QuickLoad_RAW(silence_.data(), static_cast<Uint32>(silence_.size())));
}

MixerAudioDevice::~MixerAudioDevice() {
    if (!open_) return;
    Mix_HaltChannel(-1);   // also takes the streams' effects off their channels
    sources_.clear();
    chunks_.clear();
    silentLoop_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::chunkFor(const ClipHandle& clip) {
    if (const auto found = chunks_.find(clip.get()); found != chunks_.end()) return found->second.chunk.get();
    Chunk& entry = chunks_[clip.get()];
    entry.clip = clip;   // a clip that cannot be converted keeps an empty entry, so it is reported once

    // A clip whose file turned out unreadable when first needed stays silent; its loader has said why.
    const std::vector<std::int16_t>& samples = clip->samples();
    if (samples.empty()) return nullptr;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const auto cannotConvert = [&] {
        report_("audio: clip \"" + clip->name + "\" cannot be converted for the mixer (" + SDL_GetError() +
                "); it stays silent");
        entry.bytes = {};
        return nullptr;
    };
    // SDL_AudioCVT rather than SDL_AudioStream: the stream's resampler (SDL 2.26) drops its last block on a
    // flush, so a clip at another rate would come out short.
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip->sampleRate, format, static_cast<Uint8>(channels),
                                         frequency);
    if (needed < 0) return cannotConvert();
    const auto* pcm = reinterpret_cast<const Uint8*>(samples.data());
    const std::size_t length = samples.size() * sizeof(samples[0]);
    if (needed == 0) {
        // Already the mixer's format: the chunk reads the clip's own samples (the mixer only reads them), which
        // the entry keeps alive.
        entry.chunk.reset(Mix_QuickLoad_RAW(const_cast<Uint8*>(pcm), static_cast<Uint32>(length)));
        return entry.chunk.get();
    }
    cvt.len = static_cast<int>(length);
    entry.bytes.resize(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(entry.bytes.data(), pcm, length);
    cvt.buf = entry.bytes.data();
    if (SDL_ConvertAudio(&cvt) != 0) return cannotConvert();
    entry.bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
    entry.bytes.shrink_to_fit();   // the conversion needed room to work in; the chunk does not
    entry.chunk.reset(Mix_QuickLoad_RAW(entry.bytes.data(), static_cast<Uint32>(entry.bytes.size())));
    return entry.chunk.get();
}

int MixerAudioDevice::freeChannel() {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const Channel& c = channels_[i];
        if (!c.used || (!c.main && Mix_Playing(static_cast<int>(i)) == 0)) return static_cast<int>(i);
    }
    const int have = static_cast<int>(channels_.size());
    if (have >= maxChannels) return -1;
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::min(have * 2, maxChannels))));
    return static_cast<int>(channels_.size()) > have ? have : -1;
}

void MixerAudioDevice::applyVolume(int channel) {
    const Channel& c = channels_[static_cast<std::size_t>(channel)];
    const auto s = sources_.find(c.source);
    const float sourceVolume = s == sources_.end() ? 1.0f : s->second.volume;
    Mix_Volume(channel, mixerVolume(c.main ? sourceVolume : sourceVolume * c.scale));
}

void MixerAudioDevice::start(int channel, Mix_Chunk* chunk, bool loop) {
    applyVolume(channel);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return;
    if (suspended_) Mix_Pause(channel);   // out of focus: it waits with everything else for resumeAll
}

void MixerAudioDevice::play(AudioSourceId id, ClipHandle clip, bool loop, float volume) {
    if (!open_ || !audible(clip)) return;
    Mix_Chunk* chunk = clip->isStreamed() ? nullptr : chunkFor(clip);
    if (!clip->isStreamed() && !chunk) return;
    Source& source = sources_[id];
    if (source.channel < 0) {
        source.channel = freeChannel();
        if (source.channel < 0) return;
        channels_[static_cast<std::size_t>(source.channel)] = {.used = true, .main = true, .source = id};
    }
    source.volume = volume;
    if (clip->isStreamed()) {
        if (!playStream(source, clip, loop)) return;
    } else {
        start(source.channel, chunk, loop);
        source.stream.reset();   // the new play took the stream's effect off the channel
    }
    source.state = State::Playing;
}

bool MixerAudioDevice::playStream(Source& source, const ClipHandle& clip, bool loop) {
    auto stream = std::make_unique<Stream>(clip, loop);
    const auto silent = [&](const std::string& why) {
        report_("audio: music \"" + clip->name + "\" cannot be played (" + why + "); it stays silent");
        return false;
    };
    if (!stream->decoder.isOpen()) return silent(stream->decoder.error());
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    if (frequency != stream->decoder.sampleRate() || format != AUDIO_S16SYS || channels != 1) {
        stream->converter.reset(SDL_NewAudioStream(AUDIO_S16SYS, 1, stream->decoder.sampleRate(), format,
                                                   static_cast<Uint8>(channels), frequency));
        if (!stream->converter) return silent(SDL_GetError());
        stream->block.resize(1024);
    }
    // Halting takes what played before, and its effect, off the channel under the mixer's lock: after it the
    // mixer's thread cannot be reading the old stream.
    Mix_HaltChannel(source.channel);
    source.stream = std::move(stream);
    if (Mix_RegisterEffect(source.channel, fillFromStream, nullptr, source.stream.get()) == 0) {
        source.stream.reset();
        return silent(Mix_GetError());
    }
    start(source.channel, silentLoop_.get(), true);
    return true;
}

void MixerAudioDevice::fillFromStream(int, void* buffer, int bytes, void* playing) {
    Stream& s = *static_cast<Stream*>(playing);
    auto* out = static_cast<Uint8*>(buffer);
    const auto size = static_cast<std::size_t>(std::max(bytes, 0));
    std::size_t filled = 0;
    if (!s.converter) {
        filled = 2 * s.decoder.read(reinterpret_cast<std::int16_t*>(out), size / 2, s.loop);
    } else {
        SDL_AudioStream* converter = s.converter.get();
        while (SDL_AudioStreamAvailable(converter) < bytes && !s.decoder.ended()) {
            const std::size_t n = s.decoder.read(s.block.data(), s.block.size(), s.loop);
            if (n > 0) SDL_AudioStreamPut(converter, s.block.data(), static_cast<int>(n * 2));
            if (s.decoder.ended()) SDL_AudioStreamFlush(converter);
        }
        filled = static_cast<std::size_t>(std::max(SDL_AudioStreamGet(converter, out, bytes), 0));
    }
    if (filled < size) {
        std::memset(out + filled, 0, size - filled);   // the mixer's samples are signed: 0 is silence
        if (s.decoder.ended()) s.over = true;
    }
}

void MixerAudioDevice::pause(AudioSourceId id) {
    const auto s = sources_.find(id);
    if (s == sources_.end() || s->second.state != State::Playing) return;
    s->second.state = State::Paused;
    Mix_Pause(s->second.channel);
}

void MixerAudioDevice::resume(AudioSourceId id) {
    const auto s = sources_.find(id);
    if (s == sources_.end() || s->second.state != State::Paused) return;
    s->second.state = State::Playing;
    if (!suspended_) Mix_Resume(s->second.channel);
}

void MixerAudioDevice::stop(AudioSourceId id) {
    const auto s = sources_.find(id);
    if (s == sources_.end()) return;
    Source& source = s->second;
    if (source.channel >= 0) {
        Mix_HaltChannel(source.channel);
        channels_[static_cast<std::size_t>(source.channel)] = {};   // a stopped source gives its channel back
        source.channel = -1;
    }
    source.stream.reset();
    source.state = State::Stopped;
}

void MixerAudioDevice::playOneShot(AudioSourceId id, ClipHandle clip, float volumeScale) {
    if (!open_ || !audible(clip)) return;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return;
    const int channel = freeChannel();
    if (channel < 0) return;
    channels_[static_cast<std::size_t>(channel)] = {.used = true, .main = false, .source = id,
                                                    .scale = volumeScale};
    start(channel, chunk, false);
}

void MixerAudioDevice::setVolume(AudioSourceId id, float volume) {
    sources_[id].volume = volume;
    if (!open_) return;
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].used && channels_[i].source == id) applyVolume(static_cast<int>(i));
    }
}

bool MixerAudioDevice::isPlaying(AudioSourceId id) const {
    const auto s = sources_.find(id);
    if (!open_ || suspended_ || s == sources_.end() || s->second.state != State::Playing) return false;
    const Stream* stream = s->second.stream.get();
    return Mix_Playing(s->second.channel) != 0 && Mix_Paused(s->second.channel) == 0 && !(stream && stream->over);
}

void MixerAudioDevice::pauseAll() {
    suspended_ = true;
    if (open_) Mix_Pause(-1);
}

void MixerAudioDevice::resumeAll() {
    suspended_ = false;
    if (!open_) return;
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const Channel& c = channels_[i];
        if (!c.used) continue;
        // A source paused on its own stays paused: only what the lost focus held comes back.
        if (c.main && sources_.at(c.source).state != State::Playing) continue;
        Mix_Resume(static_cast<int>(i));
    }
}

}  // namespace engine
