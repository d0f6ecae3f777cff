#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A sound: mono, 16-bit PCM. A clip is held whole, or read from its file the first time its samples are asked
// for (the game's effects: most are never played in a run), or streamed (the music: only its Ogg Vorbis bytes
// are kept, decoded a block at a time as it plays, see ClipStream). Clips are shared, and safe to read from
// any thread.
class AudioClip {
public:
    // The clip held whole, or nothing when its samples cannot be had (the loader says why itself).
    using Loader = std::function<std::optional<AudioClip>()>;

    std::string name;
    int sampleRate = 44100;

    AudioClip(std::string name = {}, int sampleRate = 44100, std::vector<std::int16_t> samples = {});
    // `frames` long, as its file says; `load` reads the samples when first asked for.
    static AudioClip onFirstNeed(std::string name, int sampleRate, std::size_t frames, Loader load);
    // Decoded from these Ogg Vorbis bytes as it plays; `frames` long.
    static AudioClip streamed(std::string name, int sampleRate, std::size_t frames,
                              std::shared_ptr<const std::string> ogg);

    // A held clip's samples, read now if they have not been; empty for a streamed clip, and for one whose file
    // could not be read after all.
    const std::vector<std::int16_t>& samples() const;
    std::size_t frames() const;
    bool empty() const { return frames() == 0; }
    bool isStreamed() const { return ogg_ != nullptr; }
    // A streamed clip's Ogg Vorbis file; null for the others.
    const std::shared_ptr<const std::string>& ogg() const { return ogg_; }
    // Seconds; 0 for a clip without a usable sample rate.
    float length() const;

private:
    struct Pending {
        std::mutex lock;
        Loader load;   // emptied once it has run
    };

    std::size_t frames_ = 0;
    std::shared_ptr<const std::string> ogg_;
    mutable std::vector<std::int16_t> samples_;
    mutable std::unique_ptr<Pending> pending_;   // only while the samples are still on disk
};

using ClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace engine
