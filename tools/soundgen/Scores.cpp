/*
 * Holds the music and sound effects as written scores: data for a synthesiser, with no audio
 * rendered here. Each builder fills a Tune, first adding instruments and keeping the indices it
 * gets back, then placing notes that refer to those indices, and returns the finished score. The
 * two music loops share a drum kit and set their own tempo, length, looping and gain, while the
 * effects keep the default tempo and so read as seconds. Hero and boss sounds come from common
 * builders fed by a table of voices, and scores() gathers everything under its name.
 */
#include "soundgen/Scores.h"

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

namespace soundgen {

namespace {

// A score being written: instruments first, then notes by beat. Effects use the default tempo, at which a
// beat is a second.
struct Tune {
    // Builders return this by value, so the Tune can be a local that ends with the function.
    Score score;

    explicit Tune(float tempo = 60) { score.tempo = tempo; }

    // The result is the instrument's position in the list, and notes store that number.
    // Instruments may therefore only be appended: removing or reordering them would make notes
    // already written play with another sound.
    int add(const Instrument& instrument) {
        score.instruments.push_back(instrument);
        return static_cast<int>(score.instruments.size()) - 1;
    }
    // Start and length are in beats, counted from the start of the score, while envelope times are
    // in seconds. At tempo 150 a beat is 0.4 s, so the same length gives a shorter note than in an
    // effect.
    void note(int instrument, float start, float length, float pitch, float velocity = 1) {
        score.notes.push_back({start, length, pitch, instrument, velocity});
    }
    // Every tone gets the full velocity, so a chord of three is louder than a single note with the
    // same instrument.
    void chord(int instrument, float start, float length, std::initializer_list<float> pitches,
               float velocity = 1) {
        for (const float pitch : pitches) note(instrument, start, length, pitch, velocity);
    }
};

// Struck sounds: full level at once, gone after `decay`; the note is held as long as the decay.
constexpr Envelope struck(float decay, float release = 0.02f) { return {0.001f, decay, 0, release}; }

// The drums both loops share.
struct Kit {
    // Indices into the Tune given to the constructor; the methods must be handed that same Tune.
    // Members are initialised in this declared order, which is also the order in which the drums
    // join the instrument list.
    int kick, snareBody, snareNoise, hat, crash;

    // The kick's pitch drops fast, within 0.07 s, which gives it its knock. The snare is split
    // into a pitched body and a longer noise tail, so each has its own decay and level.
    explicit Kit(Tune& t)
        : kick(t.add({.wave = Wave::Sine, .envelope = struck(0.22f, 0.01f), .volume = 0.55f, .sweep = -30,
                      .sweepTime = 0.07f})),
          snareBody(t.add({.wave = Wave::Triangle, .envelope = struck(0.09f, 0.01f), .volume = 0.22f, .sweep = -7,
                           .sweepTime = 0.05f})),
          snareNoise(t.add({.wave = Wave::Noise, .envelope = struck(0.16f), .volume = 0.2f, .lowPass = 7000})),
          hat(t.add({.wave = Wave::Noise, .envelope = struck(0.035f, 0.01f), .volume = 0.08f})),
          crash(t.add({.wave = Wave::Noise, .envelope = struck(1.4f, 0.1f), .volume = 0.09f, .lowPass = 9000})) {}

