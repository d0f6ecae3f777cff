#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Component.h"

namespace engine {

// Plays one main clip (music, optionally looped) and one-shots mixed over it, through the runtime's audio
// device. Volume and mute apply to everything the source plays. Without a device it is silent but keeps
// its state, so the game behaves the same headless.
class AudioSource : public Component {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    ClipHandle clip;
    bool loop = false;

    float volume() const { return volume_; }
    void setVolume(float volume);
    bool mute() const { return mute_; }
    void setMute(bool mute);

    void play();
    void pause();
    void unPause();
    void stop();
    void playOneShot(ClipHandle oneShot, float volumeScale = 1);
    // The main clip is playing (not paused, not stopped).
    bool isPlaying() const;

    AudioSourceId id() const { return id_; }

private:
    float effectiveVolume() const { return mute_ ? 0.0f : volume_; }
    void pushVolume();
    static AudioDevice* device();

    AudioSourceId id_;
    float volume_ = 1;
    bool mute_ = false;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine
