/*
 * Logs audio requests as events and keeps a small model of each source beside the log. The
 * requests write to both, while the queries read one or the other: play counts and one-shot
 * volumes come from the log, and what is playing comes from the source states and the suspended
 * flag. Clearing the log therefore resets the counts but not what is playing.
 */
#include "platform/audio/RecordingAudioDevice.h"

#include <algorithm>

namespace engine {

namespace {

// A null or empty clip is dropped by play and playOneShot without an event, and the source's
// current clip carries on.
bool audible(const ClipHandle& clip) { return clip && !clip->empty(); }

}  // namespace

// Looks up without creating an entry, so pausing, resuming or stopping an unknown source leaves it
// unknown.
RecordingAudioDevice::Source* RecordingAudioDevice::existing(AudioSourceId id) {
    const auto it = sources_.find(id);
    return it == sources_.end() ? nullptr : &it->second;
}

const RecordingAudioDevice::Source* RecordingAudioDevice::source(AudioSourceId id) const {
    const auto it = sources_.find(id);
    return it == sources_.end() ? nullptr : &it->second;
}

void RecordingAudioDevice::record(AudioEventKind kind, AudioSourceId source) {
    events_.push_back({.kind = kind, .source = source});
}

void RecordingAudioDevice::play(AudioSourceId id, ClipHandle clip, bool loop, float volume) {
    if (!audible(clip)) return;
    // The event must be written first, because the next statement moves the clip away.
    events_.push_back({.kind = AudioEventKind::Play, .source = id, .clip = clip->name, .loop = loop,
                       .volume = volume});
    sources_[id] = {.clip = std::move(clip), .loop = loop, .volume = volume, .state = State::Playing};
}

void RecordingAudioDevice::pause(AudioSourceId id) {
    record(AudioEventKind::Pause, id);
    // The request is logged even when it changes nothing; only a playing source becomes paused, so
    // a later resume cannot start a stopped one.
    if (Source* s = existing(id); s && s->state == State::Playing) s->state = State::Paused;
}

void RecordingAudioDevice::resume(AudioSourceId id) {
    record(AudioEventKind::Resume, id);
    if (Source* s = existing(id); s && s->state == State::Paused) s->state = State::Playing;
}

void RecordingAudioDevice::stop(AudioSourceId id) {
    record(AudioEventKind::Stop, id);
    if (Source* s = existing(id)) s->state = State::Stopped;
}

void RecordingAudioDevice::playOneShot(AudioSourceId id, ClipHandle clip, float volumeScale) {
    if (!audible(clip)) return;
    const Source* s = existing(id);
    const float sourceVolume = s ? s->volume : 1.0f;
    // Logs the volume as heard: a source at 0.5 with scale 0.4 gives 0.2. An unknown source counts
    // as 1, and the main clip's state is untouched.
    events_.push_back({.kind = AudioEventKind::OneShot, .source = id, .clip = clip->name,
                       .volume = sourceVolume * volumeScale, .scale = volumeScale});
}

void RecordingAudioDevice::setVolume(AudioSourceId id, float volume) {
    events_.push_back({.kind = AudioEventKind::SetVolume, .source = id, .volume = volume});
    // Creates the source if needed, in the stopped state, so a volume set before the first
    // one-shot still counts.
    sources_[id].volume = volume;
}

bool RecordingAudioDevice::isPlaying(AudioSourceId id) const {
    const Source* s = source(id);
    // Suspension only masks the state, so resumeAll brings back just the sources that were playing
    // before.
    return s && s->state == State::Playing && !suspended_;
}

void RecordingAudioDevice::pauseAll() {
    record(AudioEventKind::PauseAll, 0);
    suspended_ = true;
}

void RecordingAudioDevice::resumeAll() {
    record(AudioEventKind::ResumeAll, 0);
    suspended_ = false;
}

bool RecordingAudioDevice::played(std::string_view clipName) const { return playCount(clipName) > 0; }

int RecordingAudioDevice::playCount(std::string_view clipName) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
        return (e.kind == AudioEventKind::Play || e.kind == AudioEventKind::OneShot) && e.clip == clipName;
    }));
}

std::vector<float> RecordingAudioDevice::oneShotVolumes(std::string_view clipName) const {
    std::vector<float> volumes;
    for (const AudioEvent& e : events_) {
        if (e.kind == AudioEventKind::OneShot && e.clip == clipName) volumes.push_back(e.volume);
    }
    return volumes;
}

std::string RecordingAudioDevice::playingClip(AudioSourceId id) const {
    // A playing source has a clip to name, since only play() first sets that state and it refuses
    // null clips.
    return isPlaying(id) ? source(id)->clip->name : std::string();
}

}  // namespace engine
