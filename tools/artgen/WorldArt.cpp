/*
 * Draws every planet's pictures, and the stage list's path pieces, as vector drawings and appends
 * each as a named, sized sprite. WorldArt::addTo walks the planets, looks up a Theme and, for
 * anything with a time of day, a Daylight, then passes one Svg through the drawing helpers. The
 * helpers paint over what is already there, so their call order is the stacking order from far to
 * near. Repeating tiles join up because ridges hold whole numbers of waves and scattered things go
 * through wrapped. Dice seeds come from planet and stage numbers, which fixes the scatter for each
 * picture.
 */
#include "artgen/WorldArt.h"

#include "artgen/Svg.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace artgen {
namespace {

// These values are not planet numbers: kThemes puts Lava at index 2 and Ice at 3, the reverse of
// the order here. Use the planet number to index tables and the land to choose what is drawn. The
// value also feeds the dice seed in skyBodies, so reordering the list rearranges stars and clouds.
enum class Land { Meadow, Dunes, Ice, Lava, Crystal, Storm };
// A kind may look different from land to land: prop turns Tree into a snowy fir on Ice and adds a
// molten crack to Spire on Lava.
enum class Prop { Tree, Bush, Rock, Crystal, Spire, Cactus, Mushroom, Vent, Beacon };

// One planet's look. Colours are stored as they appear in full daylight; the landscape helpers
// darken them through shade, while globes, props and stage buttons use them as they are.
struct Theme {
    Land land;
    Rgb skyTop, skyBottom;
    Rgb far, near;           // mountain layers
    Rgb ground, lane;        // the battle floor and its worn lanes
    Rgb accent;              // flowers, crystals, lava, lightning
    Rgb globe, globeSea;     // the planet seen from space
    // The position in this array becomes the number at the end of the sprite name, so for the
    // meadow planet prop/0 is a tree and prop/2 a rock. Swapping entries swaps the pictures behind
    // those names.
    std::array<Prop, WorldArt::kProps> props;
};

constexpr Rgb c(std::uint32_t v) { return Rgb::hex(v); }

// The index is the planet number used in sprite names and by accent and ground. Moving a row
// therefore renumbers that planet and also changes its seeds for the vista and the ground tile.
const std::array<Theme, WorldArt::kPlanets> kThemes = {{
    {Land::Meadow, c(0x3aa8ff), c(0xc4ecff), c(0x6fae8a), c(0x3f9a4e), c(0x5cc45a), c(0xc9b27a), c(0xffde59),
     c(0x4fc25a), c(0x2f7fe0), {Prop::Tree, Prop::Bush, Prop::Rock}},
    {Land::Dunes, c(0xff9d4f), c(0xffe6b0), c(0xd9895a), c(0xe8a04a), c(0xf0c27a), c(0xd9a066), c(0xff5a3d),
     c(0xf0a050), c(0xc0602a), {Prop::Cactus, Prop::Rock, Prop::Spire}},
    {Land::Lava, c(0x2a0c1c), c(0xc8442a), c(0x5a2430), c(0x3a1c24), c(0x4a3032), c(0x6a4038), c(0xff8a1a),
     c(0x5a2a2a), c(0xff6a1a), {Prop::Spire, Prop::Vent, Prop::Rock}},
    {Land::Ice, c(0x5ac8ff), c(0xe6f8ff), c(0xa9cde8), c(0x7fb6e0), c(0xe4f4ff), c(0xb8d8ee), c(0x5ad1ff),
     c(0xdff4ff), c(0x5aa8e0), {Prop::Crystal, Prop::Tree, Prop::Rock}},
    {Land::Crystal, c(0x2a1a6e), c(0xd08aff), c(0x7a4fc0), c(0x5a3a9a), c(0x6a4ab0), c(0x8a6ad0), c(0x5affe6),
     c(0x9a5ae0), c(0xff6bd6), {Prop::Crystal, Prop::Mushroom, Prop::Rock}},
    {Land::Storm, c(0x0e2244), c(0x3f8aa8), c(0x2a4a6a), c(0x1f3b52), c(0x3a5a68), c(0x56767e), c(0x9ff0ff),
     c(0x2fa0a0), c(0x1f3f8a), {Prop::Beacon, Prop::Rock, Prop::Spire}},
}};

// The time of day of each stage: how the sky and the land are tinted, and what hangs in the sky.
struct Daylight {
    // Colours blended into the theme's own sky at the top and at the horizon, so one row serves
    // all planets without making their skies alike.
    Rgb top, bottom;
    // Share of the blend taken from top and bottom. At 0 the theme's sky stays as it is, which is
    // why the first row can hold plain white; at 0.8 only a fifth of the planet's own colour is
    // left.
    float topMix, bottomMix;
    float dark;      // how much the land is shaded
    // Values of 2 and above count as night: skyBodies then draws stars and makes the clouds
    // fainter. The value 2 alone brings the aurora on ice and crystal worlds.
    int sky;         // 0 sun, 1 low sun, 2 moon and stars, 3 red moon
};

// The index is the stage number. Row 0 has no tint and no shading, so the separate mountain and
// ground tiles use it as neutral daylight.
const std::array<Daylight, WorldArt::kStages> kDaylight = {{
    {c(0xffffff), c(0xffffff), 0, 0, 0, 0},
    {c(0xaad8ff), c(0xffffff), 0.2f, 0.1f, 0, 0},
    {c(0xffc46a), c(0xffd89a), 0.2f, 0.35f, 0.05f, 1},
    {c(0x3a2a6a), c(0xff7a3a), 0.45f, 0.6f, 0.15f, 1},
    {c(0x1c1a4a), c(0xc05a8a), 0.6f, 0.5f, 0.3f, 2},
    {c(0x080a22), c(0x2a3a6a), 0.8f, 0.6f, 0.42f, 2},
    {c(0x0a1430), c(0x1f5a6a), 0.75f, 0.55f, 0.4f, 2},
    {c(0x240810), c(0xb02a2a), 0.7f, 0.55f, 0.3f, 3},
}};

constexpr float kW = 1778;  // a tile is 17.78 world units wide at 100 drawing units a world unit
// Tiles are drawn a little past their edges: a rasteriser that rounds the picture's size up then finds the
// continuation of the tile in its last column instead of a transparent seam.
constexpr float kBleed = 36;
// Measured downwards from the top of the 1000 unit backdrop. The floor below it is 650 units high,
// the same as the separate ground tile, so lanes and specks are laid out at the same scale in
// both.
constexpr float kHorizon = 350;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// A small deterministic dice so that every run draws the same stars and stones.
class Dice {
public:
    // Unsigned arithmetic wraps at 32 bits, which is defined behaviour and part of the sequence.
    // The multiplication spreads neighbouring seeds such as 11 and 12 far apart before the first
    // draw.
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    float next() {
        // The upper 24 bits of the state are kept because the low bits of such a generator repeat
        // in short cycles. A float holds 24 bits exactly, so dividing by 2 to the 24th gives a
        // value from 0 up to but not including 1.
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }
    float range(float a, float b) { return a + (b - a) * next(); }

private:
    std::uint32_t state_;
};

// Draws fn at x, and again one tile away when the thing crosses an edge, so that tiles wrap.
template <typename Fn>
void wrapped(float x, float reach, Fn fn) {
    // The bleed widens both tests, because a thing can lie wholly inside the tile and still be
    // needed in the strip past the far edge. A star at x = 30 with radius 4 starts at 26, which is
    // below 36, so it is drawn again at 1808, inside the strip from 1778 to 1814. The reach must
    // cover the thing's full half width, or its copy is left out and it ends abruptly at the seam.
    fn(x);
    if (x - reach < kBleed) fn(x + kW);
    if (x + reach > kW - kBleed) fn(x - kW);
}

using Waves = std::initializer_list<std::array<float, 3>>;  // whole waves per tile, weight, phase

// The crest of a ridge whose height repeats every tile width: whole numbers of waves fit in the tile.
float crest(float base, float amp, Waves waves, bool sharp, float x) {
    // Height is summed upwards and then subtracted, since y grows downwards. The result stays
    // within amp times the sum of the weights on either side of base: for the far mountains that
    // is 60 × 1.6 = 96 units.
    float h = 0;
    for (const auto& [k, weight, phase] : waves) {
        // A whole k makes the sine complete its cycles over kW, so x = 0 and x = 1778 give the
        // same height. The sharp form 1 - 2|w| also runs from -1 to 1, but its tops are points
        // where the sine crosses zero, giving two peaks per wave.
        const float w = std::sin(kTau * k * x / kW + phase);
        h += weight * (sharp ? 1 - 2 * std::fabs(w) : w);
    }
    return base - amp * h;
}

// Crest samples fall on the same positions at both edges, with two more past each edge for the bleed;
// there are enough of them for the finest wave of the ridge.
int steps(Waves waves) {
    // Eight samples per wave, with 24 as the least. For the far mountains the finest wave is 11,
    // so n is 88 and samples lie about 20 units apart; two extra samples then reach about 40
    // units, past the bleed of 36. Above 12 waves the two extra samples would no longer span the
    // bleed.
    float finest = 1;
    for (const auto& wave : waves) finest = std::max(finest, wave[0]);
    return std::max(24, static_cast<int>(8 * finest));
}

// The ridge closed down to bottom for filling, or open along its crest for an outline that leaves the
// tile's edges clean.
Path ridge(float base, float amp, Waves waves, float bottom, bool sharp, bool closed = true) {
    const int n = steps(waves);
    const auto at = [n](int i) { return kW * static_cast<float>(i) / static_cast<float>(n); };
    Path p;
    // The closed form starts at the bottom left, climbs to the crest, follows it and drops at the
    // far right. The open form has no such start, so its first crest point has to be the move.
    // bottom has no effect on the open form.
    if (closed) p.M(at(-2), bottom);
    for (int i = -2; i <= n + 2; ++i) {
        const float y = crest(base, amp, waves, sharp, at(i));
        (closed || i > -2) ? p.L(at(i), y) : p.M(at(i), y);
    }
    if (closed) p.L(at(n + 2), bottom).Z();
    return p;
}

// Snow on the parts of a ridge that rise above the snow line, its lower edge zigzagging.
Path snowCap(float base, float amp, Waves waves, bool sharp, float snowLine) {
    const int n = steps(waves);
    const auto at = [n](int i) { return kW * static_cast<float>(i) / static_cast<float>(n); };
    Path p;
    // The upper edge runs left to right along the same crest and samples as the ridge below it, so
    // the snow follows the rock exactly.
    for (int i = -2; i <= n + 2; ++i) {
        const float y = crest(base, amp, waves, sharp, at(i));
        i == -2 ? p.M(at(i), y) : p.L(at(i), y);
    }
    // The lower edge runs back right to left. Where the crest is below the snow line, max returns
    // the crest itself, so both edges coincide and no snow shows. With a snow line of 200, a crest
    // at 150 gets snow down to 208 or 194, while a crest at 230 gets none.
    for (int i = n + 2; i >= -2; --i) {
        // Adding 2 keeps the operand from going negative at i = -2. The zigzag matches across the
        // seam because n is even for whole wave counts, so samples 0 and n get the same offset.
        const float wobble = (i + 2) % 2 ? 8.0f : -6.0f;
        p.L(at(i), std::max(crest(base, amp, waves, sharp, at(i)), snowLine + wobble));
    }
    return p.Z();
}

// A filled ridge with an ink line along its crest only.
void hill(Svg& s, float base, float amp, Waves waves, float bottom, bool sharp, Rgb colour) {
    // Fill and ink are separate paths because inking the closed shape would also draw its sides
    // and bottom, leaving a vertical line at every tile seam.
    s.path(ridge(base, amp, waves, bottom, sharp), fill(colour));
    s.path(ridge(base, amp, waves, bottom, sharp, false), line(kInk, 3));
}

// Pulls a colour towards a dark blue rather than black. Applied to each land colour one by one, so
// the sky, the lava and the lightning can stay bright at night.
Rgb shade(Rgb colour, const Daylight& d) { return colour.mix(Rgb::hex(0x101030), d.dark); }

// Reaches at most 1.6 × size to either side of x, through the ellipse. skyBodies passes 1.7 × size
// to wrapped for this reason; widen both together.
void cloud(Svg& s, float x, float y, float size, Rgb colour, float opacity) {
    const Style st = fill(colour, opacity);
    s.ellipse(x, y, size * 1.6f, size * 0.55f, st);
    s.circle(x - size * 0.6f, y - size * 0.25f, size * 0.5f, st);
    s.circle(x + size * 0.2f, y - size * 0.45f, size * 0.65f, st);
}

// Paints everything between the sky gradient and the mountains. Stars come first, then the sun or
// moon, so clouds and lightning pass in front of them. Only stars, clouds and the aurora cross the
// tile edges; the rest is placed far enough inside to need no copy.
void skyBodies(Svg& s, const Theme& t, const Daylight& d, int stage) {
    // Each land and stage pair gets a seed of its own, as no step of 7 within the six lands makes
    // up a step of 31. Stars and clouds share this dice, so changing the number of draws per star
    // also moves the clouds of the night stages.
    Dice dice(static_cast<std::uint32_t>(stage * 31 + static_cast<int>(t.land) * 7 + 3));
    if (d.sky >= 2) {
        for (int i = 0; i < 70; ++i) {
            // Values are drawn before the call to wrapped and captured by the lambda. Drawing them
            // inside it would give the two copies of an edge star different looks and break the
            // seam.
            const float x = dice.range(0, kW), y = dice.range(10, kHorizon - 60), r = dice.range(1.5f, 4);
            const float shine = dice.range(0.4f, 0.9f);
            wrapped(x, r, [&](float px) { s.circle(px, y, r, fill(kWhite, shine)); });
        }
    }
    // The light moves right with each stage, from 260 at stage 0 to 1450 at stage 7. The widest
    // halo, 150 units, appears only while the light is low and stays within the tile.
    const float bx = 260 + static_cast<float>(stage) * 170;
    switch (d.sky) {
        case 0:
            s.circle(bx, 110, 90, fill(s.radial({{0, c(0xfff8d0), 0.8f}, {100, c(0xfff8d0), 0}})));
            s.circle(bx, 110, 42, fill(c(0xfff6c0)));
            break;
        case 1:
            s.circle(bx, 250, 150, fill(s.radial({{0, c(0xffd080), 0.8f}, {100, c(0xff9040), 0}})));
            s.circle(bx, 250, 60, fill(c(0xffe0a0)));
            break;
        case 2:
            s.circle(bx, 110, 60, fill(s.radial({{0, c(0xdde8ff), 0.6f}, {100, c(0xdde8ff), 0}})));
            s.circle(bx, 110, 34, fill(c(0xeef2ff)));
            // Cuts the moon to a crescent by covering its upper right with a smaller disc in the
            // sky's colour. The mix is the same as the top of the gradient in backdrop, with the
            // operands swapped and the share inverted; the two have to stay in step, or the disc
            // becomes visible.
            s.circle(bx + 12, 102, 30, fill(d.top.mix(t.skyTop, 1 - d.topMix)));
            break;
        default:
            s.circle(bx, 120, 110, fill(s.radial({{0, c(0xff5a3a), 0.7f}, {100, c(0xff2a1a), 0}})));
            s.circle(bx, 120, 52, fill(s.radial({{0, c(0xffa080)}, {100, c(0xd02a1a)}}, 40, 40, 60)));
            break;
    }
    // Restricted to the sun stages, so the dune world has a second, smaller sun by day and a
    // single moon at night.
    if (t.land == Land::Dunes && d.sky < 2) s.circle(bx + 220, 80, 22, fill(c(0xfff0d0)));
    if (t.land == Land::Crystal) {
        // A ringed giant hangs over the crystal world.
        const float x = kW - 380 - static_cast<float>(stage) * 60;
        s.circle(x, 130, 70, fill(s.linear({{0, c(0xffb0f0)}, {100, c(0x8a4ad0)}}, 0, 0, 100, 100)));
        s.ellipse(x, 130, 130, 22, line(c(0xffe0ff), 8, 0.8f));
    }
    if ((t.land == Land::Ice || t.land == Land::Crystal) && d.sky == 2) {
        // Each curtain is a closed ridge whose fill is transparent at top and bottom and strongest
        // halfway, so it has no hard edge. Using ridge also lets the curtains continue across the
        // seam.
        for (int band = 0; band < 2; ++band) {
            const float y = 90 + static_cast<float>(band) * 50;
            s.path(ridge(y, 30, {{{2, 1, 0.5f + static_cast<float>(band)}}, {3, 0.5f, 1}}, y + 70, false),
                   fill(s.linear({{0, band ? t.accent : c(0x6aff9a), 0}, {50, band ? t.accent : c(0x6aff9a), 0.35f},
                                  {100, t.accent, 0}})));
        }
    }
    for (int i = 0; i < (t.land == Land::Storm ? 7 : 4); ++i) {
        const float x = dice.range(0, kW), y = dice.range(60, kHorizon - 80), size = dice.range(40, 80);
        const Rgb colour = t.land == Land::Storm ? c(0x4a5a70) : t.land == Land::Lava ? c(0x3a2a2e) : kWhite;
        wrapped(x, size * 1.7f, [&](float px) { cloud(s, px, y, size, shade(colour, d), d.sky >= 2 ? 0.35f : 0.8f); });
    }
    if (t.land == Land::Storm) {
        const float x = 500 + static_cast<float>(stage) * 120;
        s.path(Path().M(x, 60).L(x - 30, 160).L(x + 6, 160).L(x - 24, 280), line(t.accent, 6, 0.9f));
    }
}

// Draws back to front: far range, snow, the land's own landmarks, then the near hills, which hide
// the landmarks' feet. All heights hang on horizon, so the same code serves the backdrop at 350
// and the separate 300 unit tile at 300. The highest solid peaks reach 220 above the horizon and
// the volcano's glow 260, which fits both.
void mountains(Svg& s, const Theme& t, const Daylight& d, float horizon) {
    const bool sharp = t.land == Land::Ice || t.land == Land::Lava || t.land == Land::Crystal;
    const Waves far = {{3, 1, 0.3f}, {5, 0.45f, 1.7f}, {11, 0.15f, 0.2f}};
    // The fill goes 2 units below the horizon so that the floor, which starts exactly there,
    // leaves no gap under it.
    hill(s, horizon - 120, 60, far, horizon + 2, sharp, shade(t.far, d));
    if (t.land == Land::Ice || t.land == Land::Storm)
        s.path(snowCap(horizon - 120, 60, far, sharp, horizon - 150), fill(shade(c(0xffffff), d), 0.95f));
    if (t.land == Land::Lava) {
        for (const float x : {300.0f, 1200.0f}) {
            s.path(Path().M(x - 170, horizon).L(x - 40, horizon - 190).L(x + 40, horizon - 190).L(x + 170, horizon).Z(),
                   inked(shade(t.near, d), 3));
            s.circle(x, horizon - 200, 60, fill(s.radial({{0, t.accent, 0.8f}, {100, t.accent, 0}})));
            s.path(Path()
                       .M(x - 40, horizon - 190)
                       .Q(x - 30, horizon - 150, x - 60, horizon - 110)
                       .Q(x - 30, horizon - 140, x - 16, horizon - 150)
                       .Q(x + 10, horizon - 110, x + 30, horizon - 90)
                       .Q(x + 22, horizon - 150, x + 40, horizon - 190)
                       .Z(),
                   fill(t.accent));
            s.ellipse(x, horizon - 190, 40, 8, inked(t.accent.lighter(0.5f), 2));
        }
    }
    if (t.land == Land::Crystal) {
        for (const float x : {200.0f, 700.0f, 1300.0f}) {
            s.path(Path().poly({x - 40, horizon, x, horizon - 220, x + 40, horizon}),
                   inked(shade(t.accent.mix(t.far, 0.5f), d), 3));
            // A pale overlay on the right half turns the flat triangle into two facets.
            s.path(Path().poly({x, horizon, x, horizon - 220, x + 40, horizon}), fill(kWhite, 0.25f));
        }
    }
    hill(s, horizon - 50, 40, {{2, 1, 1.1f}, {7, 0.3f, 0.6f}}, horizon + 2, false, shade(t.near, d));
}

// Small things scattered over the floor, larger towards the front.
void speck(Svg& s, const Theme& t, const Daylight& d, Rgb g, float x, float y, float r, float pick) {
    // Positions and sizes are multiples of r, so one shape serves near and far. The widest shape
    // is the lava crack: 3r to each side plus half of its 0.9r stroke, 3.45r in all. battleFloor
    // passes 3.5r to wrapped, so anything wider needs that number raised too.
    switch (t.land) {
        case Land::Meadow:
            if (pick < 0.35f) {
                s.circle(x, y, r * 0.55f, fill(shade(t.accent, d)));
                s.circle(x, y, r * 0.2f, fill(kWhite));
            } else {
                s.path(Path()
                           .M(x - r, y)
                           .Q(x - r, y - r, x - r * 1.4f, y - r * 1.8f)
                           .Q(x - r * 0.2f, y - r, x, y - r * 2.2f)
                           .Q(x + r * 0.3f, y - r, x + r * 1.4f, y - r * 1.6f)
                           .Q(x + r, y - r * 0.8f, x + r, y)
                           .Z(),
                       fill(g.darker(0.22f)));
            }
            break;
        case Land::Dunes:
            s.path(Path().M(x - r * 3, y).Q(x, y - r * 1.2f, x + r * 3, y), line(g.darker(0.18f), r * 0.35f));
            if (pick < 0.3f) s.ellipse(x + r * 2, y + r * 0.6f, r * 0.6f, r * 0.3f, fill(g.darker(0.35f)));
            break;
        case Land::Ice:
            if (pick < 0.4f) {
                s.path(Path()
                           .M(x - r * 2, y)
                           .L(x - r * 0.5f, y - r * 0.3f)
                           .L(x + r * 0.4f, y + r * 0.4f)
                           .L(x + r * 2.2f, y),
                       line(kWhite, r * 0.25f, 0.8f));
            } else {
                s.ellipse(x, y, r * 1.4f, r * 0.5f, fill(kWhite, 0.7f));
            }
            break;
        case Land::Lava:
            if (pick < 0.35f) {
                const Path crack =
                    Path().M(x - r * 3, y).L(x - r, y - r * 0.5f).L(x + r, y + r * 0.3f).L(x + r * 3, y - r * 0.2f);
                // The crack is stroked twice, first wide and faint as a glow and then narrow and
                // bright, so the order matters.
                s.path(crack, line(t.accent, r * 0.9f, 0.35f));
                s.path(crack, line(t.accent.lighter(0.4f), r * 0.35f));
            } else {
                s.ellipse(x, y, r, r * 0.5f, fill(g.darker(0.4f)));
            }
            break;
        case Land::Crystal:
            if (pick < 0.35f) {
                s.path(Path().poly({x - r * 0.6f, y, x, y - r * 2.2f, x + r * 0.6f, y}),
                       inked(shade(t.accent, d), r * 0.2f));
            } else {
                s.circle(x, y, r * 0.3f, fill(t.accent, 0.6f));
            }
            break;
        case Land::Storm:
            if (pick < 0.4f) {
                s.ellipse(x, y, r * 2.4f, r * 0.5f, fill(c(0x8ad8e8), 0.35f));
            } else {
                s.ellipse(x, y, r, r * 0.5f, fill(g.darker(0.3f)));
            }
            break;
    }
}

// The battle floor from the horizon (top) down, with the three lanes worn into it.
void battleFloor(Svg& s, const Theme& t, const Daylight& d, float top, float bottom, int seed) {
    // The floor colour is shaded once here and handed to the specks, which derive their darker
    // tones from it and so stay in keeping with the time of day.
    const Rgb g = shade(t.ground, d);
    const Rgb haze = shade(t.skyBottom, d);
    s.rect(-kBleed, top, kW + 2 * kBleed, bottom - top + kBleed, 0,
           fill(s.linear({{0, g.mix(haze, 0.35f)}, {25, g}, {100, g.darker(0.18f)}})));
    // Feet of the three lanes: 0.8 world units below the lane heights 1.5, -0.3 and -2.1.
    for (int lane = 0; lane < 3; ++lane) {
        // With top at 350 the lanes lie at 430, 610 and 790. At 100 units a world unit, and with
        // the middle of the ten unit backdrop at height 0, the first is 5 - 4.3 = 0.7, which is
        // 1.5 less 0.8. The step of 180 is the 1.8 between lanes.
        const float y = top + 80 + static_cast<float>(lane) * 180;
        // Nearer lanes are wider: half widths of 18.2, 22.1 and 26 units.
        const float depth = 0.7f + 0.15f * static_cast<float>(lane);
        const Waves bend = {{2, 1, static_cast<float>(lane) * 1.3f}, {5, 0.3f, 0.4f}};
        // Both the lane and the dark lip below it are closed ridges with the same waves, so the
        // lip's upper edge follows the lane's lower edge exactly.
        s.path(ridge(y - 26 * depth, 5, bend, y + 26 * depth, false), fill(shade(t.lane, d), 0.5f));
        s.path(ridge(y + 26 * depth, 5, bend, y + 34 * depth, false), fill(g.darker(0.3f), 0.45f));
    }
    Dice dice(static_cast<std::uint32_t>(seed));
    for (int i = 0; i < 70; ++i) {
        const float x = dice.range(0, kW), y = dice.range(top + 20, bottom - 10);
        // The factor grows from about 0.5 at the horizon to about 1.5 at the bottom; halfway down
        // it is 1, giving radii of 5 to 10.
        const float r = dice.range(5, 10) * (0.5f + (y - top) / (bottom - top));
        const float pick = dice.next();
        wrapped(x, r * 3.5f, [&](float px) { speck(s, t, d, g, px, y, r, pick); });
    }
}

// Sky, bodies, mountains, floor: each covers the lower edge of the one before. The sky continues
// 10 units below the horizon, so nothing transparent shows where the floor begins. The floor's
// seed depends on the stage alone, so all planets share the speck positions of a stage.
void backdrop(Svg& s, const Theme& t, int stage) {
    const Daylight& d = kDaylight[static_cast<std::size_t>(stage)];
    s.rect(-kBleed, -kBleed, kW + 2 * kBleed, kHorizon + 10 + kBleed, 0,
           fill(s.linear({{0, t.skyTop.mix(d.top, d.topMix)}, {100, t.skyBottom.mix(d.bottom, d.bottomMix)}})));
    skyBodies(s, t, d, stage);
    mountains(s, t, d, kHorizon);
    battleFloor(s, t, d, kHorizon, 1000, stage + 11);
}

// Geometry of a globe of radius r at the origin: a band between two heights, closed along the rim.
Path band(float r, float y1, float y2) {
    // Half the globe's width at each height, by Pythagoras: for r = 150 and y = -82.5 it is about
    // 125. The clamp matters at the poles, where rounding could make the difference slightly
    // negative and the root not a number.
    const float x1 = std::sqrt(std::max(0.0f, r * r - y1 * y1));
    const float x2 = std::sqrt(std::max(0.0f, r * r - y2 * y2));
    Path p;
    // Right along the first height, down the right rim, back along the second height and up the
    // left rim. The control points pull both edges towards each other, so the band is thinner in
    // the middle.
    p.M(-x1, y1)
        .Q(0, y1 + (y2 - y1) * 0.3f, x1, y1)
        .A(r, r, 0, false, true, x2, y2)
        .Q(0, y2 + (y1 - y2) * 0.3f, -x2, y2)
        .A(r, r, 0, false, true, -x1, y1)
        .Z();
    return p;
}

void ring(Svg& s, const Theme& t, float r, bool front);

// A globe of radius r at the origin. A horizon (a globe far larger than the picture) skips the soft glow
// and the shading layer: the rasteriser's time goes with the area shapes cover.
void globe(Svg& s, const Theme& t, float r, bool horizon = false) {
    // The far half of the ring has to precede the disc, which hides its middle; the near half
    // comes last, over the final outline.
    ring(s, t, r, false);
    if (horizon) {
        s.circle(0, 0, r * 1.03f, line(t.globe.lighter(0.4f), r * 0.05f, 0.35f));
    } else {
        s.circle(0, 0, r * 1.18f, fill(s.radial({{80, t.globe.lighter(0.4f), 0.6f}, {100, t.globe, 0}})));
    }
    s.circle(0, 0, r,
             inked(s.radial({{0, t.globe.lighter(0.3f)}, {100, t.globe.darker(0.1f)}}, 35, 35, 80), r * 0.03f));
    switch (t.land) {
        case Land::Dunes:
        case Land::Storm:
            for (int i = -3; i <= 3; ++i) {
                const float y = r * 0.22f * static_cast<float>(i);
                // For odd negative i the remainder is -1, which still counts as true, so the
                // colours alternate through zero. The last band ends at 0.76r, inside the rim.
                s.path(band(r, y, y + r * 0.1f), fill(i % 2 ? t.globeSea : t.globe.lighter(0.25f), 0.8f));
            }
            if (t.land == Land::Storm) {
                s.ellipse(r * 0.3f, r * 0.15f, r * 0.22f, r * 0.12f, fill(t.globeSea.lighter(0.5f)));
                s.ellipse(r * 0.3f, r * 0.15f, r * 0.1f, r * 0.05f, fill(t.globeSea.darker(0.2f)));
            }
            break;
        case Land::Ice:
            s.path(band(r, -r, -r * 0.55f), fill(kWhite, 0.95f));
            s.path(band(r, r * 0.6f, r), fill(kWhite, 0.95f));
            s.ellipse(-r * 0.3f, r * 0.05f, r * 0.3f, r * 0.16f, fill(t.globeSea, 0.8f));
            s.ellipse(r * 0.35f, -r * 0.2f, r * 0.2f, r * 0.1f, fill(t.globeSea, 0.8f));
            break;
        case Land::Lava:
            s.path(Path()
                       .M(-r * 0.8f, -r * 0.2f)
                       .L(-r * 0.3f, -r * 0.1f)
                       .L(0, -r * 0.4f)
                       .L(r * 0.4f, -r * 0.3f)
                       .L(r * 0.8f, r * 0.1f),
                   line(t.globeSea, r * 0.05f));
            s.path(Path().M(-r * 0.6f, r * 0.4f).L(-r * 0.1f, r * 0.25f).L(r * 0.3f, r * 0.5f).L(r * 0.6f, r * 0.35f),
                   line(t.globeSea, r * 0.05f));
            s.path(Path().M(0, -r * 0.4f).L(r * 0.1f, r * 0.05f).L(-r * 0.1f, r * 0.25f), line(t.globeSea, r * 0.04f));
            break;
        default:
            // Seas, or for the crystal world glowing crystal fields.
            s.path(Path().M(-r * 0.7f, -r * 0.3f).C(-r * 0.5f, -r * 0.7f, r * 0.1f, -r * 0.6f, r * 0.05f, -r * 0.25f)
                       .C(0, 0, -r * 0.4f, r * 0.1f, -r * 0.7f, -r * 0.3f).Z(), fill(t.globeSea, 0.9f));
            s.path(Path().M(r * 0.2f, r * 0.2f).C(r * 0.5f, -r * 0.1f, r * 0.85f, r * 0.1f, r * 0.7f, r * 0.4f)
                       .C(r * 0.55f, r * 0.7f, r * 0.1f, r * 0.6f, r * 0.2f, r * 0.2f).Z(), fill(t.globeSea, 0.9f));
            s.ellipse(-r * 0.2f, r * 0.55f, r * 0.25f, r * 0.1f, fill(t.globeSea, 0.9f));
            break;
    }
    // Light from the upper left; the night side darkens.
    if (!horizon)
        s.circle(0, 0, r,
                 fill(s.radial({{0, kWhite, 0.3f}, {45, kWhite, 0}, {75, kInk, 0.15f}, {100, kInk, 0.55f}}, 32, 30, 85)));
    // The outline is drawn again because the land features and the night shading have covered the
    // inner half of the first one.
    s.circle(0, 0, r, line(kInk, r * 0.03f));
    ring(s, t, r, true);
}

// Rings of the ringed worlds: the far half goes behind the globe, the near half in front of it.
void ring(Svg& s, const Theme& t, float r, bool front) {
    if (t.land != Land::Dunes && t.land != Land::Crystal) return;
    const Rgb colour = t.land == Land::Dunes ? c(0xffe0a0) : c(0xffb0f0);
    // For r = 150 the half length is 192, and once tilted and stroked the ring reaches about 196.
    // That just fits the 200 units on each side of the planet picture, so a larger ring needs a
    // larger Svg.
    const float rx = r * 1.28f, ry = r * 0.26f;
    s.begin("rotate(-12)");
    // Both halves sweep the same way round. Starting at the left takes the arc over the top for
    // the far half, and starting at the right takes it along the bottom for the near half.
    const Path arc = Path().M(front ? rx : -rx, 0).A(rx, ry, 0, false, true, front ? -rx : rx, 0);
    s.path(arc, line(kInk, r * 0.11f, 0.8f));
    s.path(arc, line(front ? colour : colour.darker(0.25f), r * 0.07f));
    s.end();
}

// The land seen near the top of a huge globe, the only part of it a vista shows.
void horizonDetail(Svg& s, const Theme& t, float r) {
    // Angles are in degrees with -90 pointing straight up, since y grows downwards; depth is a
    // share of the radius. With r = 1250, -90 and 0.9 give (0, -1125), which the vista's shift
    // places at y = 775.
    const auto onRim = [r](float degrees, float depth) {
        const float a = degrees * std::numbers::pi_v<float> / 180;
        return std::array<float, 2>{r * depth * std::cos(a), r * depth * std::sin(a)};
    };
    switch (t.land) {
        case Land::Dunes:
        case Land::Storm:
            for (int i = 0; i < 4; ++i) {
                // Distances are fixed units rather than shares of r, because only the top 430
                // units of the globe are in the picture. The four bands start at 690, 780, 870 and
                // 960 there.
                const float y = -r + 40 + static_cast<float>(i) * 90;
                s.path(band(r, y, y + 36), fill(i % 2 ? t.globeSea : t.globe.lighter(0.25f), 0.8f));
            }
            break;
        case Land::Ice:
            s.path(band(r, -r, -r + 110), fill(kWhite, 0.95f));
            for (const float deg : {-112.0f, -80.0f, -62.0f})
                s.ellipse(onRim(deg, 0.9f)[0], onRim(deg, 0.9f)[1], 110, 34, fill(t.globeSea, 0.7f));
            break;
        case Land::Lava:
            for (const float deg : {-118.0f, -96.0f, -74.0f}) {
                const auto [x, y] = onRim(deg, 0.93f);
                s.path(Path().M(x - 140, y + 20).L(x - 40, y - 10).L(x + 30, y + 30).L(x + 150, y + 5),
                       line(t.globeSea, 16, 0.9f));
            }
            break;
        case Land::Crystal:
            for (const float deg : {-124.0f, -104.0f, -86.0f, -70.0f, -58.0f}) {
                const auto [x, y] = onRim(deg, 0.99f);
                s.path(Path().poly({x - 30, y + 20, x, y - 120, x + 30, y + 20}), inked(t.globeSea, 6));
            }
            break;
        case Land::Meadow:
            for (const float deg : {-120.0f, -95.0f, -68.0f}) {
                const auto [x, y] = onRim(deg, 0.9f);
                s.path(Path().M(x - 160, y).C(x - 120, y - 70, x + 60, y - 60, x + 150, y - 10).C(x + 90, y + 50, x - 80, y + 50,
                                                                                               x - 160, y).Z(),
                       fill(t.globeSea, 0.9f));
            }
            break;
    }
}

// All kinds stand on y = 150 around x = 80 in a square of 160 units, so they share one ground
// shadow and can be exchanged in a theme. The shadow is drawn first so the foot covers it.
void prop(Svg& s, Prop kind, const Theme& t) {
    const Rgb a = t.accent, n = t.near, g = t.ground;
    const float w = 3;
    s.ellipse(80, 150, 50, 8, fill(kInk, 0.25f));
    switch (kind) {
        case Prop::Tree:
            s.path("M72,150 L76,92 L84,92 L88,150 Z", inked(c(0x7a4a2a), w));
            if (t.land == Land::Ice) {
                for (int i = 0; i < 3; ++i) {
                    // Tiers go from the top down, each wider and lapping over the one above. The
                    // snow ends 24 units below the tip, where the tier's half width is 0.48 of hw,
                    // so 0.4 keeps it inside the ink.
                    const float y = 30 + static_cast<float>(i) * 28, hw = 26 + static_cast<float>(i) * 10;
                    s.path(Path().poly({80, y - 24, 80 + hw, y + 26, 80 - hw, y + 26}), inked(c(0x2f7a6a), w));
                    s.path(Path().poly({80, y - 24, 80 + hw * 0.4f, y, 80 - hw * 0.4f, y}), fill(kWhite));
                }
            } else {
                s.circle(80, 62, 40, inked(n.lighter(0.1f), w));
                s.circle(58, 80, 24, inked(n, w));
                s.circle(104, 78, 26, inked(n.darker(0.1f), w));
                s.circle(70, 50, 14, fill(kWhite, 0.2f));
            }
            break;
        case Prop::Bush:
            s.circle(52, 124, 28, inked(n, w));
            s.circle(104, 122, 30, inked(n.darker(0.1f), w));
            s.circle(78, 110, 34, inked(n.lighter(0.1f), w));
            for (const auto& [x, y] : {std::array<float, 2>{62, 100}, {92, 96}, {110, 116}, {74, 126}})
                s.circle(x, y, 6, inked(a, 2));
            break;
        case Prop::Rock:
            s.path("M22,150 L34,104 L66,84 L108,92 L134,124 L140,150 Z", inked(g.mix(n, 0.5f).darker(0.2f), w));
            s.path("M34,104 L66,84 L76,110 L44,124 Z", fill(kWhite, 0.18f));
            if (t.land == Land::Ice || t.land == Land::Storm)
                s.path("M40,98 L66,84 L108,92 L100,100 L66,94 Z", fill(kWhite, 0.85f));
            break;
        case Prop::Crystal:
            // Base position, height and lean of the tip. The tallest crystal is listed last so
            // that it stands in front of the other two.
            for (const auto& [x, h, lean] : {std::array<float, 3>{56, 90, -14}, {100, 80, 16}, {78, 120, 0}}) {
                Path p;
                p.poly({x - 14, 150, x - 14 + lean, 150 - h + 20, x + lean, 150 - h, x + 14 + lean, 150 - h + 20,
                        x + 14, 150});
                s.path(p, inked(s.linear({{0, a.lighter(0.5f)}, {100, a.darker(0.2f)}}, 0, 0, 100, 100), w));
                s.path(Path().poly({x + lean, 150 - h, x, 150, x - 14, 150, x - 14 + lean, 150 - h + 20}),
                       fill(kWhite, 0.3f));
            }
            break;
        case Prop::Spire:
            s.path("M48,150 L64,40 L78,20 L90,46 L110,150 Z", inked(n.mix(g, 0.3f), w));
            s.path("M64,40 L78,20 L80,150 L56,150 Z", fill(kWhite, 0.12f));
            if (t.land == Land::Lava) s.path("M74,60 L84,90 L76,110 L86,140", line(a, 5));
            break;
        case Prop::Cactus:
            s.path("M68,150 L68,40 Q80,26 92,40 L92,150 Z", inked(c(0x3f9a5a), w));
            s.path("M68,96 L46,96 Q36,96 36,84 L36,64 Q44,56 52,64 L52,80 L68,80 Z", inked(c(0x3f9a5a), w));
            s.path("M92,84 L112,84 Q122,84 122,72 L122,56 Q114,48 106,56 L106,70 L92,70 Z", inked(c(0x3f9a5a), w));
            s.circle(80, 32, 7, inked(a, 2));
            break;
        case Prop::Mushroom:
            s.path("M70,150 L72,96 L88,96 L90,150 Z", inked(c(0xe8e0ff), w));
            s.path("M30,100 C30,50 130,50 130,100 Z",
                   inked(s.linear({{0, a.lighter(0.4f)}, {100, a.darker(0.2f)}}), w));
            for (const auto& [x, y] : {std::array<float, 2>{56, 80}, {86, 70}, {108, 88}})
                s.circle(x, y, 7, fill(kWhite, 0.8f));
            break;
        case Prop::Vent:
            s.circle(80, 80, 50, fill(s.radial({{0, a, 0.8f}, {100, a, 0}})));
            s.path("M36,150 L52,108 L108,108 L124,150 Z", inked(n, w));
            s.ellipse(80, 108, 28, 8, inked(a, 2));
            for (const float x : {66.0f, 80.0f, 94.0f})
                s.ellipse(x, 80 - (x - 80) * 0.5f, 6, 10, fill(a.lighter(0.4f), 0.7f));
            break;
        case Prop::Beacon:
            s.path("M66,150 L72,60 L88,60 L94,150 Z", inked(c(0x5a6a78), w));
            s.path("M72,90 L88,100 M72,120 L88,130", line(kInk, 2));
            s.circle(80, 50, 14, inked(a, w));
            s.circle(80, 50, 34, fill(s.radial({{0, a, 0.7f}, {100, a, 0}})));
            break;
    }
}

// A round stage medallion: the planet's colours for an ordinary stage, dark red and horns for the boss.
void stageButton(Svg& s, const Theme& t, bool boss) {
    const Rgb rim = boss ? c(0x8a1a2a) : t.accent.darker(0.15f);
    const Rgb face = boss ? t.globe.mix(c(0x3a0a14), 0.7f) : t.globe;
    // Horns come before the discs so the medallion hides their roots.
    if (boss) {
        s.path("M48,60 L20,6 L78,40 Z", inked(c(0xf4e6c8), 5));
        s.path("M152,60 L180,6 L122,40 Z", inked(c(0xf4e6c8), 5));
    }
    s.circle(100, 108, 86, fill(kInk, 0.35f));
    s.circle(100, 100, 86, inked(s.linear({{0, rim.lighter(0.4f)}, {100, rim.darker(0.3f)}}), 6));
    s.circle(100, 100, 66, inked(s.radial({{0, face.lighter(0.35f)}, {100, face.darker(0.2f)}}, 40, 35, 75), 5));
    s.path("M46,80 C56,46 144,46 154,80 C130,66 70,66 46,80 Z", fill(kWhite, 0.3f));
    // A thin red line over the face's ink edge; it must follow the face, which would otherwise
    // cover half of it.
    if (boss) s.circle(100, 100, 66, line(c(0xff4a3a), 3, 0.8f));
}

// Stage list entries: a platform for the stage button on a dotted path, winding up or down.

// Three dots of the path between two islands, 20 apart, on the line from (x, fromY) to (x + 60, toY). Each
// entry draws the half path on either side of its island; the entries are laid edge to edge, so the dots keep
// their step across the join.
void pathDots(Svg& s, float x, float fromY, float toY) {
    // Heights are interpolated over the 60 units. For entry 2, from 60 to 160, the dots lie at
    // about 77, 110 and 143. The last dot of an entry is at 350 and the first of the next at 10,
    // which is 370 in the same count, so the step of 20 continues.
    const Rgb dirt = c(0xf0d9a0);
    for (const float along : {10.0f, 30.0f, 50.0f})
        s.circle(x + along, fromY + (toY - fromY) * along / 60, 9, inked(dirt, 3));
}

// The heights where an entry's path meets its neighbours' (entries 2 and 3 lie lower than 0 and 1 and
// alternate, so the path dips and rises between them).
float pathInFrom(int entry) { return entry == 2 ? 60 : entry == 3 ? 220 : 160; }
// Entry 2 leaves at 220 where entry 3 comes in, and entry 3 leaves at 60 where entry 2 comes in,
// so the two can repeat for any number of stages. Entry 1 leaves at 160 and entry 2 begins at 60,
// which meet when entry 2 is placed 100 units lower. Change these values in pairs.
float pathOutTo(int entry) { return entry == 2 ? 220 : entry == 3 ? 60 : 160; }

// An entry's island, with the path that comes in from the previous stage (none on the first).
void stagePath(Svg& s, int entry) {
    s.ellipse(180, 170, 110, 34, fill(kInk, 0.3f));
    s.ellipse(180, 160, 110, 34, inked(s.linear({{0, c(0x8ad06a)}, {100, c(0x4a9a4a)}}), 5));
    s.ellipse(180, 152, 84, 20, fill(kWhite, 0.2f));
    // The first entry has nothing before it, so it gets a starting flag in place of the dots. The
    // pole is stroked wide in ink and then narrow in colour, which gives a plain line an outline.
    if (entry != 0) {
        pathDots(s, 0, pathInFrom(entry), 160);
    } else {
        s.path("M80,160 L80,40", line(kInk, 10));
        s.path("M80,160 L80,40", line(c(0xc8a070), 5));
        s.path("M82,44 L136,58 L82,76 Z", inked(c(0xff4a4a), 4));
    }
}

// The path leading on to the next stage: a picture of its own, so that the last stage has none.
void stageTrail(Svg& s, int entry) { pathDots(s, 300, 160, pathOutTo(entry)); }

}  // namespace

