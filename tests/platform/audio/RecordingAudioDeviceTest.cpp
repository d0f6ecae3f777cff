#include "platform/audio/RecordingAudioDevice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

namespace {

using engine::AudioEventKind;
using engine::RecordingAudioDevice;
using testing::ElementsAre;
using testing::FloatEq;

engine::ClipHandle clip(std::string name) {
    return std::make_shared<const engine::AudioClip>(engine::AudioClip{std::move(name), 44100, {3277, 6554}});
}

// One-shots are heard at the source's volume of the moment times their own scale; muting is volume 0.
TEST(RecordingAudioDevice, OneShotsAreHeardAtSourceVolumeTimesScale) {
    RecordingAudioDevice audio;
    audio.play(1, clip("music"), true, 0.5f);
    audio.playOneShot(1, clip("coin"), 1.0f);
    audio.playOneShot(1, clip("coin"), 0.5f);
    audio.setVolume(1, 0.0f);
    audio.playOneShot(1, clip("coin"), 1.0f);
    audio.playOneShot(2, clip("coin"), 0.25f);   // a source never given a volume plays at full volume

    EXPECT_THAT(audio.oneShotVolumes("coin"), ElementsAre(FloatEq(0.5f), FloatEq(0.25f), FloatEq(0.0f),
                                                         FloatEq(0.25f)));
    EXPECT_EQ(audio.events()[2].scale, 0.5f);
    EXPECT_EQ(audio.playCount("coin"), 4);
    EXPECT_TRUE(audio.played("music"));
    EXPECT_FALSE(audio.played("hit"));
}

// The main clip: pause and resume only act on what plays or is paused; a new play replaces the clip.
TEST(RecordingAudioDevice, MainClipFollowsPlayPauseResumeStop) {
    RecordingAudioDevice audio;
    audio.resume(1);   // nothing to resume: stays silent
    EXPECT_FALSE(audio.isPlaying(1));

    audio.play(1, clip("menu"), true, 1.0f);
    EXPECT_EQ(audio.playingClip(1), "menu");
    audio.pause(1);
    EXPECT_FALSE(audio.isPlaying(1));
    EXPECT_EQ(audio.source(1)->state, RecordingAudioDevice::State::Paused);
    audio.resume(1);
    EXPECT_TRUE(audio.isPlaying(1));

    audio.play(1, clip("battle"), false, 0.7f);
    EXPECT_EQ(audio.playingClip(1), "battle");
    EXPECT_FALSE(audio.source(1)->loop);
    EXPECT_EQ(audio.source(1)->volume, 0.7f);

    audio.stop(1);
    audio.resume(1);   // a stopped clip does not come back by resuming
    EXPECT_FALSE(audio.isPlaying(1));
    EXPECT_EQ(audio.source(1)->clip->name, "battle");
    EXPECT_EQ(audio.source(2), nullptr);
}

// Losing focus holds every source; getting it back restores each as it was, a paused one stays paused.
TEST(RecordingAudioDevice, PauseAllKeepsEachSourcesOwnPause) {
    RecordingAudioDevice audio;
    audio.play(1, clip("music"), true, 1.0f);
    audio.play(2, clip("ambience"), true, 1.0f);
    audio.pause(2);

    audio.pauseAll();
    EXPECT_TRUE(audio.suspended());
    EXPECT_FALSE(audio.isPlaying(1));
    audio.resumeAll();

    EXPECT_TRUE(audio.isPlaying(1));
    EXPECT_FALSE(audio.isPlaying(2));
}

TEST(RecordingAudioDevice, NullAndEmptyClipsPlayNothing) {
    RecordingAudioDevice audio;
    audio.play(1, clip("music"), true, 1.0f);
    audio.play(1, nullptr, false, 1.0f);
    audio.play(1, std::make_shared<const engine::AudioClip>(engine::AudioClip{"empty"}), false, 1.0f);
    audio.playOneShot(1, nullptr, 1.0f);

    EXPECT_EQ(audio.playingClip(1), "music");
    EXPECT_EQ(audio.events().size(), 1u);
}

TEST(RecordingAudioDevice, ClearForgetsEventsButNotWhatPlays) {
    RecordingAudioDevice audio;
    audio.play(1, clip("music"), true, 0.3f);
    audio.pauseAll();
    audio.clear();

    EXPECT_TRUE(audio.events().empty());
    EXPECT_FALSE(audio.played("music"));
    EXPECT_TRUE(audio.suspended());
    audio.resumeAll();
    EXPECT_EQ(audio.playingClip(1), "music");
    EXPECT_EQ(audio.events().back().kind, AudioEventKind::ResumeAll);
}

TEST(AudioClip, LengthIsSamplesOverRate) {
    EXPECT_FLOAT_EQ((engine::AudioClip{"a", 44100, std::vector<std::int16_t>(22050)}.length()), 0.5f);
    EXPECT_EQ((engine::AudioClip{"bad rate", 0, std::vector<std::int16_t>(10)}.length()), 0.0f);
}

}  // namespace
