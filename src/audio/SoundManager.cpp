/*
 * Runs effects and music through one audio source and ties both to two stored switches. Each
 * effect runs as a sequence that holds a place in its sound's shared count while it is deemed to
 * play. Music follows musicState, which decides whether a pause or resume has any effect. Mute is
 * pushed to the source at start and on each toggle, while the music switch is read when music is
 * requested.
 */
#include "audio/SoundManager.h"

#include "platform/engine/Runtime.h"
#include "platform/prefs/PreferenceStore.h"

namespace Varno {

namespace {
// A copy counts as playing for this share of its clip's length.
constexpr float playingShare = 0.7f;

void storeSwitch(std::string_view key, int value) { engine::Runtime::current().prefs().setInt(key, value); }
}  // namespace

void SoundManager::awake() {
    if (instance_) {
        // Out of play before any other hook of it runs; the engine removes it at the end of the frame.
        object().setActive(false);
        engine::destroy(object());
        return;
    }
    instance_ = engine::Ref<SoundManager>(*this);
    engine::dontDestroyOnLoad(object());
}

void SoundManager::start() { SetMute(IsMuted()); }

engine::AudioSource& SoundManager::AudioSource() {
    if (!_audioSource) {
        engine::AudioSource* found = object().get<engine::AudioSource>();
        _audioSource = found ? found : &object().add<engine::AudioSource>();
    }
    return *_audioSource;
}

void SoundManager::PlaySound(Sound sound, bool autoScaleVolume, float maxVolumeScale) {
    startSequence(CRPlaySound(std::move(sound), autoScaleVolume, maxVolumeScale));
}

engine::Sequence SoundManager::CRPlaySound(Sound sound, bool autoScaleVolume, float maxVolumeScale) {
    // The by-value parameter keeps the shared count alive across the wait, so this reference stays
    // valid.
    int& playing = *sound.simultaneousPlayCount;
    // Leaves before counting itself, so a refused request has nothing to give back.
    if (playing >= maxSimultaneousSounds) co_return;
    ++playing;
    float volume = maxVolumeScale;
    // The count already includes this copy: with a scale of 1, the third plays at 1/3.
    if (autoScaleVolume && playing > 0) volume = maxVolumeScale / static_cast<float>(playing);
    AudioSource().playOneShot(sound.clip, volume);
    // A 2 s clip holds its place for 1.4 s; a missing clip asks for no wait.
    co_await engine::waitSeconds(playingShare * (sound.clip ? sound.clip->length() : 0.0f));
    --playing;
}

void SoundManager::PlayMusic(Sound music, bool loop) {
    // A refused request leaves clip and state untouched, so switching music on later does not
    // start it.
    if (IsMusicOff()) return;
    engine::AudioSource& source = AudioSource();
    source.clip = music.clip;
    source.loop = loop;
    source.play();
    musicState = PlayingState::Playing;
}

void SoundManager::PauseMusic() {
    if (musicState != PlayingState::Playing) return;
    AudioSource().pause();
    musicState = PlayingState::Paused;
}

void SoundManager::ResumeMusic() {
    if (musicState != PlayingState::Paused) return;
    AudioSource().unPause();
    musicState = PlayingState::Playing;
}

void SoundManager::StopMusic() {
    AudioSource().stop();
    musicState = PlayingState::Stopped;
}

bool SoundManager::IsMuted() const { return game::Preferences::readInt(MUTE_PREF_KEY, UN_MUTED) == MUTED; }

bool SoundManager::IsMusicOff() const { return game::Preferences::readInt(MUSIC_PREF_KEY, MUSIC_ON) == MUSIC_OFF; }

void SoundManager::ToggleMute() {
    const bool muted = IsMuted();
    storeSwitch(MUTE_PREF_KEY, muted ? UN_MUTED : MUTED);
    // Listeners run after the new value is stored but before the source changes.
    MuteStatusChanged.raise(!muted);
    SetMute(!muted);
}

void SoundManager::ToggleMusic() {
    if (!IsMusicOff()) {
        storeSwitch(MUSIC_PREF_KEY, MUSIC_OFF);
        // Leaves the state Paused, which the other branch requires to resume.
        if (musicState == PlayingState::Playing) PauseMusic();
        MusicStatusChanged.raise(false);
    } else {
        storeSwitch(MUSIC_PREF_KEY, MUSIC_ON);
        if (musicState == PlayingState::Paused) ResumeMusic();
        MusicStatusChanged.raise(true);
    }
}

void SoundManager::SetMute(bool isMuted) { AudioSource().setMute(isMuted); }

}  // namespace Varno
