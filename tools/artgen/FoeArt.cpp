/*
 * Paints the opponents: for each planet its enemies, its boss in two poses, the boss's portrait
 * and avatar, and three boss attacks, then the saucers and their shot. Two tables indexed by
 * planet, kHides and kTyrants, supply colours and choices, while the drawing functions hold fixed
 * body shapes and read those entries. addTo drives the loops and appends each finished canvas to
 * the caller's list under a path-like name. Shapes are painted from back to front, so moving a
 * call changes what covers what. Figures face left.
 */
#include "artgen/FoeArt.h"

#include "artgen/Svg.h"
#include "artgen/WorldArt.h"

#include <array>
#include <string>

namespace artgen {
namespace {

constexpr Rgb c(std::uint32_t v) { return Rgb::hex(v); }

// Growths on an opponent's back that say which planet it comes from.
enum class Mark { Leaf, Horn, Shards, Cracks, Antenna };

// Opponents wear colours that stand out from their planet's floor.
struct Hide {
    // The body colour is shaded lighter or darker by the drawing functions, so one entry here
    // gives the shell, the limbs and the head their different tones.
    Rgb body, belly, eye;
    Mark mark;
};

// Row order is the planet number, and it has to match the rows of kTyrants and the numbering of
// WorldArt::accent. boss() reads the mark from here too, so changing one also changes the growths
// on that planet's boss.
const std::array<Hide, WorldArt::kPlanets> kHides = {{
    {c(0xb84ad0), c(0xffb347), c(0xfff06a), Mark::Leaf},
    {c(0x2f8fbf), c(0xf0d060), c(0xff6a3a), Mark::Horn},
    {c(0xff7a2a), c(0xffe08a), c(0x5affe6), Mark::Cracks},
    {c(0xd9483b), c(0x9fe8ff), c(0xffe04a), Mark::Shards},
    {c(0x2fbf8f), c(0xffe06a), c(0xff4fb8), Mark::Shards},
    {c(0xe0a030), c(0xfff0b0), c(0x4affff), Mark::Antenna},
}};

// Base outline width in canvas units. Small details use a fraction of it so that the ink does not
// swamp them.
constexpr float kRim = 3;

// Outlines an open stroke by drawing it twice, first in ink and wider, then in colour. A width of
// 18 gives 24 of ink, leaving a rim of 3 on either side. As each limb is complete in itself, a
// later one lies cleanly across an earlier one.
void limb(Svg& s, const Path& p, float width, Rgb colour) {
    s.path(p, line(kInk, width + 2 * kRim));
    s.path(p, line(colour, width));
}

// An eye that looks to the left, with a heavy brow for menace.
void eye(Svg& s, float x, float y, float r, Rgb iris, bool brow = true) {
    s.circle(x, y, r, inked(kWhite, kRim * 0.8f));
    // Iris and pupil are both shifted left, the pupil a little further, which gives the stare its
    // direction. At r = 10 the iris is 3.5 off centre with radius 5.5, so it reaches 9 and stays
    // within the white.
    s.circle(x - r * 0.35f, y + r * 0.05f, r * 0.55f, fill(iris));
    s.circle(x - r * 0.45f, y + r * 0.05f, r * 0.28f, fill(kInk));
    s.circle(x - r * 0.2f, y - r * 0.3f, r * 0.18f, fill(kWhite));
    // Painted last so that it cuts off the top of the eye. Its lower edge runs from 0.9 r above
    // the centre on the left to 0.5 r above it on the right.
    if (brow)
        s.path(Path().poly(
                   {x - r * 1.1f, y - r * 0.9f, x + r * 1.1f, y - r * 0.5f, x + r, y - r * 1.3f, x - r, y - r * 1.5f}),
               fill(kInk));
}

// For most marks (x, y) is the foot of the growth, which rises from there in proportion to size: a
// horn of size 12 is 19.2 tall. Cracks are the exception and spread around the point instead. Leaf
// and Horn have fixed colours and ignore the accent.
void planetMark(Svg& s, Mark mark, float x, float y, float size, Rgb accent) {
    switch (mark) {
        case Mark::Leaf:
            s.path(Path()
                       .M(x, y)
                       .Q(x - size, y - size * 1.2f, x - size * 0.2f, y - size * 2)
                       .Q(x + size * 0.4f, y - size, x, y)
                       .Z(),
                   inked(c(0x5cc45a), kRim * 0.8f));
            break;
        case Mark::Horn:
            s.path(Path().poly({x - size * 0.5f, y, x, y - size * 1.6f, x + size * 0.5f, y}),
                   inked(c(0xf0d060), kRim * 0.8f));
            break;
        case Mark::Shards:
            // The middle shard is the tall one, 2 sizes against 1.3. Comparing dx with 0 is exact
            // here because the value comes straight from the list as a literal.
            for (const float dx : {-0.7f, 0.0f, 0.7f})
                s.path(Path().poly({x + dx * size - size * 0.3f, y, x + dx * size, y - size * (dx == 0 ? 2.0f : 1.3f),
                                    x + dx * size + size * 0.3f, y}),
                       inked(s.linear({{0, accent.lighter(0.6f)}, {100, accent}}), kRim * 0.7f));
            break;
        case Mark::Cracks:
            s.path(Path()
                       .M(x - size, y)
                       .L(x - size * 0.3f, y - size * 0.4f)
                       .L(x + size * 0.2f, y + size * 0.1f)
                       .L(x + size, y - size * 0.5f),
                   line(accent, size * 0.3f));
            break;
        case Mark::Antenna:
            s.path(Path().M(x, y).L(x, y - size * 1.4f), line(kInk, 3));
            s.circle(x, y - size * 1.6f, size * 0.35f, inked(accent, kRim * 0.7f));
            break;
    }
}

// The three kinds, drawn in 140 by 140 (1.4 world units), standing on y 132.
void crawler(Svg& s, const Hide& h, Rgb accent) {
    s.ellipse(76, 134, 52, 6, fill(kInk, 0.25f));
    for (const float x : {50.0f, 78.0f, 106.0f})
        limb(s, Path().M(x, 96).L(x - 10, 116).L(x - 4, 132), 6, h.body.darker(0.35f));
    for (const float x : {40.0f, 68.0f, 96.0f})
        limb(s, Path().M(x, 98).L(x - 12, 118).L(x - 8, 132), 7, h.body.darker(0.15f));
    s.path("M34,102 C30,52 122,40 128,98 Z",
           inked(s.linear({{0, h.body.lighter(0.25f)}, {100, h.body.darker(0.25f)}}), kRim));
    s.path("M56,100 C60,70 84,56 104,58", line(h.body.darker(0.35f), 3));
    s.path("M48,70 C60,56 80,52 96,54", line(kWhite, 4, 0.35f));
    s.path("M34,102 L128,98 L124,106 L38,108 Z", inked(h.belly, kRim));
    planetMark(s, h.mark, 92, 56, 12, accent);
    s.circle(32, 90, 22, inked(h.body.lighter(0.1f), kRim));
    s.path("M14,98 Q0,96 4,108 Q10,104 18,106 Z", inked(kWhite, kRim * 0.8f));
    s.path("M20,104 Q8,110 14,120 Q18,112 26,110 Z", inked(kWhite, kRim * 0.8f));
    eye(s, 28, 84, 10, h.eye);
}

void flyer(Svg& s, const Hide& h, Rgb accent) {
    s.ellipse(72, 132, 30, 5, fill(kInk, 0.2f));
    // The gradient is created once and the returned paint is used for both wings, which keeps them
    // alike.
    const std::string wing = s.linear({{0, h.belly}, {100, h.body.darker(0.2f)}});
    s.path("M80,60 C96,22 128,14 138,26 C126,32 128,42 132,50 C120,48 114,56 112,66 C104,60 94,62 84,72 Z",
           inked(wing, kRim));
    s.path("M64,60 C52,24 22,16 10,28 C22,34 20,44 16,52 C28,50 34,58 36,68 C44,62 54,64 62,74 Z", inked(wing, kRim));
    s.path("M100,82 C118,86 124,100 112,108 C116,98 108,92 98,92 Z", inked(h.body.darker(0.2f), kRim));
    // The body ends at y 104 while the shadow lies around y 132, and that gap is what makes it
    // hover.
    s.circle(72, 74, 30, inked(s.radial({{0, h.body.lighter(0.3f)}, {100, h.body.darker(0.2f)}}, 40, 35, 70), kRim));
    planetMark(s, h.mark, 80, 46, 9, accent);
    eye(s, 64, 70, 15, h.eye, false);
    // Takes the place of the brow that eye() was told to leave out, a flatter bar fitted to this
    // larger eye.
    s.path("M54,58 L80,62 L78,54 L56,50 Z", fill(kInk));
    s.path("M52,92 L56,102 L60,92 Z M64,94 L68,104 L72,94 Z", inked(kWhite, 2));
}

// Builds up from the back: legs and feet, the far arm, torso, belly, marks and head, with the near
// arm and its fist at the end so that they pass in front of the chest. The far limbs are darkened
// more than the near ones to give depth.
void brute(Svg& s, const Hide& h, Rgb accent) {
    s.ellipse(72, 134, 50, 6, fill(kInk, 0.25f));
    limb(s, Path().M(88, 110).L(92, 128), 18, h.body.darker(0.3f));
    limb(s, Path().M(58, 110).L(54, 128), 18, h.body.darker(0.15f));
    s.ellipse(96, 132, 14, 6, inked(h.body.darker(0.4f), kRim));
    s.ellipse(50, 132, 14, 6, inked(h.body.darker(0.3f), kRim));
    limb(s, Path().M(104, 64).L(120, 92).L(112, 108), 16, h.body.darker(0.25f));
    s.path("M36,116 C24,70 46,34 84,34 C118,34 132,72 124,116 Z",
           inked(s.linear({{0, h.body.lighter(0.2f)}, {100, h.body.darker(0.25f)}}, 0, 0, 60, 100), kRim));
    s.path("M50,112 C46,86 56,70 76,68 C98,68 108,90 104,112 Z", fill(h.belly, 0.85f));
    planetMark(s, h.mark, 100, 40, 11, accent);
    planetMark(s, h.mark, 78, 34, 9, accent);
    s.circle(46, 46, 19, inked(h.body.lighter(0.15f), kRim));
    eye(s, 40, 44, 7, h.eye);
    s.path("M30,56 L32,66 L36,57 Z M42,58 L44,68 L48,58 Z", inked(kWhite, 2));
    // The near arm has to follow the torso and the head, or its shoulder at (58, 64) would vanish
    // behind them.
    limb(s, Path().M(58, 64).L(36, 84).L(24, 96), 16, h.body);
    s.circle(22, 100, 14, inked(h.body.lighter(0.1f), kRim));
    s.path("M14,94 L18,102 M22,92 L24,100", line(kInk, 2));
}

// The boss's third attack: something big rolling at the hero.
enum class Hazard { Seed, Whirl, Meteor, Shards, Star, Lightning };

// The bosses: one body plan, dressed for each planet. Drawn in 320 by 320 (3.2 world units).
struct Tyrant {
    // The glow colour ties a boss to its attacks: it lights the core in the chest, the open mouth
    // and the striking palm here, and addAttacks uses it for the orb, the beam and the halo behind
    // the hazard.
    Rgb skin, armour, trim, eye, glow;
    int horns;   // 0 none, 1 curved, 2 crown of spikes, 3 antennae
    bool tail;
    bool floats; // a robe instead of legs
    Hazard hazard;
    // The default lets table rows without a special face leave out the last value.
    int face = 0;  // 1 an icicle beard, 2 glowing cracks
};

// One row per planet, in the same order as kHides. The values are positional, so a new field in
// Tyrant belongs at the end with a default, or each row must be changed.
const std::array<Tyrant, WorldArt::kPlanets> kTyrants = {{
    {c(0x6a9a3a), c(0x7a4a2a), c(0xffde59), c(0xff3a2a), c(0x9aff5a), 2, false, false, Hazard::Seed},
    {c(0xc08a4a), c(0xe0b040), c(0x7a2a6a), c(0x5affe6), c(0xff7a3a), 1, true, false, Hazard::Whirl},
    {c(0xa8302a), c(0x2a1c20), c(0xff8a1a), c(0xffd23a), c(0xff6a1a), 1, true, false, Hazard::Meteor, 2},
    {c(0x7ab8f0), c(0x3a6ab8), c(0xe8f6ff), c(0xffe04a), c(0x9fe8ff), 2, false, false, Hazard::Shards, 1},
    {c(0x8a5ae0), c(0x3a1f6e), c(0x5affe6), c(0xff6bd6), c(0x5affe6), 2, false, true, Hazard::Star},
    {c(0x5a7088), c(0x2a3a4a), c(0xffd23a), c(0x4affff), c(0x9ff0ff), 3, false, false, Hazard::Lightning},
}};

// Works in its own coordinates; boss() moves the result into place with a translation. The pose
// only changes the mouth, so both poses share horns, eyes and teeth.
void bossHead(Svg& s, const Tyrant& t, bool attack) {
    // Head centred at (120, 100).
    if (t.horns == 1) {
        // Curved horns come before the skull, which hides their roots. The crown and the antennae
        // come after it because they stand on top.
        s.path("M136,78 C150,40 190,34 204,52 C184,50 166,60 156,86 Z", inked(c(0xf4e6c8), kRim));
        s.path("M100,76 C92,40 60,28 40,40 C60,46 74,58 82,84 Z", inked(c(0xe8d6b0), kRim));
    }
    s.path("M76,104 C70,60 96,50 120,50 C150,50 168,66 164,104 C162,132 146,146 120,148 C94,146 80,132 76,104 Z",
           inked(s.linear({{0, t.skin.lighter(0.2f)}, {100, t.skin.darker(0.25f)}}), kRim));
    if (t.horns == 2) {
        Path crown;
        crown.M(84, 66).L(88, 30).L(102, 52).L(112, 20).L(124, 50).L(138, 22).L(144, 54).L(160, 34).L(158, 70).Z();
        s.path(crown, inked(s.linear({{0, t.trim.lighter(0.4f)}, {100, t.trim.darker(0.2f)}}), kRim));
    }
    if (t.horns == 3) {
        for (const float x : {100.0f, 140.0f}) {
            // The antennae spread away from the middle line x = 120: the one at 100 ends at 88 and
            // the one at 140 at 152.
            s.path(Path().M(x, 58).L(x + (x - 120) * 0.6f, 20), line(kInk, 4));
            s.circle(x + (x - 120) * 0.6f, 18, 7, inked(t.glow, kRim * 0.8f));
        }
    }
    // Eyes glare to the left; the mouth opens to roar when it strikes.
    for (const float x : {100.0f, 134.0f}) {
        s.path(Path().poly({x - 14, 92, x + 12, 96, x + 10, 106, x - 12, 104}), inked(t.eye, kRim * 0.8f));
        s.circle(x - 4, 100, 3.5f, fill(kInk));
    }
    // The brows are laid over the eyes and cover their upper edge, so they have to follow the loop
    // above.
    s.path("M82,84 L118,94 L118,86 L84,76 Z M120,94 L154,86 L152,78 L120,86 Z", fill(kInk));
    if (attack) {
        s.path("M94,118 Q116,150 142,118 Q118,126 94,118 Z", inked(c(0x3a0a14), kRim));
        s.ellipse(118, 128, 14, 6, fill(t.glow, 0.9f));
    } else {
        s.path("M96,124 Q118,132 142,122", line(kInk, 4));
    }
    // The teeth are the same for both poses and must be drawn after the mouth, otherwise the dark
    // opening would cover them.
    s.path("M98,124 L102,134 L106,125 Z M132,123 L136,133 L140,122 Z", inked(kWhite, 2));
    if (t.face == 1) {
        // The two inner icicles reach y 176 and the outer two 166, which gives the beard its
        // rounded outline.
        for (const float x : {96.0f, 110.0f, 124.0f, 138.0f})
            s.path(Path().poly({x - 7, 140, x, 166 + (x == 110 || x == 124 ? 10.0f : 0.0f), x + 7, 140}),
                   inked(s.linear({{0, kWhite}, {100, c(0x9fe8ff)}}), 2.5f));
    }
    if (t.face == 2) {
        s.path("M84,70 L96,86 L92,100 M150,64 L140,80 L146,92", line(t.glow, 3.5f));
    }
}

// Paints one boss in a 320 by 320 design. The planet is needed beside t only for the growths and
// their accent, so t has to be the kTyrants row of that same planet. The portrait and avatar call
// this with a smaller canvas window, which means that moving the head also shifts it within their
// frames.
void boss(Svg& s, const Tyrant& t, int planet, bool attack) {
    s.ellipse(170, 306, 110, 12, fill(kInk, 0.3f));
    if (t.tail) {
        s.path("M240,230 C300,210 300,120 262,70 C254,60 240,66 248,78 C274,120 268,180 226,200 Z",
               inked(t.armour.darker(0.1f), kRim));
        s.path("M252,66 L276,42 L266,76 Z", inked(t.trim, kRim));
    }
    // Back arm.
    limb(s, Path().M(214, 150).L(246, 200).L(232, 236), 30, t.skin.darker(0.25f));
    s.circle(230, 244, 20, inked(t.skin.darker(0.2f), kRim));
    // A floating boss gets a robe to y 300 in place of legs and feet; the torso painted next
    // overlaps the top of either, so both join it without a seam.
    if (t.floats) {
        s.path("M96,180 L244,180 C256,240 250,280 270,300 L70,300 C92,280 86,240 96,180 Z",
               inked(s.linear({{0, t.armour.lighter(0.2f)}, {100, t.armour.darker(0.3f)}}), kRim));
        for (const float x : {120.0f, 170.0f, 220.0f}) s.path(Path().M(x, 200).L(x + 6, 296), line(t.trim, 4, 0.8f));
    } else {
        limb(s, Path().M(196, 224).L(214, 270).L(212, 292), 38, t.armour.darker(0.2f));
        limb(s, Path().M(142, 224).L(124, 270).L(126, 292), 38, t.armour.darker(0.05f));
        s.ellipse(128, 298, 30, 12, inked(t.armour.darker(0.4f), kRim));
        s.ellipse(218, 298, 30, 12, inked(t.armour.darker(0.45f), kRim));
    }
    // Torso in armour, with a glowing core.
    s.path("M92,132 C92,110 248,104 250,134 L236,236 C200,250 140,250 110,236 Z",
           inked(s.linear({{0, t.armour.lighter(0.25f)}, {100, t.armour.darker(0.3f)}}, 0, 0, 60, 100), kRim));
    s.path("M112,150 C150,140 200,140 232,150", line(t.trim, 6));
    s.circle(172, 190, 22, inked(s.radial({{0, kWhite}, {50, t.glow}, {100, t.glow.darker(0.3f)}}), kRim));
    // A translucent halo wider than the core, 34 against 22, laid over it so that the light spills
    // onto the armour.
    s.circle(172, 190, 34, fill(s.radial({{50, t.glow, 0.4f}, {100, t.glow, 0}})));
    // Shoulder guards.
    for (const float x : {104.0f, 238.0f})
        s.path(Path().M(x - 34, 140).C(x - 30, 100, x + 30, 100, x + 34, 140).Z(), inked(t.trim.darker(0.1f), kRim));
    // The cast only satisfies the unsigned index; there is no range check, so planet must lie from
    // 0 to kPlanets - 1, as the loop in addTo guarantees.
    const Mark mark = kHides[static_cast<std::size_t>(planet)].mark;
    // The guards are curves whose top comes out at y 110 (a quarter of 140 plus three quarters of
    // 100), so growths with their foot at y 112 appear to sprout from them.
    planetMark(s, mark, 238, 112, 16, WorldArt::accent(planet));
    planetMark(s, mark, 104, 112, 14, WorldArt::accent(planet));
    // Shifts only the head, from its own centre (120, 100) to (130, 108). The matching end() must
    // come before the front arm, whose coordinates are those of the whole figure.
    s.begin("translate(10,8)");
    bossHead(s, t, attack);
    s.end();
    // Front arm: a fist at rest, thrust forward with a burning palm when it strikes.
    if (attack) {
        limb(s, Path().M(100, 160).L(60, 170).L(24, 160), 34, t.skin);
        // The burst of light goes between the arm and the fist, so it shines over the forearm
        // while the fist stays solid in front of it.
        s.circle(18, 158, 40, fill(s.radial({{0, kWhite}, {35, t.glow, 0.9f}, {100, t.glow, 0}})));
        s.circle(20, 158, 20, inked(t.skin.lighter(0.1f), kRim));
    } else {
        limb(s, Path().M(100, 160).L(70, 206).L(82, 240), 34, t.skin);
        s.circle(84, 250, 22, inked(t.skin.lighter(0.1f), kRim));
        s.path("M72,244 L80,252 M84,240 L92,248", line(kInk, 3));
    }
    if (t.floats) {
        for (const auto& [x, y] : {std::array<float, 2>{40, 60}, {280, 40}, {300, 150}})
            s.path(Path().poly({x, y - 18, x + 10, y, x, y + 18, x - 10, y}), inked(t.glow, kRim * 0.8f));
    }
}

// Saucers in 180 by 120 (1.8 by 1.2 world units); the gun points left.
struct Saucer {
    // The dome height also places the pilot, so a new saucer needs only one number for both.
    Rgb hull, band, dome, pilot;
    float domeHeight;
};

const std::array<Saucer, FoeArt::kUfos> kSaucers = {{
    {c(0xc8d0dc), c(0xe03a4a), c(0x9fe8ff), c(0x7ad04a), 34},
    {c(0xf0c040), c(0x2f9a5a), c(0xd0a0ff), c(0xff7ad0), 42},
    {c(0x8a5ae0), c(0x2de0c8), c(0xffe0a0), c(0xff8a2a), 26},
}};

// Charging changes colours and adds halos but moves nothing, so the two sprites of a saucer can be
// swapped without a jump. The gun is drawn before the hull, which hides its inner end.
void saucer(Svg& s, const Saucer& u, bool charging) {
    const Rgb glow = charging ? c(0xff4a6a) : c(0xffe07a);
    s.path("M44,90 L12,92 L12,100 L48,100 Z", inked(c(0x5a6070), kRim));
    if (charging) s.circle(14, 96, 22, fill(s.radial({{0, kWhite}, {45, glow, 0.9f}, {100, glow, 0}})));
    s.ellipse(90, 98, 40, 10, inked(u.hull.darker(0.3f), kRim));
    // The dome, with its pilot: one large eye, looking left.
    const float top = 66 - u.domeHeight * 1.3f;
    s.path(Path().M(52, 70).C(52, top, 128, top, 128, 70).Z(),
           inked(s.linear({{0, u.dome.lighter(0.3f), 0.95f}, {100, u.dome.darker(0.2f), 0.95f}}), kRim));
    // Keeps the pilot's head under the glass. With height 34 its centre is at 53.3 and its top at
    // 39.3, below the peak at 33.9; with the lowest dome, 26, the top is at 43.7 against 41.7, so
    // there is little room to spare.
    const float py = 72 - u.domeHeight * 0.55f;
    s.path(Path().M(72, 72).C(72, py - 4, 108, py - 4, 108, 72).Z(), fill(u.pilot.darker(0.2f)));
    s.circle(90, py, 14, inked(u.pilot, kRim * 0.7f));
    s.circle(85, py - 2, 7, inked(kWhite, 1.5f));
    s.circle(82.5f, py - 1.5f, 3.5f, fill(kInk));
    s.path(Path().M(64, 66).C(66, top + 16, 84, top + 8, 96, top + 8), line(kWhite, 5, 0.6f));
    // The hull comes after the dome and pilot and covers their open lower ends; the band and the
    // lamps then go on top of it.
    s.ellipse(90, 80, 86, 18, inked(s.linear({{0, u.hull.lighter(0.4f)}, {100, u.hull.darker(0.25f)}}), kRim));
    s.ellipse(90, 82, 84, 6, fill(u.band));
    for (const float x : {24.0f, 57.0f, 90.0f, 123.0f, 156.0f}) {
        if (charging) s.circle(x, 82, 9, fill(glow, 0.5f));
        s.circle(x, 82, 4.5f, inked(glow, 2));
    }
}

void addEnemy(std::vector<engine::Sprite>& out, int planet, int kind) {
    Svg s(140, 140);
    const Hide& h = kHides[static_cast<std::size_t>(planet)];
    const Rgb accent = WorldArt::accent(planet);
    switch (kind) {
        case 0: crawler(s, h, accent); break;
        case 1: flyer(s, h, accent); break;
        // Kind 2 ends up here, and so would a higher number. If kinds are added, give them their
        // own case or they will look like the brute.
        default: brute(s, h, accent); break;
    }
    // The planet and then the kind form the name, so kind 2 of planet 0 is "enemy/0/2". Code that
    // looks sprites up depends on this pattern.
    out.push_back(
        engine::Sprite::make("enemy/" + std::to_string(planet) + '/' + std::to_string(kind), s.finish(), {1.4f, 1.4f}));
}

// A glowing shot moving left, in a box of w by h.
void bolt(Svg& s, float w, float h, Rgb colour) {
    s.path(Path()
               .M(w * 0.3f, h * 0.12f)
               .C(w * 0.7f, h * 0.2f, w, h * 0.4f, w, h * 0.5f)
               .C(w, h * 0.6f, w * 0.7f, h * 0.8f, w * 0.3f, h * 0.88f)
               .Z(),
           fill(s.linear({{0, colour, 0.9f}, {100, colour, 0}}, 0, 0, 100, 0)));
    s.ellipse(w * 0.32f, h * 0.5f, w * 0.28f, h * 0.42f,
              fill(s.radial({{0, kWhite}, {50, colour.lighter(0.4f)}, {100, colour, 0.7f}})));
    s.ellipse(w * 0.28f, h * 0.5f, w * 0.12f, h * 0.2f, fill(kWhite));
}

// Adds three sprites for a planet, numbered 0 to 2: a small orb, a long beam and the rolling
// hazard chosen by the table. Canvas and size keep 100 units to one, so the 1200 by 130 beam
// becomes 12 by 1.3.
void addAttacks(std::vector<engine::Sprite>& out, int planet) {
    const Tyrant& t = kTyrants[static_cast<std::size_t>(planet)];
    const std::string base = "bossattack/" + std::to_string(planet) + '/';
    {
        Svg s(60, 60);
        s.circle(30, 30, 29, fill(s.radial({{0, kWhite}, {40, t.glow}, {100, t.glow, 0}})));
        s.path("M30,4 L35,24 L56,30 L35,36 L30,56 L25,36 L4,30 L25,24 Z", fill(kWhite, 0.85f));
        out.push_back(engine::Sprite::make(base + '0', s.finish(), {0.6f, 0.6f}));
    }
    {
        // The beam runs left from its origin at the right end.
        Svg s(1200, 130);
        s.rect(40, 10, 1140, 110, 55,
               fill(s.linear({{0, t.glow, 0.4f},
                              {30, t.glow, 0.9f},
                              {50, t.glow.lighter(0.4f)},
                              {70, t.glow, 0.9f},
                              {100, t.glow, 0.4f}})));
        s.rect(50, 38, 1120, 54, 27,
               fill(s.linear({{0, t.glow.lighter(0.6f)}, {50, kWhite}, {100, t.glow.lighter(0.6f)}})));
        // Caps the left end of the beam with a bright disc, drawn over both bars to hide their
        // rounded ends.
        s.circle(60, 65, 64, fill(s.radial({{0, kWhite}, {45, t.glow.lighter(0.4f)}, {100, t.glow, 0}})));
        for (int i = 0; i < 6; ++i) {
            // Spaces six arcs evenly from x 150 to 1050. Each bulges to the right by 20, half the
            // offset of its control point.
            const float x = 150 + static_cast<float>(i) * 180;
            s.path(Path().M(x, 20).Q(x + 40, 65, x, 110), line(kWhite, 6, 0.5f));
        }
        out.push_back(engine::Sprite::make(base + '1', s.finish(), {12, 1.3f}));
    }
    {
        Svg s(200, 200);
        const Rgb a = WorldArt::accent(planet);
        s.circle(100, 100, 96, fill(s.radial({{40, t.glow, 0.6f}, {100, t.glow, 0}})));
        // There is no default case, so a new Hazard needs a branch here; without one the sprite
        // would show just the halo.
        switch (t.hazard) {
            case Hazard::Seed:
                for (int i = 0; i < 8; ++i) {
                    // Eight copies of one spike, 45 degrees apart about the centre. Each has its
                    // own begin and end, otherwise the rotations would add up. The spikes run from
                    // 56 to 88 units out, just beyond the body's radius of 52.
                    s.begin("rotate(" + std::to_string(i * 45) + " 100 100)");
                    s.path("M92,44 L100,12 L108,44 Z", inked(c(0xf4e6c8), kRim));
                    s.end();
                }
                s.circle(100, 100, 52, inked(s.radial({{0, c(0x9ad04a)}, {100, c(0x3a7a2a)}}, 35, 35, 70), kRim));
                break;
            case Hazard::Whirl:
                for (int i = 0; i < 5; ++i) {
                    // A funnel of five rings: the half width falls from 70 to 22 as y goes from 30
                    // to 158, and odd rings are pushed 8 to the right for a wobble.
                    const float y = 30 + static_cast<float>(i) * 32, hw = 70 - static_cast<float>(i) * 12;
                    s.ellipse(100 + static_cast<float>(i % 2) * 8, y, hw, 14,
                              inked(c(0xf0c27a).darker(0.05f * static_cast<float>(i)), kRim));
                }
                break;
            case Hazard::Shards:
                for (const auto& [x, y, r] : {std::array<float, 3>{70, 110, 34}, {130, 100, 40}, {100, 70, 30}})
                    s.path(Path().poly({x - r, y, x - r * 0.2f, y - r, x + r * 0.5f, y - r * 0.6f, x + r, y + r * 0.2f,
                                        x, y + r}),
                           inked(s.linear({{0, kWhite}, {100, a}}, 0, 0, 100, 100), kRim));
                break;
            case Hazard::Meteor:
                // The trail is painted before the rock so that its thick end disappears behind it.
                // Its gradient runs from the lower left to the upper right, fading away from the
                // rock.
                s.path("M90,70 C130,40 180,50 196,30 C186,80 150,110 110,130 Z",
                       fill(s.linear({{0, a, 0.9f}, {100, c(0xffe04a), 0}}, 0, 100, 100, 0)));
                s.circle(80, 118, 46, inked(s.radial({{0, c(0x6a4038)}, {100, c(0x2a1a1e)}}, 35, 35, 70), kRim));
                s.circle(66, 104, 10, fill(c(0x1a1012), 0.8f));
                s.circle(96, 132, 7, fill(c(0x1a1012), 0.8f));
                s.path("M48,126 L62,120 L70,132 L84,124 M92,96 L100,108 L112,104", line(a, 5));
                break;
            case Hazard::Star:
                s.path("M100,10 L118,82 L190,100 L118,118 L100,190 L82,118 L10,100 L82,82 Z",
                       inked(s.linear({{0, c(0xffb0f0)}, {100, a}}, 0, 0, 100, 100), kRim));
                s.circle(100, 100, 16, fill(kWhite));
                break;
            case Hazard::Lightning:
                s.circle(100, 100, 50, fill(s.radial({{0, kWhite}, {60, a}, {100, a.darker(0.3f), 0.6f}})));
                // Each row is the start and end of a bolt. The two points between lie on either
                // side of the midpoint, which makes the kink: from (100, 50) to (110, 8) the path
                // passes (115, 23) and then (99, 35).
                for (const auto& [x1, y1, x2, y2] : {std::array<float, 4>{100, 50, 110, 8},
                                                     {140, 110, 190, 130},
                                                     {60, 120, 14, 150},
                                                     {70, 70, 20, 40}})
                    s.path(Path()
                               .M(x1, y1)
                               .L((x1 + x2) / 2 + 10, (y1 + y2) / 2 - 6)
                               .L((x1 + x2) / 2 - 6, (y1 + y2) / 2 + 6)
                               .L(x2, y2),
                           line(kWhite, 4));
                break;
        }
        out.push_back(engine::Sprite::make(base + '2', s.finish(), {2, 2}));
    }
}

}  // namespace

// Every sprite gets its own canvas, so the loops share nothing but the output list, which is
// appended to and never cleared.
void FoeArt::addTo(std::vector<engine::Sprite>& out) {
    for (int planet = 0; planet < WorldArt::kPlanets; ++planet) {
        for (int kind = 0; kind < kEnemyKinds; ++kind) addEnemy(out, planet, kind);
        const Tyrant& t = kTyrants[static_cast<std::size_t>(planet)];
        const std::string base = "boss/" + std::to_string(planet);
        for (const bool attack : {false, true}) {
            Svg s(320, 320);
            boss(s, t, planet, attack);
            // The resting pose has the plain name and the striking one adds "/attack", both at the
            // same size, so that changing pose does not move the figure.
            out.push_back(engine::Sprite::make(attack ? base + "/attack" : base, s.finish(), {3.2f, 3.2f}));
        }
        {
            // A window of 190 by 190 onto the same design, starting at (40, 10). Its centre (135,
            // 105) is close to the head's centre after the shift, (130, 108), so the boss needs no
            // coordinates of its own here.
            Svg s(40, 10, 190, 190);
            s.rect(40, 10, 190, 190, 0,
                   fill(s.radial({{0, t.glow.lighter(0.2f)}, {60, c(0x6a1a2a)}, {100, c(0x1a0810)}}, 50, 45, 75)));
            boss(s, t, planet, false);
            // A frame with a rounded window, in the boss's dark red.
            Path frame;
            // Two outlines in one path: the full square, then an opening from (48, 18) to (222,
            // 192) with corners of radius 16. That leaves a border 8 wide.
            frame.M(40, 10).H(230).V(200).H(40).Z().M(64, 18).H(206).A(16, 16, 0, false, true, 222, 34).V(176)
                .A(16, 16, 0, false, true, 206, 192).H(64).A(16, 16, 0, false, true, 48, 176).V(34)
                .A(16, 16, 0, false, true, 64, 18).Z();
            Style rim = inked(s.linear({{0, c(0xff8a7a)}, {50, c(0xa01a2a)}, {100, c(0x4a0a14)}}), 3);
            // Both outlines run clockwise, so without even-odd the frame would fill solid and hide
            // the boss.
            rim.evenOdd = true;
            s.path(frame, rim);
            out.push_back(engine::Sprite::make(base + "/portrait", s.finish(), {256, 256}));
        }
        {
            Svg s(60, 30, 150, 150);
            s.rect(60, 30, 150, 150, 0, fill(s.radial({{0, t.glow.lighter(0.2f)}, {100, c(0x3a0a14)}})));
            boss(s, t, planet, false);
            Path plate;
            // The round opening is made of two half circles, from (135, 40) down to (135, 170) and
            // back, because an SVG arc that ends where it starts draws nothing. The plate fills
            // the corners of the square around it.
            plate.M(60, 30)
                .H(210)
                .V(180)
                .H(60)
                .Z()
                .M(135, 40)
                .A(65, 65, 0, true, false, 135, 170)
                .A(65, 65, 0, true, false, 135, 40)
                .Z();
            Style frame = inked(s.linear({{0, c(0xff8a7a)}, {50, c(0xc02a2a)}, {100, c(0x5a0a14)}}), 3.5f);
            frame.evenOdd = true;
            s.path(plate, frame);
            s.circle(135, 105, 65, line(kInk, 3.5f));
            // Portrait and avatar sizes are far larger than the 100 to one scale of the other
            // sprites here; only the square shape has to agree with the canvas.
            out.push_back(engine::Sprite::make(base + "/avatar", s.finish(), {160, 160}));
        }
        addAttacks(out, planet);
    }
    // The saucers belong to no planet, so they stay outside the planet loop and are added once.
    // Their charging version takes the suffix "/charge".
    for (int k = 0; k < kUfos; ++k) {
        for (const bool charging : {false, true}) {
            Svg s(180, 120);
            saucer(s, kSaucers[static_cast<std::size_t>(k)], charging);
            out.push_back(engine::Sprite::make("ufo/" + std::to_string(k) + (charging ? "/charge" : ""), s.finish(),
                                               {1.8f, 1.2f}));
        }
    }
    // One shot serves all the saucers, in a red like that of their charging glow.
    Svg s(70, 40);
    bolt(s, 70, 40, c(0xff3a6a));
    out.push_back(engine::Sprite::make("shot/ufo", s.finish(), {0.7f, 0.4f}));
}

}  // namespace artgen
