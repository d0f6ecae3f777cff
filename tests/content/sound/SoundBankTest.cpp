#include "content/sound/SoundBank.h"
#include "platform/audio/ClipStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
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
                               {"rewarded", 0.76f}, {"unlock", 0.64f}, {"explore", 0.8f}, {"win", 2.55f},
                               {"refused", 0.22f}});
    return clips;
}

bool isMusic(const std::string& name) { return name.starts_with("music_"); }

// Every sample of the clip, as it plays: a streamed one decoded through once.
std::vector<std::int16_t> pcm(const engine::AudioClip& clip) {
    if (!clip.isStreamed()) return clip.samples();
    engine::ClipStream stream(clip.ogg());
    std::vector<std::int16_t> out(clip.frames() + 1);
    out.resize(stream.read(out.data(), out.size(), false));
    return out;
}

std::vector<float> levels(const engine::AudioClip& clip) {
    const std::vector<std::int16_t> samples = pcm(clip);
    std::vector<float> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [](std::int16_t s) { return s / 32768.0f; });
    return out;
}

class SoundBankTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        heard = new std::vector<std::string>();
        bank = new SoundBank([](std::string_view message) { heard->emplace_back(message); });
    }
    static void TearDownTestSuite() {
        delete bank;
        delete heard;
    }
    static const SoundBank* bank;
    static std::vector<std::string>* heard;
};

const SoundBank* SoundBankTest::bank = nullptr;
std::vector<std::string>* SoundBankTest::heard = nullptr;

// Every clip is read from its own file (Ogg Vorbis for the music, WAV for the effects) and plays as long as
// it was written to.
TEST_F(SoundBankTest, HasEveryClipOnceAtItsIntendedLength) {
    EXPECT_EQ(*heard, std::vector<std::string>{});
    std::set<std::string> expected;
    for (const Intended& i : intendedClips()) {
        SCOPED_TRACE(i.name);
        expected.insert(i.name);
        EXPECT_TRUE(std::filesystem::is_regular_file(SoundBank::folder() / (i.name + (isMusic(i.name) ? ".ogg" : ".wav"))));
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
        const std::vector<float> s = levels(*bank->clip(name));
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
        const std::vector<float> s = levels(*bank->clip(name));
        double steps = 0;
        for (std::size_t i = 1; i < s.size(); ++i) steps += (s[i] - s[i - 1]) * (s[i] - s[i - 1]);
        const double typicalStep = std::sqrt(steps / static_cast<double>(s.size() - 1));
        EXPECT_LT(std::abs(s.front() - s.back()), 4 * typicalStep);
    }
}

// Heroes and bosses each sound like themselves: no two clips of the bank are the same.
TEST_F(SoundBankTest, EveryClipIsItsOwn) {
    const std::vector<std::string>& names = bank->names();
    std::vector<std::vector<std::int16_t>> played;
    for (const std::string& name : names) played.push_back(pcm(*bank->clip(name)));
    for (std::size_t a = 0; a < names.size(); ++a) {
        for (std::size_t b = a + 1; b < names.size(); ++b) EXPECT_NE(played[a], played[b]) << names[a] << " " << names[b];
    }
}

// A listed file that is missing, damaged or of another kind is reported by its file and stays silent; the
// other sounds are read as usual.
TEST(SoundBankFaults, UnreadableFilesAreReportedAndStaySilent) {
    const auto folder = std::filesystem::temp_directory_path() / "lanestrike-sound-tests" / "faults";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(SoundBank::folder() / "click.wav", folder / "click.wav");
    std::ofstream(folder / "noise.ogg", std::ios::binary) << "OggS but nothing after it";
    std::ofstream(folder / "short.wav", std::ios::binary) << "RIFF\x40\0\0\0WAVEfmt ";
    std::ofstream(folder / "notes.txt") << "la la";
    std::ofstream(folder / SoundBank::listName) << "# sounds\nclick.wav\n\ngone.wav\nnoise.ogg\nshort.wav\nnotes.txt\n"
                                                   "../click.wav\nclick.wav\n";
    std::vector<std::string> heard;
    const SoundBank bank(folder, [&heard](std::string_view message) { heard.emplace_back(message); });

    EXPECT_EQ(bank.names(), std::vector<std::string>{"click"});
    ASSERT_NE(bank.clip("click"), nullptr);
    EXPECT_EQ(bank.clip("gone"), nullptr);
    ASSERT_EQ(heard.size(), 6u) << testing::PrintToString(heard);
    for (const char* file : {"gone.wav", "noise.ogg", "short.wav", "notes.txt"}) {
        const std::string named = "cannot read " + (folder / file).string();
        EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [&](const std::string& m) { return m.find(named) != std::string::npos; }), 1)
            << file;
    }
    for (const std::string& message : heard) EXPECT_TRUE(message.starts_with("sound: ")) << message;

    // An effect's samples are read at its first play: a file gone by then is reported then, and stays silent.
    std::filesystem::remove(folder / "click.wav");
    EXPECT_TRUE(bank.clip("click")->samples().empty());
    ASSERT_EQ(heard.size(), 7u);
    EXPECT_NE(heard.back().find("cannot read " + (folder / "click.wav").string()), std::string::npos) << heard.back();

    std::vector<std::string> none;
    const SoundBank empty(folder / "nowhere", [&none](std::string_view message) { none.emplace_back(message); });
    EXPECT_TRUE(empty.names().empty());
    ASSERT_EQ(none.size(), 1u);
    EXPECT_NE(none[0].find((folder / "nowhere" / SoundBank::listName).string()), std::string::npos) << none[0];
}

}  // namespace
