/*
 * Checks ClipFile against WAV files put together in memory, so that the expected rate and samples
 * are known exactly. The helpers nest: le writes one number, chunk puts an id and a size before a
 * body, format and samples supply what a clip needs, and wav adds the RIFF header. Two tests pass
 * such bytes to decode; the last writes them to disk for open, where the order of steps matters
 * because samples are read late.
 */
#include "platform/audio/ClipFile.h"

#include "platform/engine/AssetFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::ClipFile;

// Lowest byte first, as RIFF stores numbers: le(1000, 4) gives E8 03 00 00. Bits above the asked
// width are dropped; a width over 4 would shift a 32-bit value too far.
std::string le(std::uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
    return out;
}

// The size counts the body alone, not the 8 bytes of id and size. No padding follows an odd-sized
// body, so the caller appends the zero byte, as the LIST case does.
std::string chunk(const std::string& id, const std::string& body) { return id + le(static_cast<std::uint32_t>(body.size()), 4) + body; }

std::string format(int tag, int channels, int rate, int bits) {
    // Byte rate and frame size follow from the other fields: 2 channels at 22050 Hz and 16 bits
    // give 88200 bytes a second and 4 bytes a frame.
    return chunk("fmt ", le(static_cast<std::uint32_t>(tag), 2) + le(static_cast<std::uint32_t>(channels), 2) +
                             le(static_cast<std::uint32_t>(rate), 4) + le(static_cast<std::uint32_t>(rate * channels * bits / 8), 4) +
                             le(static_cast<std::uint32_t>(channels * bits / 8), 2) + le(static_cast<std::uint32_t>(bits), 2));
}

std::string samples(const std::vector<std::int16_t>& s) {
    std::string out;
    for (const std::int16_t v : s) out += le(static_cast<std::uint16_t>(v), 2);
    return out;
}

std::string wav(const std::string& chunks) { return "RIFF" + le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks; }

}  // namespace

