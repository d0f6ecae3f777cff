/*
 * Runs SoundManager against a recording audio device and checks the limit on copies of one sound,
 * the music and mute switches, and the rule that a single manager stays in play. SoundFixture
 * builds the manager with three one-second clips; a first frames() call lets its start-up run
 * before the switches are used. Results are then read from the manager's own state, from what the
 * device recorded and from the stored preferences.
 */
#include "StateFixture.h"

#include "audio/SoundManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using Varno::SoundManager;

namespace {

// A clip of exactly one second.
engine::ClipHandle clip(const char* name) {
    // 100 samples at 100 a second, so seven tenths of the clip is 0.7 s, or 42 frames at 60 a
    // second.
    return std::make_shared<const engine::AudioClip>(engine::AudioClip{name, 100, std::vector<std::int16_t>(100, 16384)});
}

struct SoundFixture : StateFixture {
    SoundManager& manager;
    SoundFixture() : manager(make()) {
        manager.coin.clip = clip("coin");
        manager.button.clip = clip("button");
        manager.background.clip = clip("music");
    }
    // Called while the manager reference is still being bound, so it must not use that member. A
    // later test calls it again to add a second manager.
    SoundManager& make() {
        engine::SceneObject& o = runtime.createObject("SoundManager");
        o.add<engine::AudioSource>();
        return o.add<SoundManager>();
    }
    const engine::RecordingAudioDevice::Source* source() { return audio.source(manager.AudioSource().id()); }
};

}  // namespace

TEST(Sounds, EighthCopyInAFrameIsDroppedAndTheCountClearsAfterSevenTenthsOfTheClip) {
    SoundFixture game;
    game.frames();
    // No frame passes between these calls, so all eight count as simultaneous.
    for (int i = 0; i < 8; ++i) game.manager.PlaySound(game.manager.coin);
    game.manager.PlaySound(game.manager.button);

    const std::vector<float> heard = game.audio.oneShotVolumes("coin");
    ASSERT_EQ(heard.size(), 7u);
    // The nth copy plays at 1/n of full volume: 1 for the first, 0.5 for the second, about 0.14
    // for the seventh.
    for (int n = 1; n <= 7; ++n) EXPECT_FLOAT_EQ(heard[n - 1], 1.0f / n);
    EXPECT_EQ(*game.manager.coin.simultaneousPlayCount, 7);
    EXPECT_EQ(game.audio.playCount("button"), 1) << "another sound has its own count";

    game.frames(41);   // 0.683 s
    EXPECT_EQ(*game.manager.coin.simultaneousPlayCount, 7);
    game.frames(1);    // 0.7 s
    EXPECT_EQ(*game.manager.coin.simultaneousPlayCount, 0);
    // Heard at the full 0.5 asked for, as a first copy; with the count still at 7 it would have
    // been dropped.
    game.manager.PlaySound(game.manager.coin, false, 0.5f);
    EXPECT_FLOAT_EQ(game.audio.oneShotVolumes("coin").back(), 0.5f);
}

TEST(Sounds, MusicSwitchPausesAndResumesAndOffMusicNeverStarts) {
    SoundFixture game;
    game.frames();
    EXPECT_FALSE(game.manager.IsMusicOff());
    game.manager.PlayMusic(game.manager.background);
    EXPECT_EQ(game.manager.musicState, SoundManager::PlayingState::Playing);
    EXPECT_EQ(game.audio.playingClip(game.manager.AudioSource().id()), "music");
    EXPECT_TRUE(game.source()->loop);

    std::vector<bool> announced;
    // Declared after the vector its handler writes to, so it is destroyed before it.
    auto heard = SoundManager::MusicStatusChanged.subscribe([&](bool on) { announced.push_back(on); });
    game.manager.ToggleMusic();
    EXPECT_EQ(game.manager.musicState, SoundManager::PlayingState::Paused);
    EXPECT_EQ(game.source()->state, engine::RecordingAudioDevice::State::Paused);
    EXPECT_EQ(game.store.getInt("MusicPreference", -1), 0);
    game.manager.ToggleMusic();
    EXPECT_EQ(game.manager.musicState, SoundManager::PlayingState::Playing);
    EXPECT_EQ(game.source()->state, engine::RecordingAudioDevice::State::Playing);
    EXPECT_EQ(game.store.getInt("MusicPreference", -1), 1);
    EXPECT_EQ(announced, (std::vector<bool>{false, true}));

    // Stopped, unlike paused, leaves nothing to resume. PlayMusic while the switch is off is not
    // remembered either, so switching on again finds the state still Stopped.
    game.manager.StopMusic();
    game.manager.ToggleMusic();   // off
    game.manager.PlayMusic(game.manager.background);
    EXPECT_EQ(game.manager.musicState, SoundManager::PlayingState::Stopped);
    game.manager.ToggleMusic();   // on again: music that never started stays silent
    EXPECT_EQ(game.manager.musicState, SoundManager::PlayingState::Stopped);
    EXPECT_EQ(game.audio.playingClip(game.manager.AudioSource().id()), "");
}

TEST(Sounds, MuteSwitchIsStoredAppliedAndAnnounced) {
    SoundFixture game;
    game.frames();
    EXPECT_FALSE(game.manager.IsMuted());
    std::vector<bool> announced;
    auto heard = SoundManager::MuteStatusChanged.subscribe([&](bool muted) { announced.push_back(muted); });
    game.manager.ToggleMute();
    // Here 1 means muted, the opposite sense of MusicPreference, where 1 means the music is on.
    // The event likewise carries the muted state.
    EXPECT_EQ(game.store.getInt("MutePreference", -1), 1);
    EXPECT_TRUE(game.manager.AudioSource().mute());
    EXPECT_EQ(game.source()->volume, 0.0f);
    game.manager.ToggleMute();
    EXPECT_FALSE(game.manager.AudioSource().mute());
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));
}

TEST(Sounds, StoredMuteAppliesAtStartUpAndALaterCopyNeverStarts) {
    SoundFixture game;
    // Set before the first frame, because start-up is what reads it.
    game.store.setInt("MutePreference", 1);
    game.frames();
    EXPECT_TRUE(game.manager.AudioSource().mute());

    // Flipped after the first manager has started: were its start-up to run again, it would
    // unmute, and the last check would catch it.
    game.store.setInt("MutePreference", 0);
    SoundManager& copy = game.make();
    EXPECT_FALSE(copy.object().activeSelf()) << "out of play at once";
    EXPECT_EQ(SoundManager::Instance().get(), &game.manager);
    // The id is kept by value because the copy is gone after the next frame and its reference must
    // not be used then.
    const engine::AudioSourceId copySource = copy.object().get<engine::AudioSource>()->id();
    game.frames();
    for (const engine::AudioEvent& e : game.audio.events()) EXPECT_NE(e.source, copySource) << "the copy's start-up ran";
    int managers = 0;
    for (engine::SceneObject* o : game.runtime.sceneObjects()) managers += o->get<SoundManager>() != nullptr;
    EXPECT_EQ(managers, 1);
    EXPECT_TRUE(game.manager.AudioSource().mute()) << "the first manager's start-up is not run again";
}
