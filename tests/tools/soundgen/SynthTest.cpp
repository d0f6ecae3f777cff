#include "soundgen/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using soundgen::Instrument;
using soundgen::Note;
using soundgen::Score;
using soundgen::Synth;
using soundgen::Wave;

constexpr int rate = Synth::sampleRate;

int signChanges(const std::vector<float>& s, int from, int to) {
    int changes = 0;
    for (int i = from + 1; i < to; ++i) changes += (s[i - 1] < 0) != (s[i] < 0);
    return changes;
}

float peak(const std::vector<float>& s, int from, int to) {
    float p = 0;
    for (int i = from; i < to; ++i) p = std::max(p, std::abs(s[i]));
    return p;
}

Score oneNote(Instrument instrument, Note note = {}) {
    Score score;
    score.instruments = {instrument};
    score.notes = {note};
    return score;
}

// Every periodic wave sounds at the note's pitch (two sign changes per cycle), averages zero and stays within
// full scale, narrow pulses included.
TEST(Synth, WavesSoundAtTheNotesPitchAroundZero) {
    struct Case { Wave wave; float pitch; float hz; float duty; };
    for (const Case c : {Case{Wave::Sine, 69, 440, 0.5f}, Case{Wave::Square, 69, 440, 0.5f},
                         Case{Wave::Saw, 57, 220, 0.5f}, Case{Wave::Triangle, 81, 880, 0.5f},
                         Case{Wave::Square, 60.5f, 269.29f, 0.5f}, Case{Wave::Square, 57, 220, 0.25f}}) {
        SCOPED_TRACE(testing::Message() << "wave " << static_cast<int>(c.wave) << " pitch " << c.pitch);
        Instrument ins{.wave = c.wave, .duty = c.duty};
        ins.envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0};
        const auto clip = Synth().render("tone", oneNote(ins, {.start = 0, .length = 1.0f, .pitch = c.pitch}));
        ASSERT_EQ(clip.samples.size(), static_cast<std::size_t>(rate));
        EXPECT_NEAR(signChanges(clip.samples, 0, rate), 2 * c.hz, 3);
        double sum = 0;
        for (const float s : clip.samples) sum += s;
        EXPECT_NEAR(sum / rate, 0, 0.005);
        EXPECT_LE(peak(clip.samples, 0, rate), ins.volume * 1.01f);
    }
}

// Attack rises from silence, decay settles on the sustain level, release fades to silence after the note.
TEST(Synth, EnvelopeShapesTheNoteAndReleaseExtendsIt) {
    Instrument ins{.wave = Wave::Sine, .volume = 0.5f};
    ins.envelope = {.attack = 0.05f, .decay = 0.05f, .sustain = 0.5f, .release = 0.1f};
    Score score = oneNote(ins, {.start = 0, .length = 0.5f, .pitch = 69});
    score.tempo = 120;   // half a beat is a quarter of a second
    const auto s = Synth().render("note", score).samples;

    ASSERT_EQ(s.size(), static_cast<std::size_t>(rate * 0.35 + 0.5));
    const int ms = rate / 1000;
    EXPECT_EQ(s[0], 0.0f);
    EXPECT_LT(peak(s, 0, 10 * ms), 0.11f);                  // still rising
    EXPECT_NEAR(peak(s, 45 * ms, 55 * ms), 0.5f, 0.02f);    // full level at the end of the attack
    EXPECT_NEAR(peak(s, 150 * ms, 240 * ms), 0.25f, 0.01f); // sustain
    EXPECT_NEAR(peak(s, 295 * ms, 305 * ms), 0.125f, 0.02f);  // half way through the release
    EXPECT_LT(peak(s, 348 * ms, static_cast<int>(s.size())), 0.01f);
}

TEST(Synth, SweepGlidesThePitchAndThenHolds) {
    Instrument ins{.wave = Wave::Sine, .sweep = 12, .sweepTime = 0.5f};
    ins.envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0};
    const auto s = Synth().render("sweep", oneNote(ins, {.start = 0, .length = 1, .pitch = 57})).samples;
    const int tenth = rate / 10;
    EXPECT_NEAR(signChanges(s, 0, tenth), 2 * 220 * 1.07 / 10, 4);   // a little above 220 Hz on average
    EXPECT_NEAR(signChanges(s, 6 * tenth, 7 * tenth), 2 * 440 / 10, 2);
    EXPECT_NEAR(signChanges(s, 9 * tenth, 10 * tenth), 2 * 440 / 10, 2);
}

