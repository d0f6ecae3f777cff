#pragma once

#include "platform/audio/AudioDevice.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// Plays through SDL_mixer. Clips are converted to the mixer's format once, on their first play. Each source
// holds a channel of its own for its main clip; one-shots take any free channel, and the mixer gets more
// channels when a pile-up needs them. Only one may exist at a time: it opens and closes SDL's audio.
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
        std::vector<std::uint8_t> bytes;  // the mixer's chunk points into these
        std::unique_ptr<Mix_Chunk, FreeChunk> chunk;
    };
    enum class State { Stopped, Playing, Paused };
    struct Source {
        int channel = -1;
        float volume = 1;
        State state = State::Stopped;
    };
    struct Channel {
        bool used = false;
        bool main = false;
        AudioSourceId source = 0;
        float scale = 1;
    };

    Mix_Chunk* chunkFor(const ClipHandle& clip);
    int freeChannel();
    void applyVolume(int channel);
    void start(int channel, Mix_Chunk* chunk, bool loop);

    Reporter report_;
    bool open_ = false;
    bool suspended_ = false;
    std::map<const AudioClip*, Chunk> chunks_;
    std::map<AudioSourceId, Source> sources_;
    std::vector<Channel> channels_;
};

}  // namespace engine