    // Lengths are in beats; the drums' own envelopes end them well before.
    void kickAt(Tune& t, float beat, float velocity = 1) const { t.note(kick, beat, 0.5f, 55, velocity); }
    // Both layers start on the same beat and share the velocity, so a soft stroke keeps the
    // balance between body and noise.
    void snareAt(Tune& t, float beat, float velocity = 1) const {
        t.note(snareBody, beat, 0.25f, 57, velocity);
        t.note(snareNoise, beat, 0.4f, 108, velocity);
    }
    void hatAt(Tune& t, float beat, float velocity = 1) const { t.note(hat, beat, 0.1f, 127, velocity); }
    // Held for four beats, because the crash takes 1.4 s to decay: at tempo 150 that is 1.6 s.
    void crashAt(Tune& t, float beat) const { t.note(crash, beat, 4, 120); }
};

// The music sits under the effects: they share one volume, so the balance is set here.
constexpr float musicGain = 0.7f;

// Pitches are absolute, in semitones, and the tones are not always stacked from the root. They are
// arranged so that neighbouring chords move little: from {60, 64, 67} to {60, 64, 69} only the top
// tone changes.
struct Chord {
    float bass;
    std::array<float, 3> tones;
};

// One melody note. The start counts beats from the beginning of the piece, not of its bar, so beat
// 17.5 lies in the fifth bar.
struct Line {
    float start, length, pitch;
};

// Eight bars of four beats. The accompaniment is generated bar by bar from the chord table, and
// the melody is laid over it from its own list, so a change of chord has to be checked against the
// melody by hand.
Score menuMusic() {
    constexpr float tempo = 112;
    // I vi IV V, then I vi ii V: the last bar leads back into the first.
    const std::array<Chord, 8> chords{{{36, {60, 64, 67}}, {45, {60, 64, 69}}, {41, {60, 65, 69}},
                                       {43, {59, 62, 67}}, {36, {60, 64, 67}}, {45, {60, 64, 69}},
                                       {38, {62, 65, 69}}, {43, {59, 62, 67}}}};
    // Each row is one bar, and the last note runs to beat 32, where the loop closes.
    const Line melody[] = {
        {0, 1, 76},  {1, 0.5f, 79},  {1.5f, 0.5f, 76}, {2, 1, 74},  {3, 1, 72},
        {4, 1.5f, 69}, {5.5f, 0.5f, 72}, {6, 1, 76}, {7, 1, 74},
        {8, 1, 72},  {9, 0.5f, 69},  {9.5f, 0.5f, 72}, {10, 1, 77}, {11, 1, 76},
        {12, 2, 74}, {14, 1, 71},    {15, 1, 67},
        {16, 1, 76}, {17, 0.5f, 79}, {17.5f, 0.5f, 81}, {18, 1, 79}, {19, 1, 76},
        {20, 1, 81}, {21, 0.5f, 79}, {21.5f, 0.5f, 76}, {22, 1, 72}, {23, 1, 76},
        {24, 1.5f, 77}, {25.5f, 0.5f, 76}, {26, 1, 74}, {27, 1, 69},
        {28, 1, 71}, {29, 1, 74},    {30, 2, 79},
    };

    Tune t(tempo);
    const int pad = t.add({.wave = Wave::Saw, .envelope = {0.08f, 0.4f, 0.7f, 0.5f}, .volume = 0.07f,
                           .lowPass = 1100});
    const int bass = t.add({.wave = Wave::Square, .envelope = {0.004f, 0.15f, 0.6f, 0.06f}, .volume = 0.2f,
                            .lowPass = 500});
    const int arp = t.add({.wave = Wave::Square, .envelope = {0.002f, 0.08f, 0.3f, 0.05f}, .volume = 0.045f,
                           .duty = 0.25f, .lowPass = 3000});
    const int lead = t.add({.wave = Wave::Square, .envelope = {0.01f, 0.1f, 0.7f, 0.12f}, .volume = 0.12f,
                            .duty = 0.375f, .vibratoDepth = 0.15f, .vibratoRate = 5.5f, .lowPass = 2800});
    const Kit kit(t);

    // The bar number picks the chord and, times four, gives the beat on which the bar starts.
    for (int bar = 0; bar < 8; ++bar) {
        const float b = 4.0f * bar;
        const Chord& c = chords[bar];
        t.chord(pad, b, 3.8f, {c.tones[0], c.tones[1], c.tones[2]});
        // The bass plays root, root, fifth, octave, fifth. In the first bar that is 36 at beats 0
        // and 1.5, 43 at 2, 48 at 3 and 43 at 3.5.
        t.note(bass, b, 0.85f, c.bass);
        t.note(bass, b + 1.5f, 0.4f, c.bass, 0.8f);
        t.note(bass, b + 2, 0.85f, c.bass + 7);
        t.note(bass, b + 3, 0.4f, c.bass + 12, 0.8f);
        t.note(bass, b + 3.5f, 0.4f, c.bass + 7, 0.7f);
        // Up and down through the chord in half beats, an octave above the pad: the first bar
        // gives 72, 76, 79, 76 twice. The off-beat notes are softer, and the hats follow the same
        // accents.
        constexpr int arpOrder[] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int i = 0; i < 8; ++i) {
            const bool onBeat = i % 2 == 0;
            t.note(arp, b + 0.5f * i, 0.4f, c.tones[arpOrder[i]] + 12, onBeat ? 1.0f : 0.7f);
            kit.hatAt(t, b + 0.5f * i, onBeat ? 1.0f : 0.55f);
        }
        kit.kickAt(t, b);
        kit.kickAt(t, b + 2);
        // An extra soft kick in the fourth and eighth bars marks the end of each half.
        if (bar % 4 == 3) kit.kickAt(t, b + 2.5f, 0.5f);
        kit.snareAt(t, b + 1);
        kit.snareAt(t, b + 3);
    }
    // A pick-up half a beat before the loop returns to its start.
    kit.snareAt(t, 31.5f, 0.6f);
    // Notes sound for nine tenths of their written length, so that repeated or neighbouring notes
    // stay apart.
    for (const Line& l : melody) t.note(lead, l.start, l.length * 0.9f, l.pitch);