TEST(Synth, VibratoSwingsThePitchBothWays) {
    Instrument ins{.wave = Wave::Sine, .vibratoDepth = 1, .vibratoRate = 5};
    ins.envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0};
    const auto s = Synth().render("vibrato", oneNote(ins, {.start = 0, .length = 0.2f, .pitch = 81})).samples;
    const int ms = rate / 1000;
    const int high = signChanges(s, 25 * ms, 75 * ms);   // around the top of the swing
    const int low = signChanges(s, 125 * ms, 175 * ms);
    EXPECT_GT(high, 88 + 3);
    EXPECT_LT(low, 88 - 3);
}

// Notes are placed by beat, and a loop's tail comes back at its start instead of being cut.
TEST(Synth, NotesArePlacedByBeatAndLoopsWrapTheirTail) {
    Instrument ins{.wave = Wave::Sine};
    ins.envelope = {.attack = 0.01f, .decay = 0, .sustain = 1, .release = 0.2f};
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "loop" : "one-shot");
        Score score = oneNote(ins, {.start = 3.5f, .length = 0.5f, .pitch = 69});
        score.tempo = 120;
        score.length = 4;   // two seconds; the release runs 0.2 s past the end
        score.loop = loop;
        const auto s = Synth().render("loop", score).samples;
        ASSERT_EQ(s.size(), static_cast<std::size_t>(2 * rate));
        EXPECT_EQ(peak(s, rate / 4, rate * 7 / 4 - 1), 0.0f);   // nothing between the wrapped tail and beat 3.5
        EXPECT_GT(peak(s, rate * 7 / 4, rate * 7 / 4 + 500), 0.0f);
        if (loop) {
            EXPECT_GT(peak(s, 0, rate / 20), 0.1f);
            EXPECT_NEAR(s.back(), s.front(), 0.05f);   // the seam is one ordinary step of the wave
        } else {
            EXPECT_EQ(peak(s, 0, rate / 20), 0.0f);
        }
    }
}

// Quiet material passes untouched; a pile-up saturates below full scale instead of clipping.
TEST(Synth, SoftClipLeavesQuietMixesAloneAndKeepsLoudOnesInRange) {
    Instrument ins{.wave = Wave::Square, .volume = 0.6f};
    ins.envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0.01f};
    Score quiet = oneNote(ins, {.start = 0, .length = 0.5f, .pitch = 60});
    EXPECT_NEAR(peak(Synth().render("quiet", quiet).samples, 0, rate / 4), 0.6f, 0.05f);

    Score loud = quiet;
    for (int i = 0; i < 8; ++i) loud.notes.push_back({.start = 0, .length = 0.5f, .pitch = 60.0f + i});
    const auto s = Synth().render("loud", loud).samples;
    EXPECT_LT(peak(s, 0, static_cast<int>(s.size())), 1.0f);
    EXPECT_GT(peak(s, 0, static_cast<int>(s.size())), 0.9f);
}

TEST(Synth, NoiseIsDeterministicPerSeed) {
    Instrument ins{.wave = Wave::Noise};
    const Score score = oneNote(ins, {.start = 0, .length = 0.2f, .pitch = 100});
    const auto a = Synth(7).render("n", score).samples;
    EXPECT_EQ(a, Synth(7).render("n", score).samples);
    EXPECT_NE(a, Synth(8).render("n", score).samples);

    // Pitch sets how busy the noise is: low notes rumble, high ones hiss.
    const Score low = oneNote(ins, {.start = 0, .length = 0.2f, .pitch = 40});
    const int n = static_cast<int>(a.size());
    EXPECT_GT(signChanges(a, 0, n), 5 * signChanges(Synth(7).render("n", low).samples, 0, n));
}

TEST(Synth, UnusableNotesAndScoresRenderNothing) {
    Score score = oneNote(Instrument{}, {.start = 0, .length = 1, .pitch = 69, .instrument = 3});
    score.notes.push_back({.start = 0, .length = 1, .pitch = std::nanf("")});
    score.notes.push_back({.start = std::numeric_limits<float>::infinity(), .length = 1, .pitch = 69});
    EXPECT_TRUE(Synth().render("no instrument, no pitch, no time", score).samples.empty());

    score.notes = {{.start = 0, .length = 1, .pitch = 69}};
    score.tempo = 0;
    EXPECT_TRUE(Synth().render("no tempo", score).samples.empty());
}

}  // namespace
