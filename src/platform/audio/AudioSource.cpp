/*
 * Keeps the play, pause, volume and mute state of one source and passes each change on to the
 * current runtime's device under the source's id. The device is looked up afresh on every call and
 * may be null. The state is updated first, so it stays right with no device to hear of it.
 */
#include "platform/audio/AudioSource.h"

#include "platform/engine/Runtime.h"

#include <algorithm>

namespace engine {

namespace {
AudioSourceId nextSourceId = 1;
}

AudioSource::AudioSource() : id_(nextSourceId++) {}

// A copy gets its own id and starts stopped, so stopping or destroying it leaves the original's
// music alone.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), loop(other.loop), id_(nextSourceId++), volume_(other.volume_),
      mute_(other.mute_) {}

AudioSource::~AudioSource() {
    if (playing_)
        if (AudioDevice* d = device()) d->stop(id_);
}

AudioDevice* AudioSource::device() {
    Runtime* runtime = Runtime::currentOrNull();
    return runtime ? runtime->audio() : nullptr;
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    pushVolume();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    pushVolume();
}

void AudioSource::pushVolume() {
    if (AudioDevice* d = device()) d->setVolume(id_, effectiveVolume());
}

void AudioSource::play() {
    playing_ = clip != nullptr;
    paused_ = false;
    if (AudioDevice* d = device()) d->play(id_, clip, loop, effectiveVolume());
}

void AudioSource::pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (AudioDevice* d = device()) d->pause(id_);
}

void AudioSource::unPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    if (AudioDevice* d = device()) d->resume(id_);
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    if (AudioDevice* d = device()) d->stop(id_);
}

void AudioSource::playOneShot(ClipHandle oneShot, float volumeScale) {
    if (!oneShot) return;
    if (AudioDevice* d = device()) {
        // Neither constructor tells the device a volume, so a source that has only played
        // one-shots must send it here first.
        d->setVolume(id_, effectiveVolume());
        d->playOneShot(id_, std::move(oneShot), volumeScale);
    }
}

bool AudioSource::isPlaying() const {
    if (!playing_ || paused_) return false;
    // playing_ stays true when an unlooped clip runs out, so only the device can tell that it has
    // ended.
    if (AudioDevice* d = device()) return d->isPlaying(id_);
    // Silent: a looped clip plays for ever, a single play counts as playing until stopped.
    return true;
}

}  // namespace engine
