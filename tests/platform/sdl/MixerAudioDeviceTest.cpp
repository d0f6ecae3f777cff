#include "platform/sdl/MixerAudioDevice.h"

#include "platform/audio/ClipStream.h"
#include "platform/engine/AssetFolder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <thread>

namespace {

using engine::MixerAudioDevice;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

engine::ClipHandle tone(std::string name, float seconds, int rate = 44100) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(16384 * std::sin(static_cast<float>(i) * 0.06f));
    return std::make_shared<const engine::AudioClip>(std::move(name), rate, std::move(samples));
}

std::vector<int> playingChannels() {
    std::vector<int> playing;
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c) {
        if (Mix_Playing(c)) playing.push_back(c);
    }
    return playing;
}

std::vector<int> volumes(const std::vector<int>& channels) {
    std::vector<int> v;
    for (const int c : channels) v.push_back(Mix_Volume(c, -1));
    return v;
}

// The dummy driver consumes audio in real time, so clips do end; this waits for it without a fixed sleep.
bool eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 300; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

class MixerAudioDeviceTest : public testing::Test {
protected:
    std::vector<std::string> reports;
    MixerAudioDevice audio{true, [this](const std::string& m) { reports.push_back(m); }};

    void SetUp() override { ASSERT_TRUE(audio.isOpen()) << testing::PrintToString(reports); }
};

// The source's volume reaches the main channel, times the scale on one-shot channels; muting is volume 0,
// and it reaches one-shots that are already playing.
TEST_F(MixerAudioDeviceTest, VolumeAndMuteReachTheChannels) {
    audio.play(1, tone("music", 2), true, 0.5f);
    const std::vector<int> mainOnly = playingChannels();
    ASSERT_EQ(mainOnly.size(), 1u);
    EXPECT_EQ(Mix_Volume(mainOnly[0], -1), 64);

    audio.playOneShot(1, tone("coin", 2), 0.5f);
    const std::vector<int> both = playingChannels();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_THAT(volumes(both), UnorderedElementsAre(64, 32));

    audio.setVolume(1, 0.0f);
    EXPECT_THAT(volumes(both), ElementsAre(0, 0));
    audio.setVolume(1, 1.0f);
    EXPECT_THAT(volumes(both), UnorderedElementsAre(128, 64));

    struct Case { float volume; int expected; };
    for (const Case c : {Case{2.0f, 128}, Case{-1.0f, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 0},
                         Case{0.25f, 32}}) {
        SCOPED_TRACE(c.volume);
        audio.play(1, tone("music", 2), true, c.volume);
        EXPECT_EQ(Mix_Volume(mainOnly[0], -1), c.expected);
    }
}

TEST_F(MixerAudioDeviceTest, LoopedMainClipKeepsPlayingWhileOthersEnd) {
    audio.play(1, tone("loop", 0.05f), true, 1.0f);
    audio.play(2, tone("once", 0.05f), false, 1.0f);
    audio.playOneShot(1, tone("blip", 0.05f), 1.0f);
    EXPECT_EQ(playingChannels().size(), 3u);

    EXPECT_TRUE(eventually([&] { return !audio.isPlaying(2) && playingChannels().size() == 1; }));
    EXPECT_TRUE(audio.isPlaying(1));
}

TEST_F(MixerAudioDeviceTest, PauseResumeAndStopTheMainClip) {
    audio.play(1, tone("music", 2), true, 1.0f);
    const int channel = playingChannels().at(0);
    audio.playOneShot(1, tone("click", 2), 1.0f);

    audio.pause(1);
    EXPECT_TRUE(Mix_Paused(channel));
    EXPECT_FALSE(audio.isPlaying(1));
    EXPECT_EQ(Mix_Paused(-1), 1);   // the click goes on

    audio.resume(1);
    EXPECT_FALSE(Mix_Paused(channel));
    EXPECT_TRUE(audio.isPlaying(1));

    audio.stop(1);
    EXPECT_FALSE(Mix_Playing(channel));
    EXPECT_FALSE(audio.isPlaying(1));
    audio.resume(1);   // a stopped clip does not come back by resuming
    EXPECT_FALSE(audio.isPlaying(1));
}

// Losing focus holds everything, and what starts meanwhile waits too; getting it back restores each source
// as it was.
TEST_F(MixerAudioDeviceTest, PauseAllHoldsEverythingAndKeepsEachSourcesPause) {
    audio.play(1, tone("music", 2), true, 1.0f);
    audio.play(2, tone("ambience", 2), true, 1.0f);
    audio.pause(2);
    audio.pauseAll();
    audio.playOneShot(1, tone("click", 2), 1.0f);

    EXPECT_EQ(Mix_Paused(-1), 3);
    EXPECT_FALSE(audio.isPlaying(1));

    audio.resumeAll();
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_TRUE(audio.isPlaying(1));
    EXPECT_FALSE(audio.isPlaying(2));
}

TEST_F(MixerAudioDeviceTest, PileUpOfOneShotsGetsMoreChannels) {
    audio.play(1, tone("music", 2), true, 1.0f);
    const auto click = tone("click", 2);
    for (int i = 0; i < 40; ++i) audio.playOneShot(1, click, 1.0f);
    EXPECT_EQ(playingChannels().size(), 41u);
    EXPECT_TRUE(audio.isPlaying(1));
}

