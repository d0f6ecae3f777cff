#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>

namespace engine {

using AudioSourceId = std::uint32_t;

// Where audio sources send what they play. One "main" clip per source (music: replaced by the next play,
// optionally looped), plus any number of one-shots mixed over it. `volume` arguments are effective volumes
// (source volume, 0 when muted); a one-shot plays at sourceVolume * its own scale, and setVolume changes
// everything the source plays, one-shots included.
//
// pause, resume and stop act on the main clip only: a button's click must not be cut or held back because
// the same button paused the music. One-shots are short and run to their end. pauseAll holds everything,
// one-shots included, until resumeAll, and keeps each source's own pause as it was. A null or empty clip
// plays nothing and changes nothing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void play(AudioSourceId source, ClipHandle clip, bool loop, float volume) = 0;
    virtual void pause(AudioSourceId source) = 0;
    virtual void resume(AudioSourceId source) = 0;
    virtual void stop(AudioSourceId source) = 0;
    virtual void playOneShot(AudioSourceId source, ClipHandle clip, float volumeScale) = 0;
    virtual void setVolume(AudioSourceId source, float volume) = 0;
    virtual bool isPlaying(AudioSourceId source) const = 0;   // main clip playing (not paused)
    virtual void pauseAll() = 0;    // the window lost focus
    virtual void resumeAll() = 0;
};

}  // namespace engine
