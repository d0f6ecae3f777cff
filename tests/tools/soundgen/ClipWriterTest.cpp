#include "platform/audio/ClipFile.h"
#include "soundgen/ClipWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

std::vector<float> tone(int n) {
    std::vector<float> s(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) s[static_cast<std::size_t>(i)] = 0.5f * std::sin(2 * std::numbers::pi_v<float> * 440 * i / 44100.0f);
    return s;
}

double rms(const std::vector<std::int16_t>& s) {
    double sum = 0;
    for (const std::int16_t v : s) sum += (v / 32768.0) * (v / 32768.0);
    return std::sqrt(sum / static_cast<double>(s.size()));
}

}  // namespace

// Float to 16-bit as SDL converts for a 16-bit output, so a written effect sounds as the synthesised one did.
TEST(ClipWriter, QuantisesAsTheMixerDoes) {
    EXPECT_EQ(soundgen::toPcm16({0.0f, 0.5f, -0.5f, 1.0f, 2.0f, -1.0f, -3.0f, 0.99999f}),
              (std::vector<std::int16_t>{0, 16383, -16383, 32767, 32767, -32768, -32768, 32766}));
}

// The game reads back what the tool writes: WAV sample for sample, Ogg Vorbis at its exact length and level,
// whatever the length's relation to the encoder's blocks.
TEST(ClipWriter, FilesReadBackAtTheirLength) {
    for (const int n : {1, 4095, 4096, 44100, 100001}) {
        SCOPED_TRACE(n);
        const std::vector<float> s = tone(n);
        const std::vector<std::int16_t> pcm = soundgen::toPcm16(s);
        const engine::ClipFile::Result wav = engine::ClipFile::decode(soundgen::wavFile(pcm, 44100), "wav", "w");
        ASSERT_TRUE(wav.clip) << wav.error;
        EXPECT_EQ(wav.clip->samples(), pcm);

        const std::string ogg = soundgen::oggFile(s, 44100, 0.5f);
        ASSERT_FALSE(ogg.empty());
        const engine::ClipFile::Result back = engine::ClipFile::decode(ogg, "ogg", "o");
        ASSERT_TRUE(back.clip) << back.error;
        EXPECT_EQ(back.clip->sampleRate, 44100);
        ASSERT_EQ(back.clip->samples().size(), pcm.size());
        if (n >= 4096) {
            EXPECT_NEAR(rms(back.clip->samples()), rms(pcm), 0.01 * rms(pcm));
        }
    }
}
