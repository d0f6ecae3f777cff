#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/ClipStream.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _SDL_AudioStream;

namespace engine {

// Plays through SDL_mixer. Clips are converted to the mixer's format once, on their first play (used as they
// are where the format is already the mixer's). A streamed clip (the music) is decoded a block at a time on
// the mixer's own thread as its channel plays. Each source holds a channel of its own for its main clip;
// one-shots take any free channel, and the mixer gets more channels when a pile-up needs them. Only one may
// exist at a time: it opens and closes SDL's audio.
class MixerAudioDevice final : public AudioDevice {
public:
    using Reporter = std::function<void(const std::string& message)>;

    // dummyDriver selects SDL's silent driver, for headless runs and CI: SDL does not fall back to it by
    // itself. Problems go to `report` (the game's log if none is given). A device that could not open the
    // sound output plays nothing, and the game runs silently.
    explicit MixerAudioDevice(bool dummyDriver = false, Reporter report = {});
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    bool isOpen() const { return open_; }

    void play(AudioSourceId source, ClipHandle clip, bool loop, float volume) override;
    void pause(AudioSourceId source) override;
    void resume(AudioSourceId source) override;
    void stop(AudioSourceId source) override;
    void playOneShot(AudioSourceId source, ClipHandle clip, float volumeScale) override;
    void setVolume(AudioSourceId source, float volume) override;
    bool isPlaying(AudioSourceId source) const override;
    void pauseAll() override;
    void resumeAll() override;

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Chunk {
        ClipHandle clip;                  // keeps the clip, so its address cannot name another one later
        std::vector<std::uint8_t> bytes;  // the mixer's chunk points into these, or into the clip's samples
        std::unique_ptr<Mix_Chunk, FreeChunk> chunk;
    };
    struct FreeConverter {
        void operator()(_SDL_AudioStream* converter) const;
    };
    // A streamed clip playing on a channel. The mixer's thread reads it while the channel plays; this thread
    // makes and drops it only while the channel is halted.
    struct Stream {
        ClipHandle clip;
        ClipStream decoder;
        bool loop = false;
        std::unique_ptr<_SDL_AudioStream, FreeConverter> converter;   // only where the mixer's format differs
        std::vector<std::int16_t> block;                              // decoded ahead of the converter
        std::atomic<bool> over{false};                                // an unlooped stream has played out

        Stream(ClipHandle clip, bool loop);
    };
    enum class State { Stopped, Playing, Paused };
    struct Source {
        int channel = -1;
        float volume = 1;
        State state = State::Stopped;
        std::unique_ptr<Stream> stream;   // the main clip, when it is streamed
    };
    struct Channel {
        bool used = false;
        bool main = false;
        AudioSourceId source = 0;
        float scale = 1;
    };

    Mix_Chunk* chunkFor(const ClipHandle& clip);
    // The stream's effect on its channel: fills the channel's buffer with the next decoded block.
    static void fillFromStream(int channel, void* buffer, int bytes, void* stream);
    bool playStream(Source& source, const ClipHandle& clip, bool loop);
    int freeChannel();
    void applyVolume(int channel);
    void start(int channel, Mix_Chunk* chunk, bool loop);

    Reporter report_;
    bool open_ = false;
    bool suspended_ = false;
    std::map<const AudioClip*, Chunk> chunks_;
    std::map<AudioSourceId, Source> sources_;
    std::vector<Channel> channels_;
    std::vector<std::uint8_t> silence_;                // what a streaming channel "plays" under its effect
    std::unique_ptr<Mix_Chunk, FreeChunk> silentLoop_;
};

}  // namespace engine
