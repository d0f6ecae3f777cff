#include "soundgen/Synth.h"

#include "platform/engine/Compat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <tuple>

namespace soundgen {

namespace {

constexpr int tableSize = 2048;
// Pitch sweeps and vibrato move the frequency at this many samples a step: smooth to the ear, and it keeps
// exp2 out of the per-sample loop.
constexpr int controlStep = 32;

const std::array<float, tableSize + 1>& sineTable() {
    static const auto table = [] {
        std::array<float, tableSize + 1> t{};
        for (int i = 0; i <= tableSize; ++i) {
            t[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(2 * std::numbers::pi * i / tableSize));
        }
        return t;
    }();
    return table;
}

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
    if (t < dt) {
        const double x = t / dt;
        return static_cast<float>(x + x - x * x - 1);
    }
    if (t > 1 - dt) {
        const double x = (t - 1) / dt;
        return static_cast<float>(x * x + x + x + 1);
    }
    return 0;
}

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

// The oscillators: each gives the wave at a phase in [0, 1), `inc` being the phase step per sample.
struct SineWave {
    float operator()(double phase, double) const { return sine(phase); }
};
// A narrow pulse is shifted to average zero like a square does (no offset to thump on and off), then scaled
// back into -1..1.
struct SquareWave {
    double duty;
    float offset = static_cast<float>(2 * duty - 1);
    float scale = 1 / (1 + std::abs(offset));
    float operator()(double phase, double inc) const {
        double falling = phase - duty;
        if (falling < 0) falling += 1;
        return ((phase < duty ? 1.0f : -1.0f) - offset + blep(phase, inc) - blep(falling, inc)) * scale;
    }
};
struct SawWave {
    float operator()(double phase, double inc) const {
        return static_cast<float>(2 * phase - 1) - blep(phase, inc);
    }
};
struct TriangleWave {
    float operator()(double phase, double) const { return static_cast<float>(1 - 4 * std::abs(phase - 0.5)); }
};
// Holds a random value for half a cycle, then picks the next.
struct NoiseWave {
    Noise noise;
    float value = noise.next();
    double clock = 0;
    float operator()(double, double inc) {
        clock += 2 * inc;
        if (clock >= 1) {
            clock -= std::floor(clock);
            value = noise.next();
        }
        return value;
    }
};

// Fills `out` with the wave; the pitch, when it moves, is worked out once per control step.
template <class Oscillator>
void oscillate(std::vector<float>& out, Oscillator wave, const std::function<double(float)>& increment,
               bool moving) {
    const long total = static_cast<long>(out.size());
    double phase = 0;
    double inc = increment(0);
    for (long block = 0; block < total; block += controlStep) {
        if (moving) inc = increment(static_cast<float>(block) / Synth::sampleRate);
        const long end = std::min(total, block + controlStep);
        for (long i = block; i < end; ++i) {
            out[static_cast<std::size_t>(i)] = wave(phase, inc);
            phase += inc;
            if (phase >= 1) phase -= 1;
        }
    }
}

// Multiplies out[begin, end) by a straight line from `from` to `to`.
void ramp(std::vector<float>& out, long begin, long end, float from, float to) {
    if (end <= begin) return;
    const float step = (to - from) / static_cast<float>(end - begin);
    float* const segment = out.data() + begin;
    const int n = static_cast<int>(end - begin);   // an int index lets the compiler vectorise the loop
    for (int i = 0; i < n; ++i) segment[i] *= from + step * static_cast<float>(i);
}

void shape(std::vector<float>& out, const Envelope& e, long held, float volume) {
    const auto samples = [](float seconds) { return std::lround(seconds * Synth::sampleRate); };
    const long attackEnd = samples(e.attack);
    const long decayEnd = attackEnd + samples(e.decay);
    const auto level = [&](long i) {
        if (i < attackEnd) return static_cast<float>(i) / static_cast<float>(attackEnd);
        if (i < decayEnd) {
            const float through = static_cast<float>(i - attackEnd) / static_cast<float>(decayEnd - attackEnd);
            return 1 - (1 - e.sustain) * through;
        }
        return e.sustain;
    };
    const long a = std::min(attackEnd, held);
    const long d = std::min(decayEnd, held);
    ramp(out, 0, a, 0, volume * level(a));
    ramp(out, a, d, volume * (a == attackEnd ? 1 : level(a)), volume * level(d));
    ramp(out, d, held, volume * e.sustain, volume * e.sustain);
    ramp(out, held, static_cast<long>(out.size()), volume * level(held), 0);
}

// One note of one instrument, from its first sample to the end of its release, before velocity.
std::vector<float> renderVoice(const Instrument& ins, float pitch, long heldSamples, std::uint32_t seed) {
    const Envelope env = sanitized(ins.envelope);
    constexpr float sr = Synth::sampleRate;
    std::vector<float> out(static_cast<std::size_t>(heldSamples + std::lround(env.release * sr)));

    const bool moving = ins.sweep != 0 || (ins.vibratoDepth != 0 && ins.vibratoRate > 0);
    const float sweepTime = ins.sweepTime > 0 ? ins.sweepTime : static_cast<float>(heldSamples) / sr;
    const auto increment = [&](float t) {
        float p = pitch;
        if (ins.sweep != 0) p += ins.sweep * (sweepTime > 0 ? std::min(t / sweepTime, 1.0f) : 1.0f);
        if (ins.vibratoDepth != 0) p += ins.vibratoDepth * sine(std::fmod(t * ins.vibratoRate, 1.0f));
        const double inc = static_cast<double>(Synth::frequency(p)) / Synth::sampleRate;
        return inc > 0 ? std::min(inc, 0.5) : 0.0;   // at most half the sample rate; a broken pitch is silent
    };
    switch (ins.wave) {
        case Wave::Sine: oscillate(out, SineWave{}, increment, moving); break;
        case Wave::Square:
            oscillate(out, SquareWave{std::clamp(ins.duty, 0.01f, 0.99f)}, increment, moving);
            break;
        case Wave::Saw: oscillate(out, SawWave{}, increment, moving); break;
        case Wave::Triangle: oscillate(out, TriangleWave{}, increment, moving); break;
        case Wave::Noise: oscillate(out, NoiseWave{Noise(seed)}, increment, moving); break;
    }
    if (ins.lowPass > 0) {
        const float keep = std::exp(-2 * std::numbers::pi_v<float> * ins.lowPass / sr);
        const float take = 1 - keep;
        float filtered = 0;
        // Written so that one multiply and one add carry over from sample to sample: the loop runs at the
        // speed of that chain.
        for (float& s : out) s = filtered = keep * filtered + take * s;
    }
    shape(out, env, heldSamples, ins.volume);
    return out;
}

// Linear up to the knee, then bends smoothly towards a ceiling just below full scale (in floats tanh reaches
// 1 exactly, so the ceiling itself must sit below it).
float softClip(float x) {
    constexpr float knee = 0.8f;
    constexpr float ceiling = 0.98f;
    const float a = std::abs(x);
    if (a <= knee) return x;
    return std::copysign(knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee)), x);
}

}  // namespace

