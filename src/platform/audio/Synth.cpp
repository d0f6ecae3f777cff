/*
 * Renders a score of notes into one mono clip of float samples. render() turns beats into sample
 * positions, has renderVoice() produce each distinct note once, then adds the voices into a mix at
 * their start positions, scaled by velocity. Gain and a soft limiter come last, on the summed
 * signal. Noise is seeded from the synth's seed and the note's own key, so it does not depend on
 * the order of the notes.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

namespace engine {

namespace {

constexpr int tableSize = 2048;
// Pitch sweeps and vibrato move the frequency at this many samples a step: smooth to the ear, and it keeps
// exp2 out of the per-sample loop.
constexpr int controlStep = 32;

// One entry more than the table size, so that sine() can read the neighbour above the last index
// without wrapping. Built on the first call.
const std::array<float, tableSize + 1>& sineTable() {
    static const auto table = [] {
        std::array<float, tableSize + 1> t{};
        for (int i = 0; i <= tableSize; ++i) t[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / tableSize));
        return t;
    }();
    return table;
}

// The phase is in cycles and must be at least 0 and below 1. A phase of 0.25 gives x = 512, a
// quarter of the table, where the sine is 1; positions between entries are interpolated linearly.
float sine(double phase) {
    const double x = phase * tableSize;
    const int i = static_cast<int>(x);
    const float f = static_cast<float>(x - i);
    const auto& t = sineTable();
    return t[i] + (t[i + 1] - t[i]) * f;
}

// Rounds off the jump of a square or saw over a sample either side of it, so high notes do not alias into
// harsh tones that have nothing to do with the note.
float blep(double t, double dt) {
    // Just after the jump the correction climbs from -1 at t = 0 to 0 at t = dt. Added to a square
    // that has just gone to +1, it makes the wave pass through 0 at the jump.
    if (t < dt) {
        const double x = t / dt;
        return static_cast<float>(x + x - x * x - 1);
    }
    // Just before the jump it climbs from 0 to +1, lifting the -1 side of a square towards the
    // same 0.
    if (t > 1 - dt) {
        const double x = (t - 1) / dt;
        return static_cast<float>(x * x + x + x + 1);
    }
    return 0;
}

float envelopeLevel(const Envelope& e, float t, float held) {
    const auto whileHeld = [&](float u) {
        // A stage of zero length fails its test and is skipped, so nothing divides by zero. With
        // attack 0.1, decay 0.1 and sustain 0.5, u = 0.15 gives 1 - 0.5 * 0.05 / 0.1 = 0.75.
        if (u < e.attack) return u / e.attack;
        if (u < e.attack + e.decay) return 1 - (1 - e.sustain) * (u - e.attack) / e.decay;
        return e.sustain;
    };
    if (t < held) return whileHeld(t);
    if (e.release <= 0) return 0;
    // The release fades from the level reached when the note was let go, not from the sustain
    // level. A note released halfway through its attack fades from 0.5 and does not jump.
    return std::max(0.0f, whileHeld(held) * (1 - (t - held) / e.release));
}

// envelopeLevel and the voice length rely on times that are not negative.
Envelope sanitized(Envelope e) {
    e.attack = std::max(0.0f, e.attack);
    e.decay = std::max(0.0f, e.decay);
    e.release = std::max(0.0f, e.release);
    e.sustain = std::clamp(e.sustain, 0.0f, 1.0f);
    return e;
}

std::uint32_t mixBits(std::uint32_t h, std::uint32_t v) {
    h ^= v + 0x9e3779b9u + (h << 6) + (h >> 2);
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    // Zero is replaced because the xorshift in Noise would stay at zero for ever.
    return h == 0 ? 1 : h;
}

class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// One note of one instrument, from its first sample to the end of its release, before velocity.
std::vector<float> renderVoice(const Instrument& ins, float pitch, int heldSamples, std::uint32_t seed) {
    const Envelope env = sanitized(ins.envelope);
    const float sr = Synth::sampleRate;
    const float held = heldSamples / sr;
    // The release is added after the held part, so a note sounds longer than its written length.
    const int total = heldSamples + static_cast<int>(std::lround(env.release * sr));
    std::vector<float> out(static_cast<std::size_t>(total));

    const bool moving = ins.sweep != 0 || (ins.vibratoDepth != 0 && ins.vibratoRate > 0);
    // Without a sweep time of its own, the sweep lasts as long as the note is held.
    const float sweepTime = ins.sweepTime > 0 ? ins.sweepTime : held;
    const auto increment = [&](float t) {
        float p = pitch;
        // The sweep is in semitones and stays at its full amount once done. With sweep 12 over 0.2
        // seconds, the pitch is 6 higher at 0.1 seconds.
        if (ins.sweep != 0) p += ins.sweep * (sweepTime > 0 ? std::min(t / sweepTime, 1.0f) : 1.0f);
        if (ins.vibratoDepth != 0) p += ins.vibratoDepth * sine(std::fmod(t * ins.vibratoRate, 1.0f));
        // Cycles per sample, capped at half the sample rate. The cap also means that one
        // subtraction is enough to wrap the phase in the loop below.
        return std::min(static_cast<double>(Synth::frequency(p)) / Synth::sampleRate, 0.5);
    };
    const float duty = std::clamp(ins.duty, 0.01f, 0.99f);
    // Coefficient of a one-pole low-pass filter. With no cutoff it is 1, and the filter passes
    // each sample through unchanged.
    const float smoothing = ins.lowPass > 0 ? 1 - std::exp(-2 * std::numbers::pi_v<float> * ins.lowPass / sr) : 1;

    Noise noise(seed);
    float heldValue = noise.next();
    double noiseClock = 0;
    double phase = 0;
    double inc = increment(0);
    float filtered = 0;
    for (int i = 0; i < total; ++i) {
        const float t = i / sr;
        if (moving && i % controlStep == 0) inc = increment(t);
        float s = 0;
        switch (ins.wave) {
            case Wave::Sine: s = sine(phase); break;
            case Wave::Square: {
                s = phase < duty ? 1.0f : -1.0f;
                s += blep(phase, inc);
                // Distance in cycles since the falling edge, wrapped to stay positive: phase 0.1
                // with duty 0.25 gives -0.15, so 0.85.
                double falling = phase - duty;
                if (falling < 0) falling += 1;
                s -= blep(falling, inc);
                break;
            }
            case Wave::Saw: s = static_cast<float>(2 * phase - 1) - blep(phase, inc); break;
            // Runs from -1 at phase 0 up to 1 at 0.5 and back. It has no jump, so it needs no
            // blep.
            case Wave::Triangle: s = static_cast<float>(1 - 4 * std::abs(phase - 0.5)); break;
            case Wave::Noise:
                noiseClock += 2 * inc;   // a new value every half cycle
                if (noiseClock >= 1) {
                    noiseClock -= std::floor(noiseClock);
                    heldValue = noise.next();
                }
                s = heldValue;
                break;
        }
        phase += inc;
        if (phase >= 1) phase -= 1;
        filtered += smoothing * (s - filtered);
        out[static_cast<std::size_t>(i)] = filtered * envelopeLevel(env, t, held) * ins.volume;
    }
    return out;
}

// Linear up to the knee, then bends smoothly towards a ceiling just below full scale (in floats tanh reaches
// 1 exactly, so the ceiling itself must sit below it).
float softClip(float x) {
    constexpr float knee = 0.8f;
    constexpr float ceiling = 0.98f;
    const float a = std::abs(x);
    if (a <= knee) return x;
    // Continues from the knee with the same slope, so there is no corner. An input of 1 becomes
    // 0.8 + 0.18 * tanh(0.2 / 0.18), about 0.945; the sign is put back at the end.
    return std::copysign(knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee)), x);
}

}  // namespace

// Pitch 69 is 440 Hz and 12 steps make an octave, so 81 gives 880 Hz.
float Synth::frequency(float pitch) { return 440.0f * std::exp2((pitch - 69.0f) / 12.0f); }

AudioClip Synth::render(std::string name, const Score& score) const {
    AudioClip clip{std::move(name), sampleRate, {}};
    // Written as a negation so that a NaN tempo is caught too; the clip then has no samples.
    if (!(score.tempo > 0)) return clip;
    const double samplesPerBeat = 60.0 / score.tempo * sampleRate;
    const auto samplesOf = [&](float beats) { return static_cast<long>(std::lround(std::max(0.0f, beats) * samplesPerBeat)); };

    // A drum pattern or a bass line repeats the same notes over and over: each one is rendered once.
    std::map<std::tuple<int, float, long>, std::vector<float>> voices;
    // Pointing into the map is sound because std::map does not move its elements when others are
    // inserted.
    struct Placed { long start; const std::vector<float>* voice; float velocity; };
    std::vector<Placed> placed;
    long end = 0;
    for (const Note& note : score.notes) {
        if (note.instrument < 0 || note.instrument >= static_cast<int>(score.instruments.size())) continue;
        const long held = samplesOf(note.length);
        // Velocity is not part of the key: it is applied during mixing, so loud and soft copies of
        // a note share one voice.
        auto [it, fresh] = voices.try_emplace({note.instrument, note.pitch, held});
        if (fresh) {
            const std::uint32_t seed = mixBits(mixBits(mixBits(seed_, static_cast<std::uint32_t>(note.instrument)),
                                                       std::bit_cast<std::uint32_t>(note.pitch)),
                                               static_cast<std::uint32_t>(held));
            it->second = renderVoice(score.instruments[static_cast<std::size_t>(note.instrument)], note.pitch,
                                     static_cast<int>(held), seed);
        }
        const long start = samplesOf(note.start);
        placed.push_back({start, &it->second, note.velocity});
        end = std::max(end, start + static_cast<long>(it->second.size()));
    }

    // A positive score length overrides the end of the last voice; it can cut tails off or leave
    // silence after them.
    const long total = score.length > 0 ? samplesOf(score.length) : end;
    if (total == 0) return clip;
    std::vector<float> mix(static_cast<std::size_t>(total));
    for (const Placed& p : placed) {
        const auto& voice = *p.voice;
        const long n = static_cast<long>(voice.size());
        for (long i = 0; i < n; ++i) {
            long at = p.start + i;
            if (at >= total) {
                if (!score.loop) break;
                // In a loop the tail wraps round to the beginning, so the seam keeps its releases.
                // With a total of 1000, a 300-sample voice starting at 900 fills 900 to 999 and
                // then 0 to 199.
                at %= total;
            }
            mix[static_cast<std::size_t>(at)] += voice[static_cast<std::size_t>(i)] * p.velocity;
        }
    }
    for (float& s : mix) s = softClip(s * score.gain);
    clip.samples = std::move(mix);
    return clip;
}

}  // namespace engine
