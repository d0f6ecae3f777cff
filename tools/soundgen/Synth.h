#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// Attack, decay and release in seconds; sustain is the level (0..1) held until the note ends.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.8f;
    float release = 0.05f;
};

struct Instrument {
    Wave wave = Wave::Square;
    Envelope envelope{};
    float volume = 0.3f;
    float duty = 0.5f;          // share of a square wave's cycle spent high
    float sweep = 0;            // semitones the pitch glides (negative: down) ...
    float sweepTime = 0;        // ... over this many seconds, then holds; 0: over the note's held length
    float vibratoDepth = 0;     // semitones either way
    float vibratoRate = 0;      // Hz
    float lowPass = 0;          // cut-off in Hz of a gentle filter that softens bright waves; 0: none
};

// Noise is pitched too: its pitch sets how often it picks a new value, low notes rumble, high ones hiss.
struct Note {
    float start = 0;      // beats
    float length = 1;     // beats held, before the release
    float pitch = 69;     // MIDI note number: 69 is A at 440 Hz, 60 middle C; fractions bend it
    int instrument = 0;   // index into Score::instruments
    float velocity = 1;
};

// A rendered sound: mono, samples in -1..1.
struct Rendered {
    std::string name{};
    int sampleRate = 44100;
    std::vector<float> samples{};
};

struct Score {
    float tempo = 60;     // beats per minute: at 60 a beat is a second
    float length = 0;     // beats; 0: until the last note has died away
    bool loop = false;    // what rings on past the end comes back in at the start, so the loop has no seam
    float gain = 1;
    std::vector<Instrument> instruments{};
    std::vector<Note> notes{};
};

// Mixes a score into a clip. Rendering is deterministic: the same seed gives the same noise, sample for sample.
class Synth {
public:
    static constexpr int sampleRate = 44100;

    explicit Synth(std::uint32_t seed = 1) : seed_(seed) {}

    // The mix goes through a soft clip, so overlapping notes saturate gently instead of exceeding full scale.
    // Notes naming no instrument, or whose pitch or times are not numbers, are left out; a score without a
    // positive tempo renders an empty clip.
    Rendered render(std::string name, const Score& score) const;

    static float frequency(float pitch);

private:
    std::uint32_t seed_;
};

}  // namespace soundgen