float Synth::frequency(float pitch) { return 440.0f * std::exp2((pitch - 69.0f) / 12.0f); }

Rendered Synth::render(std::string name, const Score& score) const {
    Rendered clip{std::move(name), sampleRate, {}};
    if (!(score.tempo > 0)) return clip;
    const double samplesPerBeat = 60.0 / score.tempo * sampleRate;
    const auto samplesOf = [&](float beats) { return std::lround(std::max(0.0f, beats) * samplesPerBeat); };

    // A drum pattern or a bass line repeats the same notes over and over: each one is rendered once.
    std::map<std::tuple<int, float, long>, std::vector<float>> voices;
    struct Placed { long start; const std::vector<float>* voice; float velocity; };
    std::vector<Placed> placed;
    long end = 0;
    for (const Note& note : score.notes) {
        const bool known = note.instrument >= 0 && note.instrument < static_cast<int>(score.instruments.size());
        const bool finite = std::isfinite(note.pitch) && std::isfinite(note.start) && std::isfinite(note.length);
        if (!known || !finite) continue;
        const long held = samplesOf(note.length);
        auto [it, fresh] = voices.try_emplace({note.instrument, note.pitch, held});
        if (fresh) {
            std::uint32_t seed = mixBits(seed_, static_cast<std::uint32_t>(note.instrument));
            seed = mixBits(seed, engine::compat::bitCast<std::uint32_t>(note.pitch));
            seed = mixBits(seed, static_cast<std::uint32_t>(held));
            it->second = renderVoice(score.instruments[static_cast<std::size_t>(note.instrument)], note.pitch,
                                     held, seed);
        }
        const long start = samplesOf(note.start);
        placed.push_back({start, &it->second, note.velocity});
        end = std::max(end, start + static_cast<long>(it->second.size()));
    }

    const long total = score.length > 0 ? samplesOf(score.length) : end;
    if (total == 0) return clip;
    std::vector<float> mix(static_cast<std::size_t>(total));
    for (const Placed& p : placed) {
        const auto& voice = *p.voice;
        if (!score.loop && p.start >= total) continue;
        // In pieces: up to the end of the clip, then (in a loop) round again from its start.
        long from = 0;
        long at = p.start % total;
        while (from < static_cast<long>(voice.size())) {
            const long n = std::min(static_cast<long>(voice.size()) - from, total - at);
            for (long i = 0; i < n; ++i) {
                mix[static_cast<std::size_t>(at + i)] += voice[static_cast<std::size_t>(from + i)] * p.velocity;
            }
            if (!score.loop) break;
            from += n;
            at = 0;
        }
    }
    for (float& s : mix) s = softClip(s * score.gain);
    clip.samples = std::move(mix);
    return clip;
}

}  // namespace soundgen
