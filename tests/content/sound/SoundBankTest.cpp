#include "content/sound/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using content::SoundBank;

struct Intended {
    std::string name;
    float seconds;
};

// Every clip the game plays, with the length it was written to have.
std::vector<Intended> intendedClips() {
    std::vector<Intended> clips{{"music_menu", 32 * 60.0f / 112}, {"music_battle", 32 * 60.0f / 150},
                                {"click", 0.04f}, {"button", 0.14f}, {"coin", 0.37f}, {"skill2", 0.47f},
                                {"skill3", 2.2f}, {"skill4", 1.2f}, {"hit", 0.12f}};
    for (int h = 0; h < SoundBank::heroCount; ++h) {
        const std::string hero = "hero" + std::to_string(h);
        clips.push_back({hero + "_beginRound", 0.71f});
        clips.push_back({hero + "_die", 1.0f});
        clips.push_back({hero + "_unlock", 0.85f});
    }
    for (int p = 0; p < SoundBank::planetCount; ++p) {
        const std::string boss = "boss" + std::to_string(p);
        clips.push_back({boss + "_begin", 2.0f});
        clips.push_back({boss + "_dead", 1.5f});
    }
    clips.insert(clips.end(), {{"enemy_die", 0.33f}, {"ufo_shot", 0.2f}, {"gameOver", 2.05f}, {"tick", 0.025f},
                               {"rewarded", 0.76f}, {"unlock", 0.64f}, {"explore", 0.8f}, {"win", 2.55f}});
    return clips;
}

bool isMusic(const std::string& name) { return name.starts_with("music_"); }

class SoundBankTest : public testing::Test {
protected:
    static void SetUpTestSuite() { bank = new SoundBank(); }
    static void TearDownTestSuite() { delete bank; }
    static const SoundBank* bank;
};

const SoundBank* SoundBankTest::bank = nullptr;

TEST_F(SoundBankTest, HasEveryClipOnceAtItsIntendedLength) {
    std::set<std::string> expected;
    for (const Intended& i : intendedClips()) {
        SCOPED_TRACE(i.name);
        expected.insert(i.name);
        const engine::ClipHandle clip = bank->clip(i.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, i.name);
        EXPECT_EQ(clip->sampleRate, 44100);
        EXPECT_NEAR(clip->length(), i.seconds, 0.003);
    }
    const std::vector<std::string>& names = bank->names();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    EXPECT_EQ(names.size(), expected.size());
    EXPECT_EQ(bank->clip("no_such_sound"), nullptr);
}

// Loud enough to hear, never leaning on the soft clip, and (for effects) starting and ending at silence so
// that playing one does not click.
TEST_F(SoundBankTest, ClipsAreAudibleUnclippedAndClickFree) {
    for (const std::string& name : bank->names()) {
        SCOPED_TRACE(name);
        const std::vector<float>& s = bank->clip(name)->samples;
        ASSERT_FALSE(s.empty());
        double squares = 0;
        float peak = 0;
        std::size_t hot = 0;
        for (const float x : s) {
            squares += x * x;
            peak = std::max(peak, std::abs(x));
            hot += std::abs(x) > 0.8f;
        }
        EXPECT_GT(std::sqrt(squares / static_cast<double>(s.size())), 0.05);
        EXPECT_LT(peak, 0.9f);
        EXPECT_LT(hot, s.size() / 1000);
        if (!isMusic(name)) {
            EXPECT_LT(std::abs(s.front()), 0.01f);
            EXPECT_LT(std::abs(s.back()), 0.01f);
        }
    }
}

// Going round from the last sample to the first is a step like any other in the music.
TEST_F(SoundBankTest, MusicLoopsWithoutASeam) {
    for (const char* name : {"music_menu", "music_battle"}) {
        SCOPED_TRACE(name);
        const std::vector<float>& s = bank->clip(name)->samples;
        double steps = 0;
        for (std::size_t i = 1; i < s.size(); ++i) steps += (s[i] - s[i - 1]) * (s[i] - s[i - 1]);
        const double typicalStep = std::sqrt(steps / static_cast<double>(s.size() - 1));
        EXPECT_LT(std::abs(s.front() - s.back()), 4 * typicalStep);
    }
}

// Heroes and bosses each sound like themselves: no two clips of the bank are the same.
TEST_F(SoundBankTest, EveryClipIsItsOwn) {
    const std::vector<std::string>& names = bank->names();
    for (std::size_t a = 0; a < names.size(); ++a) {
        for (std::size_t b = a + 1; b < names.size(); ++b) {
            EXPECT_NE(bank->clip(names[a])->samples, bank->clip(names[b])->samples) << names[a] << " " << names[b];
        }
    }
}

// The clips are made on several threads at once; that must not change a single sample.
TEST_F(SoundBankTest, EveryBuildIsTheSame) {
    const SoundBank again;
    ASSERT_EQ(again.names(), bank->names());
    for (const std::string& name : bank->names()) {
        EXPECT_EQ(again.clip(name)->samples, bank->clip(name)->samples) << name;
    }
}

}  // namespace