    // Eight bars of four beats. The last notes stop at beat 31.9, so the length is stated rather
    // than read off them; a shorter one would make the beat stumble at each repeat.
    t.score.length = 32;
    t.score.loop = true;
    t.score.gain = musicGain;
    return t.score;
}

// Built like the menu music but denser: the bass moves in steady half beats, the kick falls on
// every beat and the arpeggio runs in quarter beats. At tempo 150 the 32 beats last 12.8 s.
Score battleMusic() {
    constexpr float tempo = 150;
    // i VI III VII, then i VI VII V: the major fifth pulls back into the first bar.
    const std::array<Chord, 8> chords{{{45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}},
                                       {43, {55, 59, 62}}, {45, {57, 60, 64}}, {41, {57, 60, 65}},
                                       {43, {55, 59, 62}}, {40, {56, 59, 64}}}};
    // One bar to a row, as in the menu tune, but the last note ends at beat 31.5 and leaves the
    // melody half a beat of rest before the repeat.
    const Line melody[] = {
        {0, 1, 69},  {1, 0.5f, 72},  {1.5f, 0.5f, 76}, {2, 1, 81}, {3, 0.5f, 79}, {3.5f, 0.5f, 76},
        {4, 1.5f, 77}, {5.5f, 0.5f, 76}, {6, 1, 72}, {7, 1, 69},
        {8, 1, 67},  {9, 0.5f, 72},  {9.5f, 0.5f, 76}, {10, 1.5f, 79}, {11.5f, 0.5f, 76},
        {12, 2, 74}, {14, 1, 71},    {15, 1, 74},
        {16, 1, 76}, {17, 0.5f, 81}, {17.5f, 0.5f, 83}, {18, 1, 84}, {19, 0.5f, 83}, {19.5f, 0.5f, 81},
        {20, 1.5f, 81}, {21.5f, 0.5f, 79}, {22, 1, 77}, {23, 1, 72},
        {24, 1, 74}, {25, 0.5f, 79}, {25.5f, 0.5f, 77}, {26, 1, 76}, {27, 1, 74},
        {28, 1, 71}, {29, 0.5f, 76}, {29.5f, 0.5f, 80}, {30, 1.5f, 83},
    };

    Tune t(tempo);
    const int bass = t.add({.wave = Wave::Saw, .envelope = {0.003f, 0.08f, 0.7f, 0.04f}, .volume = 0.2f,
                            .lowPass = 700});
    const int stab = t.add({.wave = Wave::Square, .envelope = {0.003f, 0.1f, 0.4f, 0.08f}, .volume = 0.06f,
                            .lowPass = 1800});
    const int arp = t.add({.wave = Wave::Square, .envelope = {0.001f, 0.05f, 0.2f, 0.03f}, .volume = 0.04f,
                           .duty = 0.125f, .lowPass = 4000});
    const int lead = t.add({.wave = Wave::Saw, .envelope = {0.01f, 0.1f, 0.75f, 0.08f}, .volume = 0.11f,
                            .vibratoDepth = 0.2f, .vibratoRate = 6, .lowPass = 3500});
    const Kit kit(t);

    for (int bar = 0; bar < 8; ++bar) {
        const float b = 4.0f * bar;
        const Chord& c = chords[bar];
        // Semitones above the chord's bass: root, octave and fifth. The first bar, on 45, runs 45,
        // 45, 57, 45, 45, 57, 52, 57.
        constexpr float bassSteps[] = {0, 0, 12, 0, 0, 12, 7, 12};
        for (int i = 0; i < 8; ++i) {
            t.note(bass, b + 0.5f * i, 0.42f, c.bass + bassSteps[i], i % 2 == 0 ? 1.0f : 0.75f);
        }
        // The chord stabs fall half a beat after each kick, so the two alternate instead of
        // covering each other.
        for (int beat = 0; beat < 4; ++beat) {
            t.chord(stab, b + beat + 0.5f, 0.3f, {c.tones[0], c.tones[1], c.tones[2]});
            kit.kickAt(t, b + beat);
        }
        // Four steps fill one beat, so the pattern starts again on every beat, where its accent
        // falls.
        constexpr int arpOrder[] = {0, 1, 2, 1};
        for (int i = 0; i < 16; ++i) {
            t.note(arp, b + 0.25f * i, 0.2f, c.tones[arpOrder[i % 4]] + 12, i % 4 == 0 ? 1.0f : 0.6f);
        }
        // Every second bar gets a kick on its last half beat, pushing into the next bar.
        if (bar % 2 == 1) kit.kickAt(t, b + 3.5f, 0.6f);
        kit.snareAt(t, b + 1);
        kit.snareAt(t, b + 3);
        // Every fourth bar the hats break into sixteenths on its last beat.
        const bool fill = bar % 4 == 3;
        // In a fill bar only the first six half beats are played here, up to beat 2.5. The four
        // quicker hats below take over at beat 3, with velocities rising from 0.5 to 0.95.
        for (int i = 0; i < (fill ? 6 : 8); ++i) kit.hatAt(t, b + 0.5f * i, i % 2 == 0 ? 1.0f : 0.6f);
        if (fill) {
            for (int i = 0; i < 4; ++i) kit.hatAt(t, b + 3 + 0.25f * i, 0.5f + 0.15f * i);
        }
    }
    // Quarter beats from 31 to 31.75, with velocities rising from 0.4 to 0.85. The first stroke
    // falls together with the last bar's regular snare.
    for (int i = 0; i < 4; ++i) kit.snareAt(t, 31 + 0.25f * i, 0.4f + 0.15f * i);   // a roll into the top
    // One crash opens each half of four bars.
    kit.crashAt(t, 0);
    kit.crashAt(t, 16);
    for (const Line& l : melody) t.note(lead, l.start, l.length * 0.9f, l.pitch);

