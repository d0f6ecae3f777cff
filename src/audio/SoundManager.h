#pragma once

#include "platform/ads/Event.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"
#include "state/Preferences.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Varno {

// The audio service, kept across scenes: the looping background music and one-shot effects, all through
// the one audio source of its object (its mute switch and volume apply to both). Limits how many copies of
// one sound play at once, each further copy quieter, and keeps the player's two switches, sound muted and
// music off, in the preference store. The first manager of the run registers itself; a copy brought by a
// later scene is put out of play at once (deactivated, so none of its hooks runs) and is gone at the end of
// the frame.
class SoundManager : public engine::Behaviour {
public:
    // One sound of the game. Copies of a Sound share its count of copies playing, so a request made
    // through a copy of the record counts against the same limit.
    struct Sound {
        engine::ClipHandle clip;
        std::shared_ptr<int> simultaneousPlayCount = std::make_shared<int>(0);   // copies playing now
    };
    struct PlayerSound {
        Sound die, beginRound, completeRound1, completeRound2, hit1, hit2, unlock, skill;
    };
    struct BossSound {
        Sound begin, dead;
    };
    enum class PlayingState { Playing = 0, Paused = 1, Stopped = 2 };

    static constexpr std::string_view MUTE_PREF_KEY = game::Preferences::mute;
    static constexpr int MUTED = 1;
    static constexpr int UN_MUTED = 0;
    static constexpr std::string_view MUSIC_PREF_KEY = game::Preferences::music;
    static constexpr int MUSIC_OFF = 0;
    static constexpr int MUSIC_ON = 1;

    // The registered manager, or empty.
    static engine::Ref<SoundManager> Instance() { return instance_; }
    static inline engine::ads::Event<bool> MuteStatusChanged;    // isMuted
    static inline engine::ads::Event<bool> MusicStatusChanged;   // isOn

    int maxSimultaneousSounds = 7;
    Sound background;    // menu music
    Sound button;        // shop button click
    Sound coin;          // menu button click
    Sound gameOver, tick, rewarded, unlock, explore;
    Sound refused;       // a tap that cannot do what it asks (too little mana, nothing to trade)
    Sound bgInGame;      // battle music
    Sound skill2, skill3, skill4;
    std::vector<PlayerSound> listPlayerSound;   // by hero id
    std::vector<BossSound> listBossSound;       // by planet index
    PlayingState musicState = PlayingState::Stopped;

    // The audio source of this object, looked up once (and added if the object has none).
    engine::AudioSource& AudioSource();

    // Plays the sound once over whatever plays, unless maxSimultaneousSounds copies of it are playing. With
    // autoScaleVolume the n-th copy playing at once is heard at maxVolumeScale / n.
    void PlaySound(Sound sound, bool autoScaleVolume = true, float maxVolumeScale = 1);
    // Plays the sound as the background music, unless the music is switched off.
    void PlayMusic(Sound music, bool loop = true);
    void PauseMusic();
    void ResumeMusic();
    void StopMusic();
    bool IsMuted() const;
    bool IsMusicOff() const;
    void ToggleMute();
    void ToggleMusic();

    void awake() override;
    // Applies the stored mute switch.
    void start() override;

private:
    engine::Sequence CRPlaySound(Sound sound, bool autoScaleVolume, float maxVolumeScale);
    void SetMute(bool isMuted);

    static inline engine::Ref<SoundManager> instance_;
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace Varno
