#pragma once

#include "platform/audio/AudioDevice.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AudioEventKind { Play, Pause, Resume, Stop, OneShot, SetVolume, PauseAll, ResumeAll };

struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    AudioSourceId source = 0;   // 0 for PauseAll and ResumeAll
    std::string clip{};         // Play and OneShot
    bool loop = false;          // Play
    float volume = 0;           // Play, SetVolume: the source's volume; OneShot: heard at (source volume * scale)
    float scale = 1;            // OneShot: its own scale
};

// A device that plays nothing and remembers everything it was asked, for tests of the game. It has no
// clock: a main clip stays "playing" until it is paused, stopped or replaced.
class RecordingAudioDevice final : public AudioDevice {
public:
    enum class State { Stopped, Playing, Paused };
    struct Source {
        ClipHandle clip{};   // the main clip last played, kept after a stop
        bool loop = false;
        float volume = 1;
        State state = State::Stopped;
    };

    void play(AudioSourceId source, ClipHandle clip, bool loop, float volume) override;
    void pause(AudioSourceId source) override;
    void resume(AudioSourceId source) override;
    void stop(AudioSourceId source) override;
    void playOneShot(AudioSourceId source, ClipHandle clip, float volumeScale) override;
    void setVolume(AudioSourceId source, float volume) override;
    bool isPlaying(AudioSourceId source) const override;
    void pauseAll() override;
    void resumeAll() override;

    const std::vector<AudioEvent>& events() const { return events_; }
    // The source's current state; nullptr for a source the device never heard of.
    const Source* source(AudioSourceId id) const;
    // Between pauseAll and resumeAll.
    bool suspended() const { return suspended_; }

    // Whether the clip was started, as a main clip or a one-shot, on any source.
    bool played(std::string_view clipName) const;
    int playCount(std::string_view clipName) const;
    // The volumes the clip's one-shots were heard at, in order: source volume * scale at the time.
    std::vector<float> oneShotVolumes(std::string_view clipName) const;
    // The name of the main clip a source is playing now (not paused, stopped or suspended); empty if none.
    std::string playingClip(AudioSourceId source) const;

    // Forgets the events; the sources keep their state, as what is audible does not change.
    void clear() { events_.clear(); }

private:
    Source* existing(AudioSourceId id);
    void record(AudioEventKind kind, AudioSourceId source);

    std::vector<AudioEvent> events_;
    std::map<AudioSourceId, Source> sources_;
    bool suspended_ = false;
};

}  // namespace engine