    // The length counts bars, not note ends: the noise of the last roll stroke is written until
    // beat 32.15, yet the loop must still be 32 beats.
    t.score.length = 32;
    t.score.loop = true;
    t.score.gain = musicGain;
    return t.score;
}

// A single falling blip. The note is as long as the instrument's decay, so it is released only
// once it has faded.
Score click() {
    Tune t;
    const int blip = t.add({.wave = Wave::Square, .envelope = struck(0.03f, 0.01f), .volume = 0.3f, .sweep = -12,
                            .lowPass = 6000});
    t.note(blip, 0, 0.03f, 84);
    return t.score;
}

// Two notes five semitones apart, the second starting 0.01 s after the first ends, so they are
// heard as two steps.
Score shopButton() {
    Tune t;
    const int tone = t.add({.wave = Wave::Triangle, .envelope = {0.001f, 0.04f, 0.3f, 0.03f}, .volume = 0.4f});
    t.note(tone, 0, 0.04f, 88);
    t.note(tone, 0.05f, 0.06f, 93);
    return t.score;
}

// Two instruments of equal volume are needed for the shape: the first note holds its level and is
// cut short, while the second begins exactly where it ends and rings out over 0.25 s.
Score coin() {
    Tune t;
    const int first = t.add({.wave = Wave::Square, .envelope = {0.001f, 0.05f, 0.8f, 0.01f}, .volume = 0.2f});
    const int ring = t.add({.wave = Wave::Square, .envelope = {0.001f, 0.25f, 0, 0.05f}, .volume = 0.2f});
    t.note(first, 0, 0.07f, 83);
    t.note(ring, 0.07f, 0.25f, 88);
    return t.score;
}

// The instrument is added while the arguments are evaluated, so its index exists before the note
// is written.
Score tick() {
    Tune t;
    t.note(t.add({.wave = Wave::Sine, .envelope = struck(0.015f, 0.01f), .volume = 0.4f}), 0, 0.015f, 96);
    return t.score;
}

// Two low buzzes: the tap was heard, and it cannot be done.
Score refused() {
    Tune t;
    const int buzz = t.add({.wave = Wave::Square, .envelope = {0.002f, 0.03f, 0.5f, 0.03f}, .volume = 0.22f,
                            .duty = 0.3f, .lowPass = 2400});
    // The second buzz is four semitones lower and a little longer, which makes the pair sink.
    t.note(buzz, 0, 0.07f, 50);
    t.note(buzz, 0.1f, 0.09f, 46);
    return t.score;
}

// Noise gives the contact and a falling sine the weight. Both start at 0, and each is as long as
// its own decay.
Score hit() {
    Tune t;
    const int crack = t.add({.wave = Wave::Noise, .envelope = struck(0.08f), .volume = 0.3f});
    const int thump = t.add({.wave = Wave::Sine, .envelope = struck(0.1f), .volume = 0.45f, .sweep = -12});
    t.note(crack, 0, 0.08f, 92);
    t.note(thump, 0, 0.1f, 52);
    return t.score;
}

// The noise burst lasts twice as long as the pitched pop, so the sound ends in debris rather than
// in a tone.
Score enemyDie() {
    Tune t;
    const int pop = t.add({.wave = Wave::Square, .envelope = struck(0.15f), .volume = 0.22f, .sweep = -24});
    const int burst = t.add({.wave = Wave::Noise, .envelope = struck(0.3f, 0.03f), .volume = 0.22f, .sweep = -24});
    t.note(pop, 0, 0.15f, 76);
    t.note(burst, 0, 0.3f, 88);
    return t.score;
}

Score ufoShot() {
    Tune t;
    const int zap = t.add({.wave = Wave::Square, .envelope = {0.001f, 0.02f, 0.6f, 0.04f}, .volume = 0.26f,
                           .duty = 0.25f, .sweep = -30, .lowPass = 5000});
    const int edge = t.add({.wave = Wave::Saw, .envelope = {0.001f, 0.02f, 0.6f, 0.04f}, .volume = 0.08f,
                            .sweep = -30, .lowPass = 5000});
    t.note(zap, 0, 0.16f, 96);
    // An octave below the other layer would be 84; the extra 0.2 semitone detunes it, so the two
    // beat against each other instead of fusing. Both have the same sweep, which keeps the
    // interval as they fall.
    t.note(edge, 0, 0.16f, 84.2f);
    return t.score;
}