// The planet number indexes the table directly and must lie from 0 to kPlanets - 1.
Rgb WorldArt::accent(int planet) { return kThemes[static_cast<std::size_t>(planet)].accent; }
Rgb WorldArt::ground(int planet) { return kThemes[static_cast<std::size_t>(planet)].ground; }

// Appends to out and leaves what is already there. Sizes passed to make follow the picture's use:
// things in the world get world units at 100 drawing units each, while the vista, stage buttons
// and path pieces keep their drawing size.
void WorldArt::addTo(std::vector<engine::Sprite>& out) {
    for (int n = 0; n < kPlanets; ++n) {
        const Theme& t = kThemes[static_cast<std::size_t>(n)];
        const std::string base = "planet/" + std::to_string(n);
        {
            // The view box starts at -200 so that the origin, around which globe draws, falls in
            // the centre.
            Svg s(-200, -200, 400, 400);
            globe(s, t, 150);
            out.push_back(engine::Sprite::make(base, s.finish(), {4, 4}));
        }
        {
            Svg s(1920, 1080);
            s.rect(0, 0, 1920, 1080, 0, fill(s.linear({{0, c(0x070818)}, {100, t.globeSea.darker(0.6f)}})));
            Dice dice(static_cast<std::uint32_t>(n + 101));
            for (int i = 0; i < 120; ++i)
                s.circle(dice.range(0, 1920), dice.range(0, 700), dice.range(1.5f, 4),
                         fill(kWhite, dice.range(0.3f, 0.9f)));
            s.ellipse(1450, 260, 420, 200, fill(s.radial({{0, t.accent, 0.35f}, {100, t.accent, 0}})));
            // Puts the globe's centre 820 units below the picture's lower edge. With a radius of
            // 1250 its top is at y = 650, and the group must stay open until the horizon details
            // are drawn, as they use the same origin.
            s.begin("translate(960,1900)");
            globe(s, t, 1250, true);
            horizonDetail(s, t, 1250);
            s.end();
            out.push_back(engine::Sprite::make(base + "/vista", s.finish(), {1920, 1080}));
        }
        for (int stage = 0; stage < kStages; ++stage) {
            Svg s(kW, 1000);
            backdrop(s, t, stage);
            out.push_back(engine::Sprite::make(base + "/backdrop/" + std::to_string(stage), s.finish(), {17.78f, 10}));
        }
        {
            // No sky is painted here, so the area above the ridges stays empty. The horizon is the
            // lower edge of the picture.
            Svg s(kW, 300);
            mountains(s, t, kDaylight[0], 300);
            out.push_back(engine::Sprite::make(base + "/mountains", s.finish(), {17.78f, 3}));
        }
        {
            Svg s(kW, 650);
            battleFloor(s, t, kDaylight[0], 0, 650, n + 5);
            out.push_back(engine::Sprite::make(base + "/ground", s.finish(), {17.78f, 6.5f}));
        }
        for (int k = 0; k < kProps; ++k) {
            Svg s(160, 160);
            prop(s, t.props[static_cast<std::size_t>(k)], t);
            out.push_back(engine::Sprite::make(base + "/prop/" + std::to_string(k), s.finish(), {1.6f, 1.6f}));
        }
        for (const bool boss : {false, true}) {
            Svg s(200, 200);
            stageButton(s, t, boss);
            out.push_back(engine::Sprite::make("stage/" + std::to_string(n) + (boss ? "/boss" : "/normal"), s.finish(),
                                               {200, 200}));
        }
    }
    // These pictures use no theme, so they are made once, outside the planet loop; inside it their
    // names would repeat for every planet.
    for (int entry = 0; entry < 4; ++entry) {
        Svg s(360, 240);
        stagePath(s, entry);
        out.push_back(engine::Sprite::make("ui/stagepath/" + std::to_string(entry), s.finish(), {360, 240}));
        Svg trail(360, 240);
        stageTrail(trail, entry);
        out.push_back(engine::Sprite::make("ui/stagetrail/" + std::to_string(entry), trail.finish(), {360, 240}));
    }
}

}  // namespace artgen
