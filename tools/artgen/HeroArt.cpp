#include "artgen/HeroArt.h"

#include "artgen/Svg.h"

#include <array>
#include <string>

namespace artgen {
namespace {

enum class Hair { Crest, Ponytail, Buzz, Bob, Swept, Mane, Buns, Curls, Quiff, Braid };
enum class Sleeves { Long, Short, None };

// Everything that makes one hero look like itself.
struct Look {
    Hair hair;
    Rgb hairColour;
    Rgb skin;
    Rgb eyes;
    Rgb energy;       // the colour of the hero's powers, aura and higher-form hair
    Rgb top;          // jacket or vest
    Rgb under;        // shirt showing at the collar
    Rgb trim;
    Rgb pants;
    Rgb boots;
    Rgb belt;
    Sleeves sleeves;
    float shoulders;  // half the shoulder width of the full-body drawing (slim 33 .. broad 44)
    // Accessories: a colour of 0 means the hero has none.
    std::uint32_t headband = 0;
    std::uint32_t scarf = 0;
    std::uint32_t goggles = 0;
    std::uint32_t bracers = 0;
    std::uint32_t cape = 0;
    std::uint32_t mask = 0;
    bool pads = false;  // shoulder guards in the trim colour
};

constexpr Rgb c(std::uint32_t v) { return Rgb::hex(v); }

// Skin tones, light to deep.
constexpr Rgb kSkin[] = {c(0xffe0c4), c(0xf6c9a0), c(0xe0a878), c(0xb97b4f), c(0x8a5434)};

const std::array<Look, HeroArt::kHeroes> kLooks = {{
    // 0, the street brawler: swept crest, red field jacket, gold scarf, sky-blue energy
    {Hair::Crest, c(0x4a2c1d), kSkin[1], c(0x3a6fd8), c(0x3ec6ff), c(0xe8413c), c(0xf4f1e8), c(0xfff3c4),
     c(0x27346b), c(0x3b2a22), c(0xffc93c), Sleeves::Long, 38, 0, 0xffc93c},
    // 1, the healer's daughter: high ponytail, teal suit with gold trim, goggles, magenta energy
    {Hair::Ponytail, c(0x2e1b45), kSkin[0], c(0xd23c8f), c(0xff4fb8), c(0x15a39a), c(0x222a3d), c(0xffd25a),
     c(0x1e3142), c(0x2a2a3a), c(0xffd25a), Sleeves::Short, 33, 0, 0, 0xff9f2e},
    // 2, the miner: buzz cut and red headband, open brown vest, big build, bracers, yellow energy
    {Hair::Buzz, c(0x1f1a18), kSkin[4], c(0x6b3d1c), c(0xffe03a), c(0x8a5a34), c(0xf0e6d2), c(0xf3c36b),
     c(0x3f7d3a), c(0x2b211c), c(0xd9342b), Sleeves::None, 44, 0xe03a2f, 0, 0, 0x9aa4b5},
    // 3, the runner: silver bob, violet coat and cape, wind-green energy
    {Hair::Bob, c(0xd9dde8), kSkin[1], c(0x2f9d5b), c(0x3dff7a), c(0x6a3fb5), c(0x1d1b2e), c(0x63f0a5),
     c(0x22202f), c(0x4a3b73), c(0x63f0a5), Sleeves::Long, 34, 0, 0, 0, 0, 0x3d2a6b},
    // 4, the night fighter: ice-blue swept fringe, black and violet armour, shoulder guards, violet energy
    {Hair::Swept, c(0x9fd4ff), kSkin[2], c(0x7b4fe0), c(0xa36bff), c(0x2a2640), c(0x4b3f7a), c(0xb18cff),
     c(0x1b1a2b), c(0x3a3358), c(0xb18cff), Sleeves::Long, 38, 0, 0, 0, 0, 0, 0, true},
    // 5, the veteran: ash-grey mane down the back, blue high-collar jacket, gold bracers, fire energy
    {Hair::Mane, c(0x75707e), kSkin[2], c(0xb8323f), c(0xff7a2a), c(0x2457c7), c(0xfafafa), c(0xffd23d),
     c(0xf3f0ea), c(0x1f2c5c), c(0xffd23d), Sleeves::Long, 40, 0, 0, 0, 0xffd23d},
    // 6, snow outside and fire within: snow-white buns, ice-blue jacket, white leggings, ember-red energy
    {Hair::Buns, c(0xeef3fb), kSkin[3], c(0x2f7fc8), c(0xff3b4e), c(0x4aa8e0), c(0xffffff), c(0xff5a5a),
     c(0xf2efe9), c(0x2a4a7a), c(0xff5a5a), Sleeves::Short, 33, 0, 0, 0, 0xff5a5a},
    // 7, the mountain monk: ginger curls, saffron robe, stone bracers, jade energy
    {Hair::Curls, c(0xe0702a), kSkin[0], c(0x3a8a3a), c(0x2de0c8), c(0xd9822b), c(0xf7e7c6), c(0xfff0b0),
     c(0x5a3b26), c(0x2b1d14), c(0x6a2a1a), Sleeves::Long, 41, 0, 0, 0, 0x8a94a5},
    // 8, the star-watcher: blond quiff, navy bomber with orange lining, goggles, starlight-blue energy
    {Hair::Quiff, c(0xf2c94c), kSkin[2], c(0x3a9ad9), c(0x4f6bff), c(0x1f2f5c), c(0xff8c2a), c(0xff8c2a),
     c(0x3b3f4a), c(0x1a1a22), c(0xff8c2a), Sleeves::Long, 37, 0, 0, 0x5ad1ff},
    // 9, the thorn clan's heir: dark teal braid, grey and yellow wrap, face mask, thorn-green energy
    {Hair::Braid, c(0x1b4d4f), kSkin[3], c(0x6a9a1f), c(0xb8ff3a), c(0x59606e), c(0xffd23a), c(0xffd23a),
     c(0x2c2f36), c(0x1c1d22), c(0xffd23a), Sleeves::Short, 35, 0, 0, 0, 0x3a3f4a, 0, 0x3a3f4a},
}};

// Half the width of each hero's chin: 0 pointed, 12 square.
constexpr std::array<float, HeroArt::kHeroes> kChin = {6, 0, 12, 4, 0, 10, 2, 12, 8, 6};

// How a form changes a hero: hair volume and colour, glow, eye light.
struct Form {
    int level = 0;
    float hairScale = 1;
    Rgb hair, hairLight, hairDark;
    float glow = 0;  // 0 none, up to 1 for the highest form
};

Form formOf(const Look& look, int level) {
    Form f;
    f.level = level;
    f.hairScale = level == 0 ? 1.0f : level == 1 ? 1.1f : 1.24f;
    switch (level) {
        case 0: f.hair = look.hairColour; break;
        case 1: f.hair = look.energy.mix(look.hairColour, 0.15f).darker(0.12f); break;
        default: f.hair = look.energy.lighter(0.15f); break;
    }
    f.hairLight = f.hair.lighter(level == 2 ? 0.7f : 0.35f);
    f.hairDark = f.hair.darker(0.35f);
    f.glow = level == 0 ? 0.0f : level == 1 ? 0.5f : 1.0f;
    return f;
}

constexpr float kLine = 2.6f;  // outline width in the full-body drawing's units

// A limb as a thick round stroke with an ink rim: two strokes, the ink one wider.
void limb(Svg& s, const Path& p, float width, Rgb colour, float rim = kLine) {
    s.path(p, line(kInk, width + 2 * rim));
    s.path(p, line(colour, width));
}

// The hair, drawn in head coordinates: the head spans x -30..30, crown at y -36, chin at y 38. The back part
// goes behind the head, the front over it.
void hairBack(Svg& s, const Look& look, const Form& f) {
    const std::string fillPaint = s.linear({{0, f.hairLight}, {55, f.hair}, {100, f.hairDark}}, 0, 0, 0, 100);
    const Style st = inked(fillPaint, kLine);
    switch (look.hair) {
        case Hair::Ponytail:
            s.path("M-14,-34 C-44,-52 -62,-30 -58,2 C-56,22 -48,42 -40,60 C-38,38 -34,18 -22,-6 Z", st);
            s.circle(-20, -30, 6, inked(look.trim, kLine));
            break;
        case Hair::Swept:
            s.path("M-34,-6 C-40,22 -36,40 -30,52 L-22,34 L-16,48 L-8,30 L8,30 L16,48 L22,34 L30,52 "
                   "C36,40 40,22 34,-6 Z", st);
            break;
        case Hair::Mane:
            s.path("M-36,-24 Q-54,-10 -46,10 Q-54,30 -46,50 Q-50,70 -40,90 Q-34,76 -28,70 Q-26,86 -16,96 Q-14,80 -4,72 "
                   "L4,72 Q14,80 16,96 Q26,86 28,70 Q34,76 40,90 Q50,70 46,50 Q54,30 46,10 Q54,-10 36,-24 Z", st);
            break;
        case Hair::Bob:
            s.path("M-36,-8 C-40,14 -38,30 -30,36 L30,36 C38,30 40,14 36,-8 Z", st);
            break;
        case Hair::Curls:
            s.path("M-36,-10 Q-52,-6 -48,10 Q-56,24 -42,32 Q-40,44 -28,40 L28,40 Q40,44 42,32 Q56,24 48,10 "
                   "Q52,-6 36,-10 Z", st);
            break;
        default: break;
    }
}

void hairFront(Svg& s, const Look& look, const Form& f) {
    const std::string fillPaint = s.linear({{0, f.hairLight}, {50, f.hair}, {100, f.hairDark}}, 0, 0, 30, 100);
    const Style st = inked(fillPaint, kLine);
    switch (look.hair) {
        case Hair::Crest:
            s.path("M32,4 C38,-26 22,-42 2,-42 C2,-62 -22,-80 -46,-76 C-34,-66 -30,-54 -32,-40 C-38,-30 -36,-12 -32,4 "
                   "L-26,-10 L-16,-2 L-12,-16 L-2,-8 L4,-20 L14,-8 L18,-18 L26,-4 Z", st);
            break;
        case Hair::Ponytail:
            s.path("M-33,6 C-38,-28 -18,-44 4,-42 C26,-42 38,-26 33,6 L28,-12 C20,-16 10,-22 4,-28 C-4,-18 -18,-14 "
                   "-28,-12 Z", st);
            break;
        case Hair::Buzz:
            s.path("M-31,-2 C-34,-30 -16,-40 0,-40 C16,-40 34,-30 31,-2 C26,-14 16,-20 0,-20 C-16,-20 -26,-14 -31,-2 Z",
                   st);
            break;
        case Hair::Bob:
            s.path("M-36,24 C-42,-22 -22,-44 0,-44 C22,-44 42,-22 36,24 L28,24 C30,4 28,-6 26,-12 L-26,-12 "
                   "C-28,-6 -30,4 -28,24 Z", st);
            break;
        case Hair::Swept:
            s.path("M-34,6 C-40,-28 -18,-46 4,-44 C28,-42 40,-24 34,6 L30,-10 C20,-6 10,8 -2,22 C2,6 2,-4 -4,-12 "
                   "C-12,-8 -22,-6 -30,-8 Z", st);
            break;
        case Hair::Mane:
            s.path("M-34,4 Q-42,-14 -32,-26 Q-34,-44 -14,-44 Q-4,-54 10,-46 Q30,-48 34,-30 Q44,-18 34,4 Q30,-8 24,-10 "
                   "Q18,-2 12,-14 Q4,-4 -4,-16 Q-12,-4 -18,-14 Q-26,-8 -34,4 Z", st);
            break;
        case Hair::Buns:
            s.circle(-26, -34, 15, st);
            s.circle(26, -34, 15, st);
            s.path("M-32,4 C-38,-26 -20,-42 0,-42 C20,-42 38,-26 32,4 L26,-12 L4,-16 L0,-26 L-4,-16 L-26,-12 Z", st);
            break;
        case Hair::Curls:
            s.path("M-34,6 C-48,0 -50,-18 -40,-26 C-46,-40 -32,-52 -20,-46 C-14,-60 4,-60 10,-50 C20,-60 38,-52 36,-40 "
                   "C50,-34 48,-14 36,-8 C40,0 38,6 34,6 L26,-8 C18,-2 10,-12 4,-6 C-2,-12 -12,-2 -18,-10 C-24,-2 "
                   "-30,-4 -34,6 Z", st);
            break;
        case Hair::Quiff:
            s.path("M-31,0 C-34,-20 -26,-30 -18,-34 C-14,-58 14,-72 44,-62 C34,-56 30,-48 30,-40 C36,-30 34,-14 31,0 "
                   "C28,-12 24,-18 18,-20 C6,-22 -16,-20 -24,-16 C-28,-12 -30,-6 -31,0 Z", st);
            break;
        case Hair::Braid:
            for (int i = 0; i < 5; ++i) {
                const float y = 22.0f + static_cast<float>(i) * 11;
                s.ellipse(34 + static_cast<float>(i) * 1.5f, y, 8.5f - static_cast<float>(i) * 0.6f, 7, st);
            }
            s.path("M31,74 L30,84 L40,84 L38,74 Z", inked(look.trim, kLine));
            s.path("M-33,6 C-38,-26 -20,-44 2,-42 C24,-42 40,-26 33,10 C30,-6 24,-14 14,-18 C4,-20 -10,-18 -20,-12 "
                   "C-26,-8 -30,0 -33,6 Z", st);
            break;
    }
}

// Flame tongues rising from the hair in the highest form.
void hairFlares(Svg& s, const Look& look, const Form& f) {
    if (f.level < 2) return;
    const Style st = fill(look.energy.lighter(0.55f), 0.85f);
    s.path("M-20,-40 Q-30,-62 -22,-76 Q-16,-58 -8,-48 Z", st);
    s.path("M-2,-46 Q-6,-74 6,-90 Q10,-66 12,-48 Z", st);
    s.path("M16,-42 Q22,-64 34,-72 Q30,-54 26,-38 Z", st);
}

// Higher forms scale the hair up about the crown.
std::string grow(const Form& f) { return "translate(0,-6) scale(" + Svg::num(f.hairScale) + ") translate(0,6)"; }

// What lies behind the head and the body: the form's glow and the long hair.
void headBack(Svg& s, const Look& look, const Form& f) {
    if (f.glow > 0)
        s.circle(0, -6, 58, fill(s.radial({{40, look.energy, 0.55f * f.glow}, {100, look.energy, 0}}), 1));
    s.begin(grow(f));
    hairBack(s, look, f);
    s.end();
}

// The head in head coordinates; turn moves the face towards the side the hero looks at (0 looks ahead).
void head(Svg& s, const Look& look, const Form& f, float turn, float chin) {
    const Rgb shade = look.skin.mix(Rgb::hex(0x8a3b4a), 0.22f);
    // Ears, then the face.
    s.ellipse(-30 + turn * 0.4f, 6, 6, 9, inked(look.skin, kLine));
    if (turn < 4) s.ellipse(30 + turn * 0.4f, 6, 6, 9, inked(look.skin, kLine));
    s.path(Path().M(-30, -2).C(-30, -42, 30, -42, 30, -2).C(30, 20, chin + 14, 36, chin, 38).H(-chin)
               .C(-chin - 14, 36, -30, 20, -30, -2).Z(),
           inked(look.skin, kLine));
    s.path("M-28,10 C-24,26 -12,34 0,36 C-10,30 -20,22 -22,8 Z", fill(shade, 0.5f));
    // Eyes: white, iris, pupil and a highlight; the highest form lights the iris with the hero's energy.
    const Rgb iris = f.level == 2 ? look.energy.lighter(0.3f) : look.eyes;
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * 12 + turn;
        const float w = (turn > 0 && side < 0) ? 0.8f : 1.0f;
        Path eye;
        eye.M(x - 8 * w, 4).Q(x - side * 2, -4, x + 8 * w, 2).L(x + 7 * w, 9).Q(x, 13, x - 7 * w, 9).Z();
        s.path(eye, inked(kWhite, 1.6f));
        if (f.level == 2) s.circle(x + 1, 5, 8, fill(look.energy, 0.35f));
        s.circle(x + 1.2f, 5, 4.6f, fill(iris));
        s.circle(x + 1.2f, 5, 2.2f, fill(f.level == 2 ? kWhite : kInk));
        s.circle(x + 2.6f, 3.2f, 1.3f, fill(kWhite));
        // Brows slant down towards the nose: the heroes look ready to fight.
        const float inner = x - side * 8 * w;
        const float outer = x + side * 9 * w;
        s.path(Path().poly({outer, -9, outer, -5, inner, -2.5f, inner, -6.5f}), fill(f.hairDark.mix(kInk, 0.5f)));
    }
    // Nose and mouth.
    s.path(Path().M(2 + turn, 12).L(-1 + turn, 19).L(3 + turn, 19), line(shade.darker(0.2f), 1.8f));
    if (look.mask != 0) {
        s.path(Path().M(-29, 14).C(-20, 18, 20, 18, 29, 14).C(26, 30, 12, 38, 0, 38).C(-12, 38, -26, 30, -29, 14).Z(),
               inked(c(look.mask), kLine));
        s.path(Path().M(-20, 22).Q(0, 26, 20, 22), line(c(look.mask).lighter(0.3f), 1.6f));
    } else {
        s.path(Path().M(-6 + turn, 26).Q(turn, 30, 7 + turn, 24), line(kInk, 2.2f));
    }
    // Energy marks under the eyes in the highest form.
    if (f.level == 2) {
        for (const float side : {-1.0f, 1.0f}) {
            const float x = side * 16 + turn;
            s.path(Path().M(x - 4, 14).L(x, 18).L(x + 4, 14), line(look.energy.lighter(0.4f), 2));
        }
    }
    s.begin(grow(f));
    hairFront(s, look, f);
    hairFlares(s, look, f);
    s.end();
    if (look.headband != 0) {
        const Rgb band = c(look.headband);
        s.path("M-32,-12 C-20,-20 20,-20 32,-12 L32,-4 C20,-12 -20,-12 -32,-4 Z", inked(band, kLine));
        s.path("M-32,-10 C-44,-8 -54,2 -60,14 L-52,16 C-48,6 -42,0 -32,-4 Z", inked(band.darker(0.15f), kLine));
    }
    if (look.goggles != 0) {
        const Rgb lens = c(look.goggles);
        s.path("M-30,-20 C-20,-26 20,-26 30,-20", line(kInk, 5));
        for (const float x : {-12.0f, 12.0f}) {
            s.ellipse(x, -22, 10, 7, inked(Rgb::hex(0x4a4e5a), kLine));
            s.ellipse(x, -22, 6.5f, 4.5f, fill(s.linear({{0, lens.lighter(0.6f)}, {100, lens}})));
        }
    }
}

// A clenched fist with knuckle creases.
void fist(Svg& s, float x, float y, float r, Rgb skin, float rim) {
    s.rect(x - r, y - r * 0.9f, 2 * r, 1.8f * r, r * 0.6f, inked(skin, rim));
    const Style crease = line(skin.darker(0.35f), rim * 0.6f);
    for (const float dx : {-0.35f, 0.3f})
        s.path(Path().M(x + dx * r, y - r * 0.85f).L(x + dx * r, y - r * 0.2f), crease);
    s.path(Path().M(x - r * 0.8f, y + r * 0.15f).Q(x, y + r * 0.45f, x + r * 0.6f, y + r * 0.1f), crease);
}

// The standing hero, front view, in a 200 by 300 drawing; portraits and avatars are crops of it.
void fullBody(Svg& s, const Look& look, const Form& f, float chin) {
    const float sw = look.shoulders;
    const Rgb topShade = look.top.darker(0.25f);
    s.begin("translate(100,60)");
    headBack(s, look, f);
    s.end();
    if (look.cape != 0) {
        const Rgb cape = c(look.cape);
        s.path(Path().M(100 - sw, 118).C(100 - sw - 20, 180, 100 - sw - 26, 240, 100 - sw - 30, 276).L(100, 262)
                   .L(100 + sw + 30, 276).C(100 + sw + 26, 240, 100 + sw + 20, 180, 100 + sw, 118).Z(),
               inked(s.linear({{0, cape}, {100, cape.darker(0.4f)}}), kLine));
    }
    if (look.scarf != 0) {
        const Rgb scarf = c(look.scarf);
        s.path("M94,112 C82,122 68,116 54,126 C42,134 32,132 20,140 L24,146 L16,152 L28,156 C40,148 50,150 60,142 "
               "C72,134 86,138 98,124 Z", inked(scarf.darker(0.12f), kLine));
    }
    // Legs and boots.
    for (const float side : {-1.0f, 1.0f}) {
        limb(s, Path().M(100 + side * 14, 190).L(100 + side * 24, 238).L(100 + side * 30, 276), 25, look.pants);
        limb(s, Path().M(100 + side * 28, 260).L(100 + side * 31, 282), 27, look.boots);
        s.ellipse(100 + side * 35, 289, 17, 9, inked(look.boots, kLine));
        s.path(Path().M(100 + side * 20, 262).L(100 + side * 40, 262), line(look.trim, 3));
    }
    // Hips, torso, collar and belt.
    s.path(Path().M(100 - 30, 180).L(100 + 30, 180).L(100 + 34, 206).L(100, 212).L(100 - 34, 206).Z(),
           inked(look.pants, kLine));
    Path torso;
    torso.M(100 - sw, 114).Q(100, 104, 100 + sw, 114).L(100 + 28, 190).L(100 - 28, 190).Z();
    s.path(torso, inked(s.linear({{0, look.top.lighter(0.12f)}, {100, topShade}}, 0, 0, 100, 100), kLine));
    s.path("M86,108 L100,140 L114,108 Z", inked(look.under, kLine));
    s.path(Path().M(100 - sw + 4, 116).L(100 - 18, 186), line(look.trim, 3.5f));
    s.path(Path().M(100 + sw - 4, 116).L(100 + 18, 186), line(look.trim, 3.5f));
    s.path(Path().M(100, 140).L(100, 184), line(topShade.darker(0.2f), 2.5f));
    s.rect(70, 180, 60, 12, 3, inked(look.belt, kLine));
    s.rect(94, 179, 12, 14, 2, inked(look.trim, 2));
    if (look.pads) {
        for (const float side : {-1.0f, 1.0f})
            s.path(Path().M(100 + side * (sw - 14), 108).Q(100 + side * (sw + 12), 102, 100 + side * (sw + 14), 132)
                       .Q(100 + side * (sw - 2), 128, 100 + side * (sw - 16), 120).Z(),
                   inked(s.linear({{0, look.trim.lighter(0.3f)}, {100, look.trim.darker(0.2f)}}), kLine));
    }
    // Arms: the left hangs with a clenched fist, the right is raised with energy in the fist.
    const Rgb sleeve = look.sleeves == Sleeves::None ? look.skin : look.top;
    const Rgb forearm = look.sleeves == Sleeves::Long ? look.top : look.skin;
    const float lx = 100 - sw;
    const float rx = 100 + sw;
    limb(s, Path().M(lx + 6, 122).L(lx - 8, 156), 19, sleeve);
    limb(s, Path().M(lx - 8, 156).L(lx - 2, 190), 17, forearm);
    limb(s, Path().M(rx - 6, 122).L(rx + 18, 150), 19, sleeve);
    limb(s, Path().M(rx + 18, 150).L(rx + 10, 112), 17, forearm);
    if (look.bracers != 0) {
        limb(s, Path().M(lx - 6, 172).L(lx - 3, 184), 20, c(look.bracers));
        limb(s, Path().M(rx + 16, 138).L(rx + 12, 124), 20, c(look.bracers));
    } else if (look.sleeves == Sleeves::Long) {
        limb(s, Path().M(lx - 4, 180).L(lx - 3, 184), 19, look.trim);
        limb(s, Path().M(rx + 12, 122).L(rx + 11, 118), 19, look.trim);
    }
    if (f.glow > 0)
        s.circle(rx + 10, 106, 16 + 12 * f.glow,
                 fill(s.radial({{0, kWhite}, {35, look.energy, 0.9f}, {100, look.energy, 0}})));
    fist(s, lx - 2, 195, 10, look.skin, kLine);
    fist(s, rx + 10, 107, 10.5f, look.skin, kLine);
    // Neck and head.
    s.rect(91, 92, 18, 18, 4, inked(look.skin, kLine));
    s.path("M91,100 L109,100 L109,106 L91,110 Z", fill(look.skin.darker(0.2f), 0.6f));
    if (look.scarf != 0) {
        const Rgb scarf = c(look.scarf);
        s.path("M82,104 C92,112 108,112 118,104 L122,116 C108,124 92,124 78,116 Z", inked(scarf, kLine));
    }
    s.begin("translate(100,60)");
    head(s, look, f, 0, chin);
    s.end();
}

// Energy trim lines over the body in the higher forms.
void formMarks(Svg& s, const Look& look, const Form& f) {
    if (f.level == 0) return;
    const Style st = line(look.energy.lighter(0.5f), f.level == 2 ? 3.0f : 2.0f, 0.9f);
    s.path(Path().M(100 - look.shoulders + 2, 120).Q(92, 150, 96, 176), st);
    s.path(Path().M(100 + look.shoulders - 2, 120).Q(108, 150, 104, 176), st);
    if (f.level == 2) {
        for (const float side : {-1.0f, 1.0f})
            s.path(Path().M(100 + side * 20, 220).L(100 + side * 26, 250), st);
    }
}

// The aura: flame tongues around a figure. Drawn in a 100 by 120 box whose centre is the figure's middle.
// A hollow aura leaves the middle clear, for flames laid over the figure as well as behind it.
void auraFlames(Svg& s, Rgb colour, float strength, bool hollow = false) {
    const float a = 0.35f + 0.45f * strength;
    const char* outer =
        "M50,118 C18,116 6,92 10,66 C12,50 6,40 2,26 C14,32 18,40 20,46 C18,30 22,16 30,4 C32,18 36,26 40,30 "
        "C42,16 46,8 50,0 C54,8 58,16 60,30 C64,26 68,18 70,4 C78,16 82,30 80,46 C82,40 86,32 98,26 "
        "C94,40 88,50 90,66 C94,92 82,116 50,118 Z";
    if (hollow) {
        s.path(outer,
               fill(s.radial({{66, colour, 0}, {84, colour, a * 0.75f}, {100, colour.lighter(0.4f), a}}, 50, 60, 55)));
        s.path(outer, line(colour.lighter(0.6f), 1.4f, 0.8f));
    } else {
        s.path(outer,
               fill(s.radial({{30, colour.lighter(0.6f), 0}, {62, colour, a * 0.7f}, {100, colour.lighter(0.3f), a}},
                             50, 62, 55)));
        s.path(
            "M50,112 C28,110 20,92 24,72 C26,60 22,52 20,42 C28,48 32,54 32,58 C32,44 36,32 42,22 C44,34 46,40 50,44 "
            "C54,40 56,34 58,22 C64,32 68,44 68,58 C68,54 72,48 80,42 C78,52 74,60 76,72 C80,92 72,110 50,112 Z",
            fill(s.radial({{20, kWhite, 0}, {70, colour.lighter(0.5f), 0.35f * a}, {100, kWhite, 0.6f * a}}, 50, 66,
                          50)));
    }
    if (strength >= 0.75f) {
        const Style bolt = line(kWhite, 1.6f, 0.9f);
        s.path("M16,50 L22,58 L18,62 L26,72", bolt);
        s.path("M84,44 L78,54 L84,58 L76,70", bolt);
        for (const auto& [x, y] : {std::array<float, 2>{12, 84}, {88, 88}, {30, 12}, {72, 14}, {50, 6}})
            s.circle(x, y, 1.8f, fill(kWhite, 0.9f));
    }
}

// Where the aura sits behind a full portrait.
constexpr const char* kFullAura = "translate(0,-6) scale(2,2.5)";

// The battle figure, turned to the right, in a 120 by 160 drawing (1.2 by 1.6 world units).
void figure(Svg& s, const Look& look, const Form& f, bool attack, float chin) {
    constexpr float r = 2.4f;  // thinner rim: the figure is shown small
    const Rgb sleeve = look.sleeves == Sleeves::None ? look.skin : look.top;
    const Rgb forearm = look.sleeves == Sleeves::Long ? look.top : look.skin;
    s.begin("translate(64,32) scale(0.58)");
    headBack(s, look, f);
    s.end();
    if (look.cape != 0)
        s.path("M50,58 C40,80 30,104 18,126 L54,112 Z", inked(c(look.cape).darker(0.1f), r));
    if (look.scarf != 0)
        s.path(
            attack
                ? "M58,54 C46,50 36,58 24,52 C18,50 12,52 6,50 L10,55 L4,60 C14,62 22,60 30,62 C42,64 48,60 58,62 Z"
                : "M58,54 C48,58 44,66 36,70 C30,74 26,78 22,86 L28,86 L26,94 C32,86 40,82 46,76 C52,70 54,66 60,62 Z",
            inked(c(look.scarf).darker(0.12f), r));
    // Back arm behind the body.
    if (attack) {
        limb(s, Path().M(54, 64).L(42, 74), 10, sleeve, r);
        limb(s, Path().M(42, 74).L(46, 86), 9, forearm, r);
        fist(s, 47, 88, 5.5f, look.skin, r);
    } else {
        limb(s, Path().M(56, 64).L(50, 80), 10, sleeve, r);
        limb(s, Path().M(50, 80).L(64, 78), 9, forearm, r);
        fist(s, 66, 77, 5.5f, look.skin, r);
    }
    // Legs in a fighting stance, boots, hips.
    limb(s, Path().M(56, 98).L(46, 122).L(36, 144), 13, look.pants, r);
    limb(s, Path().M(68, 98).L(82, 120).L(84, 142), 13, look.pants, r);
    limb(s, Path().M(38, 136).L(35, 146), 14, look.boots, r);
    limb(s, Path().M(84, 134).L(85, 146), 14, look.boots, r);
    s.ellipse(33, 151, 10, 5, inked(look.boots, r));
    s.ellipse(90, 151, 10, 5, inked(look.boots, r));
    s.path("M48,92 L78,92 L80,106 L46,106 Z", inked(look.pants, r));
    // Torso, turned: the chest faces right.
    s.path("M46,62 Q62,52 80,60 L78,96 L48,96 Z",
           inked(s.linear({{0, look.top.lighter(0.15f)}, {100, look.top.darker(0.25f)}}, 0, 0, 100, 100), r));
    s.path("M66,58 L74,74 L80,60 Z", inked(look.under, 1.8f));
    s.path(Path().M(72, 62).L(70, 94), line(look.trim, 2.4f));
    s.rect(47, 90, 32, 7, 2, inked(look.belt, r));
    if (look.pads) s.path("M62,54 Q80,50 82,68 Q72,64 62,64 Z", inked(look.trim, r));
    if (f.level > 0)
        s.path("M50,66 Q56,80 52,94", line(look.energy.lighter(0.5f), f.level == 2 ? 2.4f : 1.6f, 0.9f));
    // Front arm: a guard, or thrust forward with the palm open and burning.
    if (attack) {
        limb(s, Path().M(70, 64).L(86, 66), 10, sleeve, r);
        limb(s, Path().M(86, 66).L(100, 64), 9, forearm, r);
        if (look.bracers != 0) limb(s, Path().M(92, 65).L(98, 64.5f), 10, c(look.bracers), r);
        s.circle(106, 64, 12, fill(s.radial({{0, kWhite}, {40, look.energy, 0.9f}, {100, look.energy, 0}})));
        s.ellipse(104, 64, 5, 6.5f, inked(look.skin, r));
    } else {
        limb(s, Path().M(70, 64).L(84, 80), 10, sleeve, r);
        limb(s, Path().M(84, 80).L(92, 68), 9, forearm, r);
        if (look.bracers != 0) limb(s, Path().M(88, 74).L(90, 71), 10, c(look.bracers), r);
        fist(s, 93, 66, 6, look.skin, r);
    }
    // Neck and head, a little larger than life so the face reads in battle.
    s.rect(58, 46, 10, 12, 3, inked(look.skin, r));
    s.begin("translate(64,32) scale(0.58)");
    head(s, look, f, 7, chin);
    s.end();
}

void portrait(Svg& s, const Look& look, const Form& f, float chin) {
    const Rgb deep = look.energy.darker(0.55f);
    s.rect(32, -12, 136, 136, 0,
           fill(s.radial({{0, look.energy.lighter(0.35f)}, {60, look.energy.darker(0.1f)}, {100, deep}}, 50, 40, 75)));
    for (int i = 0; i < 8; ++i) {
        Path ray;
        const float x = 32 + static_cast<float>(i) * 18;
        ray.M(100, 50).L(x, -12).L(x + 8, -12).Z();
        s.path(ray, fill(kWhite, 0.08f));
    }
    fullBody(s, look, f, chin);
    formMarks(s, look, f);
}

std::string key(int hero, int form, const char* what) {
    return "hero/" + std::to_string(hero) + '/' + std::to_string(form) + '/' + what;
}

// Icons of the four skills: a single bolt, a spread of bolts, a beam, a burst.
void skillSymbol(Svg& s, int skill, Rgb colour) {
    const std::string glow = s.radial({{0, kWhite}, {45, colour.lighter(0.4f)}, {100, colour}});
    const Style st = inked(glow, 4);
    switch (skill) {
        case 0: s.path("M92,18 L40,90 L74,86 L60,142 L120,66 L84,70 L104,18 Z", st); break;
        case 1:
            for (const float y : {46.0f, 80.0f, 114.0f}) {
                s.ellipse(104, y, 20, 11, st);
                s.path(Path().M(30, y).L(80, y - 6).L(80, y + 6).Z(), fill(colour.lighter(0.4f), 0.9f));
            }
            break;
        case 2:
            s.rect(52, 64, 92, 32, 16, st);
            s.rect(60, 72, 80, 16, 8, fill(kWhite));
            s.circle(46, 80, 26, st);
            s.circle(46, 80, 12, fill(kWhite));
            break;
        default:
            s.path("M80,14 L94,58 L140,44 L108,78 L144,112 L96,102 L80,146 L66,102 L18,112 L54,78 L20,44 L66,58 Z", st);
            s.circle(80, 80, 16, fill(kWhite));
            break;
    }
}

void add(std::vector<engine::Sprite>& out, std::string name, Svg& s, engine::Vec2 size) {
    out.push_back(engine::Sprite::make(std::move(name), s.finish(), size));
}

// The pictures of one hero in one form.
void addForm(std::vector<engine::Sprite>& out, int id, int level) {
    const Look& look = kLooks[static_cast<std::size_t>(id)];
    const float chin = kChin[static_cast<std::size_t>(id)];
    const Form f = formOf(look, level);
    {
        Svg s(32, -12, 136, 136);
        portrait(s, look, f, chin);
        add(out, key(id, level, "portrait"), s, {256, 256});
    }
    {
        Svg s(-10, -36, 220, 330);
        if (level > 0) {
            s.begin(kFullAura);
            auraFlames(s, look.energy, f.glow);
            s.end();
        }
        fullBody(s, look, f, chin);
        formMarks(s, look, f);
        add(out, key(id, level, "full"), s, {400, 600});
    }
    {
        // A square plate with a round window over the face.
        Svg s(52, 6, 96, 96);
        s.rect(52, 6, 96, 96, 0, fill(s.radial({{0, look.energy.lighter(0.3f)}, {100, look.energy.darker(0.5f)}})));
        fullBody(s, look, f, chin);
        Path plate;
        plate.M(52, 6).H(148).V(102).H(52).Z().M(100, 12).A(42, 42, 0, true, false, 100, 96)
            .A(42, 42, 0, true, false, 100, 12).Z();
        Style frame = inked(s.linear({{0, Rgb::hex(0xfff1a8)}, {50, Rgb::hex(0xf2b233)}, {100, Rgb::hex(0xa8621b)}}),
                            2.5f);
        frame.evenOdd = true;
        s.path(plate, frame);
        s.circle(100, 54, 42, line(kInk, 2.5f));
        add(out, key(id, level, "avatar"), s, {160, 160});
    }
    for (const bool attack : {false, true}) {
        Svg s(120, 160);
        figure(s, look, f, attack, chin);
        add(out, key(id, level, attack ? "attack" : "figure"), s, {1.2f, 1.6f});
    }
    {
        Svg s(100, 120);
        auraFlames(s, look.energy, 0.2f + 0.4f * static_cast<float>(level));
        add(out, key(id, level, "aura"), s, {2.0f, 2.4f});
    }
}

// The charging circle and the skill icons of one hero.
void addKit(std::vector<engine::Sprite>& out, int id) {
    const Rgb e = kLooks[static_cast<std::size_t>(id)].energy;
    const std::string base = "hero/" + std::to_string(id) + '/';
    {
        Svg s(100, 100);
        s.circle(50, 50, 48, fill(s.radial({{0, kWhite, 0.9f}, {30, e, 0.7f}, {70, e, 0.25f}, {100, e, 0}})));
        s.circle(50, 50, 34, line(e.lighter(0.5f), 4, 0.9f));
        s.circle(50, 50, 22, line(kWhite, 2.5f, 0.8f));
        add(out, base + "circle", s, {1.2f, 1.2f});
    }
    for (int k = 0; k < HeroArt::kSkills; ++k) {
        Svg s(160, 160);
        // A dark tile with a rim of the hero's colour: the same for light and dark energies.
        s.rect(4, 4, 152, 152, 28,
               inked(s.radial({{0, e.mix(Rgb::hex(0x2a2f6a), 0.55f)}, {100, Rgb::hex(0x151836)}}), 6));
        s.rect(12, 12, 136, 136, 22, line(e, 5, 0.9f));
        s.rect(18, 16, 124, 52, 20, fill(kWhite, 0.1f));
        skillSymbol(s, k, e);
        add(out, base + "skill/" + std::to_string(k), s, {160, 160});
    }
}

// The shots of the four skills in the hero's energy colour.
void addShots(std::vector<engine::Sprite>& out, int id) {
    const Rgb e = kLooks[static_cast<std::size_t>(id)].energy;
    const std::string base = "hero/" + std::to_string(id) + '/';
    {
        Svg s(140, 70);
        s.path("M4,35 C30,20 70,16 100,18 C130,20 136,50 100,52 C70,54 30,50 4,35 Z",
               fill(s.linear({{0, e, 0}, {60, e, 0.8f}, {100, e}}, 0, 0, 100, 0)));
        s.ellipse(100, 35, 32, 17, fill(s.radial({{0, kWhite}, {50, e.lighter(0.5f)}, {100, e, 0.8f}})));
        s.ellipse(106, 35, 16, 9, fill(kWhite));
        add(out, base + "bullet", s, {0.7f, 0.35f});
    }
    {
        Svg s(100, 100);
        s.circle(50, 50, 48, fill(s.radial({{0, kWhite}, {40, e.lighter(0.4f)}, {75, e, 0.8f}, {100, e, 0}})));
        s.circle(56, 44, 12, fill(kWhite, 0.9f));
        add(out, base + "orb", s, {0.45f, 0.45f});
    }
    {
        // The beam: 10 units long; its left end sits at the hand, a flare marks the head.
        Svg s(1000, 110);
        s.rect(30, 10, 920, 90, 45,
               fill(s.linear({{0, e, 0.5f}, {30, e, 0.9f}, {50, e.lighter(0.4f)}, {70, e, 0.9f}, {100, e, 0.5f}})));
        s.rect(40, 30, 900, 50, 25, fill(s.linear({{0, e.lighter(0.6f)}, {50, kWhite}, {100, e.lighter(0.6f)}})));
        s.circle(940, 55, 54, fill(s.radial({{0, kWhite}, {45, e.lighter(0.5f)}, {100, e, 0}})));
        s.circle(40, 55, 50, fill(s.radial({{0, kWhite}, {50, e.lighter(0.3f), 0.8f}, {100, e, 0}})));
        add(out, base + "beam", s, {10, 1.1f});
    }
    {
        // The fourth skill: a whirling pillar of energy over all three lanes.
        Svg s(450, 540);
        s.ellipse(225, 270, 220, 268,
                  fill(s.radial({{0, kWhite, 0.9f}, {35, e.lighter(0.3f), 0.8f}, {80, e, 0.45f}, {100, e, 0}})));
        for (int i = 0; i < 5; ++i) {
            const float y = 60 + static_cast<float>(i) * 105;
            s.path(Path().M(40, y + 30).C(120, y - 30, 330, y - 30, 410, y + 20), line(kWhite, 10, 0.55f));
            s.path(Path().M(60, y + 60).C(160, y + 10, 300, y + 10, 390, y + 60), line(e.lighter(0.5f), 8, 0.6f));
        }
        s.ellipse(225, 270, 60, 250, fill(s.radial({{0, kWhite}, {100, kWhite, 0}})));
        add(out, base + "nova", s, {4.5f, 5.4f});
    }
}

// The shared aura list and the ki pictures, weakest first. The ki pictures share the full portrait's frame.
void addAurasAndKi(std::vector<engine::Sprite>& out) {
    constexpr std::array<std::uint32_t, HeroArt::kAuras> auras = {0xfff4b0, 0xffd23d, 0xffa020,
                                                                  0xffe040, 0x9fe8ff, 0xd65cff};
    for (int k = 0; k < HeroArt::kAuras; ++k) {
        Svg s(100, 120);
        auraFlames(s, Rgb::hex(auras[static_cast<std::size_t>(k)]), 0.3f + 0.14f * static_cast<float>(k));
        add(out, "aura/" + std::to_string(k), s, {2.0f, 2.4f});
    }
    constexpr std::array<std::uint32_t, HeroArt::kKiLevels> ki = {0xffd23d, 0x5ab8ff, 0xb06bff, 0xffe85a,
                                                                  0xff5a4a, 0x5aff9a, 0xff7af0};
    for (int k = 0; k < HeroArt::kKiLevels; ++k) {
        Svg s(-10, -36, 220, 330);
        s.begin(kFullAura);
        auraFlames(s, Rgb::hex(ki[static_cast<std::size_t>(k)]), 0.4f + 0.1f * static_cast<float>(k), true);
        s.end();
        add(out, "ki/" + std::to_string(k), s, {400, 600});
    }
}

}  // namespace

void HeroArt::addTo(std::vector<engine::Sprite>& out) {
    for (int id = 0; id < kHeroes; ++id) {
        for (int level = 0; level < kForms; ++level) addForm(out, id, level);
        addKit(out, id);
        addShots(out, id);
    }
    addAurasAndKi(out);
}

}  // namespace artgen