// A burst of ki bullets.
Score skill2() {
    Tune t;
    // The quick, shallow vibrato makes the held tone flutter, so one note can stand for a burst.
    // The noise and the low kick start with it and supply the attack.
    const int shot = t.add({.wave = Wave::Square, .envelope = {0.002f, 0.05f, 0.7f, 0.12f}, .volume = 0.22f,
                            .sweep = -24, .vibratoDepth = 0.5f, .vibratoRate = 25});
    const int rush = t.add({.wave = Wave::Noise, .envelope = struck(0.4f, 0.05f), .volume = 0.18f, .sweep = -36});
    const int kick = t.add({.wave = Wave::Sine, .envelope = struck(0.2f, 0.05f), .volume = 0.35f, .sweep = -12});
    t.note(shot, 0, 0.35f, 84);
    t.note(rush, 0, 0.4f, 104);
    t.note(kick, 0, 0.2f, 48);
    return t.score;
}

// The beam: a second of charge rising in pitch and level, then the blast.
Score skill3() {
    Tune t;
    // Attack and decay add up to one second, the length of the note, so the level is still
    // climbing until 0.9 s.
    const int charge = t.add({.wave = Wave::Saw, .envelope = {0.9f, 0.1f, 0.9f, 0.05f}, .volume = 0.2f,
                              .sweep = 31, .vibratoDepth = 0.3f, .vibratoRate = 9, .lowPass = 3000});
    const int glitter = t.add({.wave = Wave::Sine, .envelope = {0.8f, 0.1f, 0.6f, 0.05f}, .volume = 0.08f,
                               .sweep = 17, .vibratoDepth = 1, .vibratoRate = 12});
    const int roar = t.add({.wave = Wave::Noise, .envelope = {0.005f, 0.2f, 0.5f, 0.4f}, .volume = 0.22f,
                            .lowPass = 5000});
    const int hum = t.add({.wave = Wave::Square, .envelope = {0.005f, 0.2f, 0.7f, 0.4f}, .volume = 0.18f,
                           .vibratoDepth = 0.4f, .vibratoRate = 30, .lowPass = 2000});
    const int boom = t.add({.wave = Wave::Sine, .envelope = struck(0.4f, 0.05f), .volume = 0.35f, .sweep = -12,
                            .sweepTime = 0.3f});
    t.note(charge, 0, 1, 43);
    t.note(glitter, 0, 1, 79);
    // The three blast layers start at 1, just where the charge and glitter notes end. If the
    // charge is made longer or shorter, these starts must move with it.
    t.note(roar, 1, 0.8f, 96);
    t.note(hum, 1, 0.8f, 50);
    t.note(boom, 1, 0.4f, 40);
    return t.score;
}

// Everything starts together: the noise and the boom fall in pitch while the swell and the shimmer
// rise, so the sound opens out in both directions. The noise lasts longest and closes it.
Score skill4() {
    Tune t;
    const int blast = t.add({.wave = Wave::Noise, .envelope = {0.01f, 1, 0, 0.2f}, .volume = 0.35f, .sweep = -12,
                             .lowPass = 2500});
    const int swell = t.add({.wave = Wave::Saw, .envelope = {0.05f, 0.3f, 0.6f, 0.3f}, .volume = 0.2f, .sweep = 12,
                             .sweepTime = 0.6f, .vibratoDepth = 0.5f, .vibratoRate = 6, .lowPass = 1200});
    const int shimmer = t.add({.wave = Wave::Triangle, .envelope = {0.1f, 0.2f, 0.5f, 0.3f}, .volume = 0.07f,
                               .sweep = 12, .vibratoDepth = 0.7f, .vibratoRate = 14});
    const int boom = t.add({.wave = Wave::Sine, .envelope = struck(0.5f, 0.05f), .volume = 0.4f, .sweep = -12});
    t.note(blast, 0, 1, 64);
    t.note(swell, 0, 0.7f, 36);
    t.note(shimmer, 0, 0.7f, 84);
    t.note(boom, 0, 0.5f, 38);
    return t.score;
}

// Four steps down by semitones, 67 to 64, at even intervals of 0.35. The last note has its own
// instrument, because it is held longer and needs vibrato, and a bass two octaves below supports
// it.
Score gameOver() {
    Tune t;
    const int voice = t.add({.wave = Wave::Square, .envelope = {0.01f, 0.1f, 0.7f, 0.2f}, .volume = 0.16f,
                             .lowPass = 1500});
    const int last = t.add({.wave = Wave::Square, .envelope = {0.01f, 0.3f, 0.6f, 0.2f}, .volume = 0.16f,
                            .vibratoDepth = 0.3f, .vibratoRate = 5, .lowPass = 1500});
    const int low = t.add({.wave = Wave::Triangle, .envelope = {0.01f, 0.3f, 0.7f, 0.2f}, .volume = 0.3f});
    t.note(voice, 0, 0.3f, 67);
    t.note(voice, 0.35f, 0.3f, 66);
    t.note(voice, 0.7f, 0.3f, 65);
    t.note(last, 1.05f, 0.8f, 64);
    t.note(low, 1.05f, 0.8f, 40);
    return t.score;
}