// What an editor may write: mono or stereo (mixed down), other rates, chunks of its own (odd-sized ones padded).
TEST(ClipFile, ReadsSixteenBitWav) {
    struct Case {
        const char* what;
        std::string bytes;
        int rate;
        std::vector<std::int16_t> expected;
    };
    // Each stereo pair becomes the mean of its two samples: 100 and 300 give 200. The pair of
    // -32768 adds up to -65536, which a 16-bit sum could not hold.
    const std::vector<Case> cases{
        {"mono", wav(format(1, 1, 44100, 16) + chunk("data", samples({0, 1000, -32768, 32767}))), 44100,
         {0, 1000, -32768, 32767}},
        {"stereo, mixed down", wav(format(1, 2, 22050, 16) + chunk("data", samples({100, 300, -32768, -32768, 7, -7}))),
         22050, {200, -32768, 0}},
        {"a note of the editor's first, odd-sized", wav(format(1, 1, 48000, 16) + chunk("LIST", "abc") + std::string(1, '\0') +
                                                        chunk("data", samples({5, -5}))),
         48000, {5, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ClipFile::Result r = ClipFile::decode(c.bytes, "wav", "sound");
        ASSERT_TRUE(r.clip) << r.error;
        EXPECT_EQ(r.clip->name, "sound");
        EXPECT_EQ(r.clip->sampleRate, c.rate);
        EXPECT_EQ(r.clip->samples(), c.expected);
    }
}

TEST(ClipFile, RefusesWhatItCannotPlaySayingWhy) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string kind;
        std::string error;
    };
    const std::string data = chunk("data", samples({1, 2}));
    // In the cut-short case the data chunk claims 1000 bytes and has 2. It is appended outside
    // wav(), so the RIFF size does not count it, yet the error must be about the cut and not about
    // missing samples.
    const std::vector<Case> cases{
        {"not RIFF", "hello, world", "wav", "not a WAV file"},
        {"8-bit", wav(format(1, 1, 44100, 8) + data), "wav", "only 16-bit PCM"},
        {"float", wav(format(3, 1, 44100, 32) + data), "wav", "only 16-bit PCM"},
        {"no channels", wav(format(1, 0, 44100, 16) + data), "wav", "no channels"},
        {"samples first", wav(data + format(1, 1, 44100, 16)), "wav", "before its format"},
        {"cut short", wav(format(1, 1, 44100, 16)) + "data" + le(1000, 4) + "ab", "wav", "cut short"},
        {"no samples", wav(format(1, 1, 44100, 16)), "wav", "no samples"},
        {"not Ogg", "OggS and then nothing of a stream", "ogg", "not an Ogg Vorbis file"},
        {"another kind", "ID3", "mp3", "not a .wav or .ogg file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ClipFile::Result r = ClipFile::decode(c.bytes, c.kind, "sound");
        EXPECT_FALSE(r.clip);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
    EXPECT_NE(ClipFile::read("/nonexistent/sound.wav", "sound").error, "");
    EXPECT_NE(ClipFile::read("/nonexistent/sound.flac", "sound").error.find("not a .wav or .ogg"), std::string::npos);
}

// As the game keeps them: a WAV file's header is checked at once and its samples read at their first need (a
// file gone by then is reported once and the clip is silent); an Ogg Vorbis file is kept to be streamed.
TEST(ClipFile, OpensWavForFirstNeedAndOggForStreaming) {
    const auto folder = std::filesystem::path(testing::TempDir()) / ("lanestrike-clipfile-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::vector<std::int16_t> pcm{0, 1000, -32768, 32767, 5};
    std::ofstream(folder / "tone.wav", std::ios::binary) << wav(format(1, 1, 22050, 16) + chunk("data", samples(pcm)));
    // The whole file is 54 bytes: 12 of RIFF header, 24 of format chunk, 8 of data header and 10
    // of samples. Cut at 50, it keeps three of the five samples.
    std::ofstream(folder / "cut.wav", std::ios::binary) << wav(format(1, 1, 22050, 16) + chunk("data", samples(pcm))).substr(0, 50);

    std::vector<std::string> heard;
    const auto report = [&heard](const std::string& why) { heard.push_back(why); };
    ClipFile::Result tone = ClipFile::open(folder / "tone.wav", "tone", report);
    ASSERT_TRUE(tone.clip) << tone.error;
    EXPECT_EQ(tone.clip->frames(), pcm.size());
    EXPECT_EQ(tone.clip->sampleRate, 22050);
    EXPECT_FALSE(tone.clip->isStreamed());
    EXPECT_EQ(tone.clip->samples(), pcm);

    ClipFile::Result gone = ClipFile::open(folder / "tone.wav", "gone", report);
    ASSERT_TRUE(gone.clip);
    // Removed after open has checked the header but before this clip has read its samples. The
    // clip counts as non-empty until that read fails, so empty() is asked on both sides of
    // samples().
    std::filesystem::remove(folder / "tone.wav");
    EXPECT_FALSE(gone.clip->empty());
    EXPECT_TRUE(gone.clip->samples().empty());
    EXPECT_TRUE(gone.clip->samples().empty());
    EXPECT_TRUE(gone.clip->empty());
    EXPECT_EQ(heard.size(), 1u);

    EXPECT_NE(ClipFile::open(folder / "cut.wav", "cut", report).error.find("cut short"), std::string::npos);
    EXPECT_NE(ClipFile::open(folder / "none.wav", "none", report).error, "");
    EXPECT_NE(ClipFile::open(folder / "none.ogg", "none", report).error, "");

    const ClipFile::Result music = ClipFile::open(engine::assetFolder("sound") / "music_menu.ogg", "music", report);
    ASSERT_TRUE(music.clip) << music.error;
    EXPECT_TRUE(music.clip->isStreamed());
    EXPECT_TRUE(music.clip->samples().empty());
    EXPECT_NEAR(music.clip->length(), 32 * 60.0f / 112, 0.003);
    std::filesystem::remove_all(folder);
}