// Each clip is converted once, at the mixer's rate; a clip that cannot be converted is reported once and
// stays silent.
TEST_F(MixerAudioDeviceTest, ClipsAreConvertedOnceAndBadOnesStaySilent) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_TRUE(Mix_QuerySpec(&frequency, &format, &channels));
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;

    const auto slow = tone("half rate", 1.0f, 22050);
    audio.play(1, slow, false, 1.0f);
    const int channel = playingChannels().at(0);
    Mix_Chunk* chunk = Mix_GetChunk(channel);
    EXPECT_NEAR(static_cast<double>(chunk->alen) / bytesPerFrame, frequency, frequency * 0.01);
    audio.play(1, slow, false, 1.0f);
    EXPECT_EQ(Mix_GetChunk(channel), chunk);
    // A clip already in the mixer's format is played from its own samples, not a copy.
    if (frequency == 44100 && format == AUDIO_S16SYS && channels == 1) {
        const auto ready = tone("ready", 0.5f);
        audio.play(1, ready, false, 1.0f);
        EXPECT_EQ(static_cast<const void*>(Mix_GetChunk(channel)->abuf), static_cast<const void*>(ready->samples().data()));
    }

    const auto broken = std::make_shared<const engine::AudioClip>(engine::AudioClip{"broken", 0, {3277, 6554}});
    audio.play(2, broken, false, 1.0f);
    audio.playOneShot(2, broken, 1.0f);
    EXPECT_FALSE(audio.isPlaying(2));
    EXPECT_EQ(playingChannels().size(), 1u);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0], HasSubstr("\"broken\""));
}

// The start of the shipped battle music, cut at a page of its file: a short stream of its own.
engine::ClipHandle shortMusic(std::size_t atLeastBytes, bool damaged = false) {
    std::string bytes, error;
    EXPECT_TRUE(engine::readWholeFile(engine::assetFolder("sound") / "music_battle.ogg", bytes, error)) << error;
    bytes.resize(bytes.find("OggS", atLeastBytes));
    if (damaged) bytes = "not a stream at all";
    const auto ogg = std::make_shared<const std::string>(std::move(bytes));
    const engine::ClipStream check(ogg);
    return std::make_shared<const engine::AudioClip>(
        engine::AudioClip::streamed(damaged ? "damaged" : "music", 44100, damaged ? 44100 : check.frames(), ogg));
}

// Counts the mixer's buffers that carried any sound, on the mixer's thread.
std::atomic<int> audibleBuffers{0};
void countAudible(void*, Uint8* stream, int bytes) {
    if (std::any_of(stream, stream + bytes, [](Uint8 b) { return b != 0; })) ++audibleBuffers;
}

// Music streamed from its file plays on the source's channel, looped past its end or played out once,
// paused, held by the lost focus, stopped and replaced, with every rule of a main clip; a file that cannot be
// streamed is reported and stays silent.
TEST_F(MixerAudioDeviceTest, StreamedMusicFollowsTheMainClipsRules) {
    Mix_SetPostMix(countAudible, nullptr);
    const auto music = shortMusic(12000);
    ASSERT_GT(music->frames(), 0u);
    ASSERT_LT(music->length(), 1.0f);
    const auto heard = [] {
        const int before = audibleBuffers.load();
        return eventually([&] { return audibleBuffers.load() > before + 2; });
    };

    audio.play(1, music, true, 0.5f);
    ASSERT_EQ(playingChannels().size(), 1u);
    const int channel = playingChannels()[0];
    EXPECT_EQ(Mix_Volume(channel, -1), 64);
    EXPECT_TRUE(audio.isPlaying(1));
    EXPECT_TRUE(heard());
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(1500 * music->length())));
    EXPECT_TRUE(audio.isPlaying(1));   // went round
    EXPECT_TRUE(heard());

    audio.pause(1);
    EXPECT_FALSE(audio.isPlaying(1));
    audio.resume(1);
    audio.pauseAll();
    EXPECT_FALSE(audio.isPlaying(1));
    audio.resumeAll();
    EXPECT_TRUE(audio.isPlaying(1));

    audio.play(1, tone("held", 2), true, 1.0f);   // a held clip replaces the stream on the same channel
    EXPECT_EQ(playingChannels(), std::vector<int>{channel});
    EXPECT_TRUE(audio.isPlaying(1));
    audio.play(1, music, false, 1.0f);             // and the stream comes back, this time once
    EXPECT_TRUE(audio.isPlaying(1));
    EXPECT_TRUE(eventually([&] { return !audio.isPlaying(1); }));

    audio.play(1, music, true, 1.0f);
    audio.stop(1);
    EXPECT_FALSE(audio.isPlaying(1));
    EXPECT_TRUE(playingChannels().empty());

    audio.play(2, shortMusic(0, true), true, 1.0f);
    EXPECT_FALSE(audio.isPlaying(2));
    EXPECT_TRUE(playingChannels().empty());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0], HasSubstr("\"damaged\" cannot be played"));
    Mix_SetPostMix(nullptr, nullptr);
}

TEST(MixerAudioDevice, WithoutSoundOutputItReportsAndPlaysNothing) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    std::vector<std::string> reports;
    {
        MixerAudioDevice audio(false, [&](const std::string& m) { reports.push_back(m); });
        EXPECT_FALSE(audio.isOpen());
        audio.play(1, tone("music", 1), true, 1.0f);
        audio.playOneShot(1, tone("coin", 1), 1.0f);
        audio.setVolume(1, 0.5f);
        audio.pause(1);
        audio.pauseAll();
        audio.resumeAll();
        audio.resume(1);
        EXPECT_FALSE(audio.isPlaying(1));
        audio.stop(1);
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0], HasSubstr("without sound"));
}

}  // namespace