// A quick climb through a major chord, 84, 88, 91, 96. The last bell is held, and the warm chord
// enters with it at 0.21 with the same length; the sparkles are placed over that held part.
Score rewarded() {
    Tune t;
    const int bell = t.add({.wave = Wave::Square, .envelope = {0.001f, 0.05f, 0.6f, 0.1f}, .volume = 0.16f,
                            .duty = 0.25f, .vibratoDepth = 0.15f, .vibratoRate = 7});
    const int sparkle = t.add({.wave = Wave::Triangle, .envelope = struck(0.05f, 0.1f), .volume = 0.15f});
    const int warm = t.add({.wave = Wave::Triangle, .envelope = {0.01f, 0.1f, 0.7f, 0.2f}, .volume = 0.12f});
    t.note(bell, 0, 0.06f, 84);
    t.note(bell, 0.07f, 0.06f, 88);
    t.note(bell, 0.14f, 0.06f, 91);
    t.note(bell, 0.21f, 0.35f, 96);
    t.note(sparkle, 0.3f, 0.05f, 103);
    t.note(sparkle, 0.4f, 0.05f, 108);
    t.chord(warm, 0.21f, 0.35f, {72, 76, 79});
    return t.score;
}

// Six steps climb a major chord through two octaves, one every 0.06. The held 84 starts at 0.36,
// which is 6 times 0.06, so it comes in as the seventh step without a break; a change of spacing
// must move it too.
Score unlock() {
    Tune t;
    const int step = t.add({.wave = Wave::Square, .envelope = {0.001f, 0.04f, 0.6f, 0.08f}, .volume = 0.17f});
    const float rise[] = {60, 64, 67, 72, 76, 79};
    for (int i = 0; i < 6; ++i) t.note(step, 0.06f * i, 0.05f, rise[i]);
    t.note(step, 0.36f, 0.2f, 84);
    return t.score;
}

// Wind and tone both swell and fade over exactly 0.7: 0.3 + 0.4 for one, 0.2 + 0.5 for the other.
// The ping comes at 0.5, while they are dying away.
Score explore() {
    Tune t;
    const int wind = t.add({.wave = Wave::Noise, .envelope = {0.3f, 0.4f, 0, 0.1f}, .volume = 0.2f, .sweep = 40,
                            .lowPass = 8000});
    const int rise = t.add({.wave = Wave::Sine, .envelope = {0.2f, 0.5f, 0, 0.1f}, .volume = 0.22f, .sweep = 24});
    const int ping = t.add({.wave = Wave::Triangle, .envelope = struck(0.1f, 0.15f), .volume = 0.2f});
    t.note(wind, 0, 0.7f, 70);
    t.note(rise, 0, 0.7f, 55);
    t.note(ping, 0.5f, 0.1f, 91);
    return t.score;
}

// A fanfare with two arrivals, at 0.45 and at 1.05, where harmony and kick join the horn. The
// final note uses a second horn that differs only in its vibrato, so short notes stay plain.
Score win() {
    Tune t;
    const int horn = t.add({.wave = Wave::Square, .envelope = {0.005f, 0.08f, 0.8f, 0.15f}, .volume = 0.15f,
                            .lowPass = 4000});
    const int hold = t.add({.wave = Wave::Square, .envelope = {0.005f, 0.08f, 0.8f, 0.15f}, .volume = 0.15f,
                            .vibratoDepth = 0.2f, .vibratoRate = 6, .lowPass = 4000});
    const int harmony = t.add({.wave = Wave::Triangle, .envelope = {0.01f, 0.1f, 0.7f, 0.15f}, .volume = 0.1f});
    const int bass = t.add({.wave = Wave::Triangle, .envelope = {0.005f, 0.1f, 0.8f, 0.15f}, .volume = 0.22f});
    const Kit kit(t);
    t.note(horn, 0, 0.13f, 67);
    t.note(horn, 0.15f, 0.13f, 72);
    t.note(horn, 0.3f, 0.13f, 76);
    t.note(horn, 0.45f, 0.4f, 79);
    t.note(horn, 0.9f, 0.13f, 76);
    t.note(hold, 1.05f, 0.8f, 79);
    t.chord(harmony, 0.45f, 0.4f, {60, 64, 67});
    t.chord(harmony, 1.05f, 0.8f, {60, 64, 72});
    t.note(bass, 0, 0.4f, 48);
    t.note(bass, 1.05f, 0.8f, 36);
    kit.kickAt(t, 0.45f, 0.5f);
    kit.kickAt(t, 1.05f, 0.5f);
    // Written directly instead of through crashAt, which has no velocity and would hold for four
    // beats, here four seconds.
    t.note(kit.crash, 1.05f, 1.4f, 120, 0.5f);
    return t.score;
}

// What sets each hero's sounds apart: its key, its timbre and its mood.
struct HeroVoice {
    // The pitch from which the hero's tunes are counted.
    float root;
    Wave wave;
    float duty;
    // Picks the third used in the rising figures, and with it a darker or brighter chord.
    bool minor;
};

