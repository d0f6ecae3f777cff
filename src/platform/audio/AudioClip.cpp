/*
 * Builds a clip in one of three forms, told apart by which pointer is set: neither for held
 * samples, pending_ for a deferred load, ogg_ for a stream. Only the deferred form can change
 * under a const call. That is why samples() and frames() lock there and nowhere else.
 */
#include "platform/audio/AudioClip.h"

#include <utility>

namespace engine {

// frames_ is declared before samples_, so it takes its count before the parameter is moved from;
// swapping the fields would make it 0.
AudioClip::AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples)
    : name(std::move(name)), sampleRate(sampleRate), frames_(samples.size()), samples_(std::move(samples)) {}

AudioClip AudioClip::onFirstNeed(std::string name, int sampleRate, std::size_t frames, Loader load) {
    AudioClip clip(std::move(name), sampleRate);
    clip.frames_ = frames;
    clip.pending_ = std::make_unique<Pending>();
    clip.pending_->load = std::move(load);
    return clip;
}

AudioClip AudioClip::streamed(std::string name, int sampleRate, std::size_t frames,
                              std::shared_ptr<const std::string> ogg) {
    AudioClip clip(std::move(name), sampleRate);
    clip.frames_ = frames;
    clip.ogg_ = std::move(ogg);
    return clip;
}

const std::vector<std::int16_t>& AudioClip::samples() const {
    if (!pending_) return samples_;
    const std::lock_guard guard(pending_->lock);
    if (pending_->load) {
        // The loader is emptied before it runs, so a failed read is not tried again and later
        // calls return the empty vector.
        std::optional<AudioClip> read = std::exchange(pending_->load, nullptr)();
        if (read) samples_ = std::move(read->samples_);
    }
    return samples_;
}

std::size_t AudioClip::frames() const {
    if (!pending_) return frames_;
    const std::lock_guard guard(pending_->lock);
    // Once read, the samples say; a file that turned out unreadable makes the clip silent.
    return pending_->load ? frames_ : samples_.size();
}

float AudioClip::length() const {
    if (sampleRate <= 0) return 0;
    return static_cast<float>(static_cast<double>(frames()) / sampleRate);
}

}  // namespace engine