// The position is the hero's number, so the first row's entry 0 goes to "hero0". Each root is
// different. If heroCount grew without a new entry here, the code would still compile and the
// missing voice would be filled with zeros.
constexpr std::array<HeroVoice, heroCount> heroVoices{{
    {60, Wave::Square, 0.5f, false},   {62, Wave::Saw, 0.5f, false},     {57, Wave::Square, 0.25f, true},
    {64, Wave::Triangle, 0.5f, false}, {59, Wave::Saw, 0.5f, true},      {55, Wave::Square, 0.375f, false},
    {65, Wave::Triangle, 0.5f, true},  {61, Wave::Square, 0.5f, true},   {58, Wave::Saw, 0.5f, false},
    {63, Wave::Square, 0.25f, false},
}};

// Three semitones above the root for minor, four for major: root 57 in minor gives 60, root 60 in
// major gives 64.
float third(const HeroVoice& v) { return v.root + (v.minor ? 3.0f : 4.0f); }

// Climbs root, third, fifth and octave in the hero's key: 60, 64, 67, 72 for the first hero. The
// noise swells for 0.2 under the climb, so it peaks just before the held top note at 0.24.
Score heroBeginRound(const HeroVoice& v) {
    Tune t;
    const int step = t.add({.wave = v.wave, .envelope = {0.005f, 0.05f, 0.8f, 0.05f}, .volume = 0.26f,
                            .duty = v.duty, .lowPass = 4000});
    const int held = t.add({.wave = v.wave, .envelope = {0.005f, 0.1f, 0.7f, 0.12f}, .volume = 0.26f,
                            .duty = v.duty, .vibratoDepth = 0.25f, .vibratoRate = 7, .lowPass = 4000});
    const int whoosh = t.add({.wave = Wave::Noise, .envelope = {0.2f, 0.1f, 0, 0.02f}, .volume = 0.1f,
                              .sweep = 24});
    t.note(step, 0, 0.07f, v.root);
    t.note(step, 0.08f, 0.07f, third(v));
    t.note(step, 0.16f, 0.07f, v.root + 7);
    t.note(held, 0.24f, 0.35f, v.root + 12);
    t.note(whoosh, 0, 0.3f, 84);
    return t.score;
}

// The hero's own voice falls from an octave above its root. The thud and dust have fixed pitches,
// so every hero lands with the same impact.
Score heroDie(const HeroVoice& v) {
    Tune t;
    const int fall = t.add({.wave = v.wave, .envelope = {0.005f, 0.2f, 0.7f, 0.2f}, .volume = 0.28f,
                            .duty = v.duty, .sweep = -24, .vibratoDepth = 0.4f, .vibratoRate = 7,
                            .lowPass = 3000});
    const int thud = t.add({.wave = Wave::Sine, .envelope = struck(0.2f), .volume = 0.45f, .sweep = -12,
                            .sweepTime = 0.15f});
    const int dust = t.add({.wave = Wave::Noise, .envelope = struck(0.25f), .volume = 0.15f});
    t.note(fall, 0, 0.8f, v.root + 12);
    t.note(thud, 0, 0.2f, 45);
    t.note(dust, 0, 0.25f, 60);
    return t.score;
}

Score heroUnlock(const HeroVoice& v) {
    Tune t;
    const int step = t.add({.wave = v.wave, .envelope = {0.002f, 0.04f, 0.7f, 0.08f}, .volume = 0.2f,
                            .duty = v.duty, .lowPass = 5000});
    const int bright = t.add({.wave = v.wave, .envelope = {0.005f, 0.1f, 0.6f, 0.2f}, .volume = 0.14f,
                              .duty = v.duty, .vibratoDepth = 0.15f, .vibratoRate = 6, .lowPass = 5000});
    const int sparkle = t.add({.wave = Wave::Triangle, .envelope = struck(0.05f, 0.1f), .volume = 0.14f});
    // The chord climbs past the octave to the upper third. For root 57 in minor that is 57, 60,
    // 64, 69, 72.
    const float rise[] = {v.root, third(v), v.root + 7, v.root + 12, third(v) + 12};
    for (int i = 0; i < 5; ++i) t.note(step, 0.07f * i, 0.06f, rise[i]);
    // The chord enters at 0.35, five steps of 0.07, as the next step of the climb. Its tones lie
    // an octave above the basic triad: 69, 72, 76 for root 57 in minor.
    t.chord(bright, 0.35f, 0.3f, {v.root + 12, third(v) + 12, v.root + 19});
    // The sparkles go two octaves up, to the fifth above that, and back.
    for (int i = 0; i < 3; ++i) t.note(sparkle, 0.35f + 0.1f * i, 0.05f, v.root + (i % 2 == 0 ? 24 : 31));
    return t.score;
}

// Each planet's boss has its own warning pitch, speed and timbre.
struct BossVoice {
    // The lowest pitch of the siren's swing, not its centre.
    float siren;
    // Speed of the swing, used as the vibrato rate of both siren layers.
    float rate;
    Wave wave;
    // Base pitch of the explosions when the boss dies.
    float boom;
};

// Indexed by planet number. Siren and boom pitches both go down from each planet to the next, so
// later bosses sound heavier; the speeds follow no such order.
constexpr std::array<BossVoice, planetCount> bossVoices{{
    {67, 1.0f, Wave::Square, 48}, {64, 1.25f, Wave::Saw, 46}, {62, 1.5f, Wave::Square, 44},
    {60, 1.1f, Wave::Saw, 43},    {58, 1.75f, Wave::Square, 41}, {55, 0.9f, Wave::Saw, 39},
}};

// The warning siren: the pitch swings up and down a fifth, smoothly, so there is no seam between swings.
Score bossBegin(const BossVoice& v) {
    Tune t;
    // Full sustain keeps the level steady, so only the pitch moves during the siren.
    const Envelope env{0.05f, 0.1f, 1, 0.2f};
    const int siren = t.add({.wave = v.wave, .envelope = env, .volume = 0.2f, .vibratoDepth = 3.5f,
                             .vibratoRate = v.rate, .lowPass = 2500});
    const int under = t.add({.wave = v.wave, .envelope = env, .volume = 0.1f, .vibratoDepth = 3.5f,
                             .vibratoRate = v.rate, .lowPass = 1200});
    // The vibrato swings 3.5 to either side, so the note is placed 3.5 above the wanted lowest
    // pitch: for 67 it is written at 70.5 and moves between 67 and 74.
    t.note(siren, 0, 1.8f, v.siren + 3.5f);
    // Twelve semitones below the main siren. Depth and rate are the same for both, so the octave
    // holds throughout the swing.
    t.note(under, 0, 1.8f, v.siren - 8.5f);
    return t.score;
}

// Three blasts and the rumble they leave.
Score bossDead(const BossVoice& v) {
    Tune t;
    const int boom = t.add({.wave = Wave::Sine, .envelope = struck(0.5f, 0.05f), .volume = 0.38f, .sweep = -24,
                            .sweepTime = 0.4f});
    const int rumble = t.add({.wave = Wave::Noise, .envelope = struck(1.4f, 0.1f), .volume = 0.32f, .sweep = -12,
                              .lowPass = 1500});
    const int crackle = t.add({.wave = Wave::Noise, .envelope = struck(0.25f), .volume = 0.15f});
    // The rumble lasts 1.4, beyond the last blast, which ends at 0.55 + 0.5 = 1.05.
    t.note(rumble, 0, 1.4f, v.boom + 4);
    const float blasts[] = {0, 0.3f, 0.55f};
    const float strength[] = {1, 0.7f, 0.85f};
    // Each blast is a semitone lower than the one before, 48, 47, 46 for the first planet. The
    // second is the weakest, so the third comes as a fresh blow.
    for (int i = 0; i < 3; ++i) {
        t.note(boom, blasts[i], 0.5f, v.boom - i, strength[i]);
        t.note(crackle, blasts[i], 0.25f, 100, strength[i]);
    }
    return t.score;
}

}  // namespace

// Builds every score at once and returns them in a fixed order. The names are the keys by which
// the sounds are told apart, so each must stay unique.
std::vector<NamedScore> scores() {
    // The music first: the longest pieces of work start before the short ones.
    std::vector<NamedScore> jobs{{"music_menu", menuMusic()}, {"music_battle", battleMusic()}, {"click", click()},
                                 {"button", shopButton()},    {"coin", coin()},               {"skill2", skill2()},
                                 {"skill3", skill3()},        {"skill4", skill4()},           {"hit", hit()},
                                 {"refused", refused()}};
    // Numbers in names count from 0, as the table does: the third hero gets "hero2_die".
    for (int h = 0; h < heroCount; ++h) {
        const HeroVoice& v = heroVoices[h];
        const std::string hero = "hero" + std::to_string(h);
        jobs.push_back({hero + "_beginRound", heroBeginRound(v)});
        jobs.push_back({hero + "_die", heroDie(v)});
        jobs.push_back({hero + "_unlock", heroUnlock(v)});
    }
    for (int p = 0; p < planetCount; ++p) {
        const BossVoice& v = bossVoices[p];
        const std::string boss = "boss" + std::to_string(p);
        jobs.push_back({boss + "_begin", bossBegin(v)});
        jobs.push_back({boss + "_dead", bossDead(v)});
    }
    // Each std::pair deduces its text as a plain character pointer, so names of different lengths
    // still give one type, which the braced list needs. The list's elements are constant, so each
    // score is copied into the result.
    for (auto& [name, score] : {std::pair{"enemy_die", enemyDie()}, std::pair{"ufo_shot", ufoShot()},
                                std::pair{"gameOver", gameOver()}, std::pair{"tick", tick()},
                                std::pair{"rewarded", rewarded()}, std::pair{"unlock", unlock()},
                                std::pair{"explore", explore()}, std::pair{"win", win()}}) {
        jobs.push_back({name, score});
    }
    return jobs;
}

}  // namespace soundgen
