/*
 * Draws the pictures of the game's interface and of its simulated adverts, and appends them to a
 * list as named sprites. addTo() goes through them group by group: it makes an Svg of the
 * picture's size, lets the helpers paint into it from back to front, and hands it to a small
 * lambda that finishes the document and stores the sprite. The helpers share the ink rim and a few
 * colours but keep no state, so a picture depends on nothing but its own block. Most positions are
 * plain numbers fitted to one canvas size, so a canvas and its drawing have to change together.
 */
#include "artgen/UiArt.h"

#include "artgen/Lettering.h"
#include "artgen/Svg.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace artgen {
namespace {

constexpr Rgb c(std::uint32_t v) { return Rgb::hex(v); }
constexpr float kPi = std::numbers::pi_v<float>;
// A stroke is centred on the edge of its shape, so with inked() half of this, 3 units, reaches
// outside. Shapes near the canvas edge need that margin.
constexpr float kRim = 6;

const Rgb kGold = c(0xffc83a);
const Rgb kNavy = c(0x1e2a5a);
const Rgb kGrey = c(0x8a90a0);

// Chosen by the caller and read by plate() and disc(), which derive colour, lip and offset from
// it.
enum class Press { Normal, Pressed, Disabled };

struct Named {
    const char* name;
    Rgb colour;
};

// The names become part of the sprite names, so renaming an entry renames its sprites.
constexpr std::array<Named, 4> kButtonColours = {{
    {"orange", c(0xff9a2a)}, {"green", c(0x4ccf4a)}, {"blue", c(0x3a9aff)}, {"red", c(0xf04a4a)}}};

// A chunky button face: a darker lip below, a face with a gloss on top, an ink rim. Pressed buttons sink
// onto their lip and darken; disabled ones turn grey.
void plate(Svg& s, float x, float y, float w, float h, float radius, Rgb colour, Press press) {
    if (press == Press::Disabled) colour = kGrey;
    if (press == Press::Pressed) colour = colour.darker(0.15f);
    // The pressed shares, 0.03 lip and 0.06 drop, add up to the normal lip of 0.09. So the face
    // keeps its height and the lower edge stays at y + h: for h = 134 the face is 121.94 tall in
    // both states, and pressed it starts 8.04 lower.
    const float lip = press == Press::Pressed ? h * 0.03f : h * 0.09f;
    const float top = y + (press == Press::Pressed ? h * 0.06f : 0);
    const float faceH = h - lip - (top - y);
    s.rect(x, top + lip, w, faceH, radius, inked(colour.darker(0.4f), kRim));
    s.rect(x, top, w, faceH, radius, inked(s.linear({{0, colour.lighter(0.25f)}, {100, colour.darker(0.1f)}}), kRim));
    // The gloss is 0.38 of the face tall, so 0.19 is half its height, the largest radius that
    // still fits. At h = 134 that is about 23, which wins over a button radius of 44.
    s.rect(x + w * 0.06f, top + faceH * 0.08f, w * 0.88f, faceH * 0.38f, std::min(radius, faceH * 0.19f),
           fill(kWhite, press == Press::Disabled ? 0.15f : 0.3f));
}

// A round version of the plate, centred at (cx, cy).
void disc(Svg& s, float cx, float cy, float r, Rgb colour, Press press = Press::Normal) {
    if (press == Press::Disabled) colour = kGrey;
    if (press == Press::Pressed) colour = colour.darker(0.15f);
    // As on the plate, drop and lip together stay the same (0.08 + 0.04 = 0.12), so the lower
    // circle does not move when pressed; the face alone sinks towards it. For r = 86 the face
    // drops 6.88.
    const float lip = press == Press::Pressed ? r * 0.04f : r * 0.12f;
    const float dy = press == Press::Pressed ? r * 0.08f : 0;
    s.circle(cx, cy + dy + lip, r, inked(colour.darker(0.4f), kRim));
    s.circle(cx, cy + dy, r,
             inked(s.radial({{0, colour.lighter(0.35f)}, {100, colour.darker(0.1f)}}, 40, 30, 75), kRim));
    // A crescent between two curves that share their end points. At the middle the upper one runs
    // about 0.7 r above the centre and the lower one about 0.33 r, so the gloss stays inside the
    // rim.
    s.path(Path()
               .M(cx - r * 0.72f, cy + dy - r * 0.12f)
               .C(cx - r * 0.6f, cy + dy - r * 0.9f, cx + r * 0.6f, cy + dy - r * 0.9f, cx + r * 0.72f,
                  cy + dy - r * 0.12f)
               .C(cx + r * 0.3f, cy + dy - r * 0.4f, cx - r * 0.3f, cy + dy - r * 0.4f, cx - r * 0.72f,
                  cy + dy - r * 0.12f)
               .Z(),
           fill(kWhite, press == Press::Disabled ? 0.15f : 0.35f));
}

// Walks 2 * n corners, outer and inner by turns. The angle starts at -90 degrees, which is
// straight up because y grows downwards, so a point is always on top. With n = 5 the corners are
// 36 degrees apart.
Path star(float cx, float cy, int n, float outer, float inner) {
    Path p;
    for (int i = 0; i < 2 * n; ++i) {
        const float a = kPi * static_cast<float>(i) / static_cast<float>(n) - kPi / 2;
        const float r = i % 2 ? inner : outer;
        i == 0 ? p.M(cx + r * std::cos(a), cy + r * std::sin(a)) : p.L(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return p.Z();
}

// A white symbol with an ink rim, for icons on buttons: the path is stroked, filled or both.
void symbol(Svg& s, const std::string& d, float width, bool filled = false) {
    // The ink goes down first, wider by kRim on both sides, and the white covers its middle. So
    // the full 6 units of rim stay visible, where inked() would lose half under the fill. A width
    // of 9 gives 21 of ink below 9 of white.
    s.path(d, Style{filled ? kInk.css() : "none", kInk.css(), width + 2 * kRim, 1});
    s.path(d, Style{filled ? kWhite.css() : "none", kWhite.css(), width, 1});
}

void arrowGlyph(Svg& s, float cx, float cy, float size, float angle) {
    // The arrow is drawn pointing right. Positive angles turn clockwise in SVG, so 90 points down
    // and -90 up.
    s.begin("translate(" + Svg::num(cx) + ',' + Svg::num(cy) + ") rotate(" + Svg::num(angle) + ')');
    // The size is applied to the points and not to the group, because a scale in the transform
    // would also change the thickness of the rim.
    const float k = size / 100;
    Path p;
    p.poly(
        {-40 * k, -14 * k, 4 * k, -14 * k, 4 * k, -40 * k, 46 * k, 0, 4 * k, 40 * k, 4 * k, 14 * k, -40 * k, 14 * k});
    s.path(p, inked(kWhite, kRim));
    s.end();
}

void coinIcon(Svg& s, float cx, float cy, float r) {
    // A dark copy, lowered by a tenth of the radius, shows below the face as the thickness of the
    // coin. The rims here are shares of r too, so small and large coins look alike.
    s.circle(cx, cy + r * 0.1f, r, fill(c(0x8a4a10)));
    s.circle(cx, cy, r, inked(s.linear({{0, c(0xfff1a0)}, {50, kGold}, {100, c(0xd98a1a)}}, 0, 0, 100, 100), r * 0.1f));
    s.circle(cx, cy, r * 0.7f, line(c(0xb86a10), r * 0.08f));
    s.path(star(cx, cy, 5, r * 0.45f, r * 0.2f), fill(c(0xfff8d0)));
}

void diamondIcon(Svg& s, float cx, float cy, float r) {
    const std::string body = s.linear({{0, c(0xb8f6ff)}, {50, c(0x3ad0ff)}, {100, c(0x2a6ae0)}}, 0, 0, 100, 100);
    // The stone reaches 0.8 r above its centre and a full r below, so callers that want it to look
    // centred place it with that in mind. Its widest line is at 0.3 r above the centre.
    s.path(Path().poly({cx - r, cy - r * 0.3f, cx - r * 0.5f, cy - r * 0.8f, cx + r * 0.5f, cy - r * 0.8f, cx + r,
                        cy - r * 0.3f, cx, cy + r}),
           inked(body, r * 0.1f));
    // Darkens the part below the widest line, which separates the crown from the point without
    // another outline.
    s.path(Path().poly({cx - r, cy - r * 0.3f, cx + r, cy - r * 0.3f, cx, cy + r}), fill(c(0x2a8ae0), 0.4f));
    s.path(Path().poly({cx - r * 0.5f, cy - r * 0.8f, cx - r * 0.1f, cy - r * 0.3f, cx - r * 0.3f, cy - r * 0.3f}),
           fill(kWhite, 0.8f));
}

// A panel: ink rim, a deep body that white text reads on, a coloured header band for the title.
void panel(Svg& s, float w, float h, Rgb header, Rgb body, float headerHeight = 150) {
    // The shadow ends at h - 4 and the body at h - 16, so 12 units of it show along the bottom.
    s.rect(14, 24, w - 28, h - 28, 48, fill(kInk, 0.4f));
    s.rect(10, 10, w - 20, h - 26, 48, inked(s.linear({{0, body.lighter(0.12f)}, {100, body.darker(0.25f)}}), 8));
    // A darker inset for the content, from 20 below headerHeight down to h - 60. The panel must be
    // taller than headerHeight + 80 or the height turns negative; the smallest one, 380 with a
    // header of 70, leaves 230.
    s.rect(40, headerHeight + 20, w - 80, h - headerHeight - 80, 30, fill(kInk, 0.28f));
    // Drawn after the body with the same x, width and radius, so it covers the body's top corners
    // exactly. With the usual header it ends at 160, ten units above the inset.
    s.rect(10, 10, w - 20, headerHeight, 48,
           inked(s.linear({{0, header.lighter(0.3f)}, {100, header.darker(0.15f)}}), 8));
    s.rect(40, 24, w - 80, headerHeight * 0.35f, 24, fill(kWhite, 0.25f));
}

// The round window plates and symbols of the icon set, drawn in 120 by 120.
void icon(Svg& s, std::string_view which) {
    // Stroke width of the open line symbols. Filled ones pass 2 instead, because their area
    // already carries the shape. A name that matches no branch draws nothing and leaves the
    // picture empty.
    const float w = 9;
    if (which == "settings") {
        s.path(star(60, 60, 8, 48, 36), inked(kWhite, kRim));
        s.circle(60, 60, 16, inked(kNavy, kRim));
    } else if (which == "sound" || which == "mute") {
        // The speaker is common to both states; waves or a cross are added to it.
        symbol(s, "M20,46 H38 L62,24 V96 L38,74 H20 Z", 2, true);
        if (which == "sound") {
            symbol(s, "M76,44 C84,52 84,68 76,76", w);
            symbol(s, "M88,32 C104,48 104,72 88,88", w);
        } else {
            symbol(s, "M76,44 L102,76 M102,44 L76,76", w);
        }
    } else if (which == "music" || which == "nomusic") {
        symbol(s, "M44,84 V28 L92,18 V74", w);
        s.ellipse(34, 86, 16, 12, inked(kWhite, kRim));
        s.ellipse(82, 76, 16, 12, inked(kWhite, kRim));
        if (which == "nomusic") {
            // The bar goes over the finished notes, in two strokes: 26 of ink, then 14 of red,
            // which leaves 6 of rim on both sides.
            s.path("M18,18 L102,102", line(kInk, 14 + 2 * kRim));
            s.path("M18,18 L102,102", line(c(0xff4a4a), 14));
        }
    } else if (which == "back") {
        symbol(s, "M30,60 L62,28 V46 C86,46 100,60 100,92 C90,76 80,72 62,72 V92 Z", 2, true);
    } else if (which == "play") {
        symbol(s, "M38,22 L98,60 L38,98 Z", 2, true);
    } else if (which == "shop") {
        symbol(s, "M16,26 H32 L44,76 H92 L102,40 H38", w);
        s.circle(50, 94, 9, inked(kWhite, kRim));
        s.circle(86, 94, 9, inked(kWhite, kRim));
    } else if (which == "video") {
        s.rect(14, 30, 70, 60, 12, inked(kWhite, kRim));
        symbol(s, "M84,50 L108,36 V84 L84,70 Z", 2, true);
        s.path("M38,44 L60,60 L38,76 Z", fill(kNavy));
    } else if (which == "home") {
        symbol(s, "M16,60 L60,20 L104,60 H90 V100 H30 V60 Z", 2, true);
        s.rect(50, 70, 20, 30, 4, fill(kNavy));
    } else if (which == "replay") {
        // Takes the long way round, clockwise from the right side to the upper right, where the
        // arrowhead covers the open end.
        symbol(s, "M92,66 A32,32 0 1 1 80,38", w + 2);
        symbol(s, "M70,18 L98,32 L76,54 Z", 2, true);
    } else if (which == "next") {
        arrowGlyph(s, 60, 60, 110, 0);
    } else if (which == "plus") {
        symbol(s, "M48,16 H72 V48 H104 V72 H72 V104 H48 V72 H16 V48 H48 Z", 2, true);
    } else if (which == "trade") {
        diamondIcon(s, 34, 44, 26);
        coinIcon(s, 86, 80, 26);
        symbol(s, "M40,88 C40,100 52,104 62,102", 6);
        symbol(s, "M80,34 C80,22 68,18 58,20", 6);
    }
}

// The title: the game's name in bold letters over a burst, cut by a lightning stroke.
void logo(Svg& s) {
    const float w = 1200;
    // Stretches a round burst sideways: the radius of 200 becomes 540 across and stays 200 down,
    // so it spans x from 60 to 1140 and y from 0 to 400. The gradient stretches with it and fades
    // to nothing at the rim.
    s.begin("translate(600,200) scale(2.7,1)");
    s.path(star(0, 0, 20, 200, 150),
           fill(s.radial({{0, c(0xffe07a), 0.95f}, {55, c(0xff7a2a), 0.7f}, {100, c(0xff3a6a), 0}})));
    s.end();
    s.rect(120, 270, 960, 70, 35, inked(s.linear({{0, c(0x3a7aff)}, {100, c(0x1e2a8a)}}), 8));
    s.rect(150, 280, 900, 20, 10, fill(kWhite, 0.3f));
    // The bolt lies over burst and banner but below the letters, which are written later, so the
    // name stays readable.
    s.path("M700,10 L590,196 L668,184 L600,400 L790,150 L700,164 L780,10 Z",
           inked(s.linear({{0, kWhite}, {100, c(0x9fe8ff)}}), 6));
    const float letters = 124;
    // Centres the word by its measured width: ten letters are 10 * 11 - 3 = 107 letter units, at
    // height 124 about 1106, so the text starts near x = 47. A longer name needs smaller letters
    // to fit into 1200.
    const float tw = Lettering::width("LANESTRIKE", letters);
    Lettering::write(s, "LANESTRIKE", (w - tw) / 2, 106, letters, {c(0xffc21a), c(0xfff0a0), 3.6f, 1.1f, 1.3f});
    // Four points with a short inner radius turn the star into a sparkle. The first entry spells
    // out its type and the others follow from it.
    for (const auto& [x, y, r] : {std::array<float, 3>{120, 90, 22}, {1080, 110, 26}, {1010, 360, 16}, {190, 360, 14}})
        s.path(star(x, y, 4, r, r * 0.3f), fill(kWhite));
}

void menuBackground(Svg& s) {
    s.rect(0, 0, 1920, 1080, 0, fill(s.linear({{0, c(0x0c0a2a)}, {60, c(0x2a1a5e)}, {100, c(0x6a2a7a)}})));
    // Nebulae: large soft shapes are what the rasteriser spends its time on, so only two.
    s.ellipse(1400, 300, 560, 300, fill(s.radial({{0, c(0xff5ac8), 0.45f}, {100, c(0xff5ac8), 0}})));
    s.ellipse(420, 760, 620, 300, fill(s.radial({{0, c(0x3ac8ff), 0.4f}, {100, c(0x3ac8ff), 0}})));
    // A fixed start value keeps the starry sky the same from run to run.
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        // Unsigned arithmetic wraps around by definition, so the overflow here is intended. The
        // top 24 bits divided by 2^24 give a value from 0 up to but not including 1, and a float
        // holds 24 bits exactly, so rounding cannot reach 1.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    // Radii run from 1.5 to 5 and opacities from 0.4 to 1, so the stars differ in size and
    // brightness.
    for (int i = 0; i < 160; ++i)
        s.circle(next() * 1920, next() * 1080, 1.5f + next() * 3.5f, fill(kWhite, 0.4f + next() * 0.6f));
    // Speed lines converging on the middle, where the title sits.
    for (int i = 0; i < 24; ++i) {
        // The lines are 15 degrees apart and run from an inner ellipse, which keeps the middle
        // free, to an outer one beyond the picture. The first goes from x = 1480 to 2360 and is
        // cut off at 1920.
        const float a = 2 * kPi * static_cast<float>(i) / 24;
        const float x1 = 960 + 520 * std::cos(a), y1 = 420 + 330 * std::sin(a);
        const float x2 = 960 + 1400 * std::cos(a), y2 = 420 + 900 * std::sin(a);
        s.path(Path().M(x1, y1).L(x2, y2), line(kWhite, 6, 0.08f));
    }
    // Planets come after stars and speed lines, so they hide what lies behind them. Their
    // gradients are centred up and to the left, which makes the light fall from one side.
    s.circle(260, 220, 110, inked(s.radial({{0, c(0x9aff8a)}, {100, c(0x2a8a4a)}}, 35, 30, 80), 6));
    s.path("M180,200 C220,170 260,190 300,170 M190,260 C230,240 280,260 330,240", line(c(0x2a6ae0), 14, 0.7f));
    s.circle(1700, 880, 150, inked(s.radial({{0, c(0xffb86a)}, {100, c(0xc0502a)}}, 35, 30, 80), 6));
    s.path("M1520,860 A190,46 -10 0 0 1880,890", line(c(0xffe0a0), 14, 0.9f));
    s.circle(1560, 150, 40, inked(s.radial({{0, c(0xd0e8ff)}, {100, c(0x5a7ab0)}}, 35, 30, 80), 5));
}

void adBadge(Svg& s, float x, float y, float size) {
    s.rect(x, y, size * 1.6f, size, size * 0.2f, inked(c(0xffd23a), size * 0.06f));
    // Two letters at 0.6 of the size are 0.95 sizes wide, so starting at 0.3 leaves 0.35 on the
    // right: close to centred on a badge 1.6 sizes wide. With rim and shadow at 0 the ink passes
    // vanish under the letters.
    Lettering::write(s, "AD", x + size * 0.3f, y + size * 0.2f, size * 0.6f, {kInk, c(0x4a4a6a), 2.6f, 0, 0});
}

// A made-up fizzy drink: the simulated ad network's only advertiser.
void bottle(Svg& s, float x, float y, float k) {
    // The bottle is drawn around its own origin, from -150 at the cap to 180 at the base. The
    // scale acts on the outlines as well, so at 0.32 a rim of 8 becomes about 2.6.
    s.begin("translate(" + Svg::num(x) + ',' + Svg::num(y) + ") scale(" + Svg::num(k) + ')');
    s.path("M-40,-120 H40 V-90 C40,-70 70,-60 70,-20 V150 C70,170 60,180 40,180 H-40 C-60,180 -70,170 -70,150 V-20 "
           "C-70,-60 -40,-70 -40,-90 Z",
           inked(s.linear({{0, c(0x9affd0)}, {100, c(0x1aa07a)}}, 0, 0, 100, 0), 8));
    s.rect(-42, -150, 84, 34, 10, inked(c(0xff4a6a), 8));
    s.rect(-70, 20, 140, 90, 0, inked(c(0xff4a6a), 6));
    s.path(star(0, 65, 5, 38, 16), inked(c(0xffd23a), 4));
    s.path("M-50,-30 C-54,40 -54,100 -50,150", line(kWhite, 12, 0.5f));
    for (const auto& [bx, by, r] : {std::array<float, 3>{-20, -40, 8}, {24, -10, 6}, {-30, 140, 7}, {30, 150, 5}})
        s.circle(bx, by, r, line(kWhite, 3, 0.8f));
    s.end();
}

}  // namespace

void UiArt::addTo(std::vector<engine::Sprite>& out) {
    // Takes the finished drawing, so it has to be the last step of a block, after open groups are
    // ended. The size given here repeats that of the Svg.
    const auto add = [&out](const std::string& name, Svg& s, engine::Vec2 size) {
        out.push_back(engine::Sprite::make(name, s.finish(), size));
    };
    constexpr std::array<std::pair<const char*, Press>, 3> looks = {
        {{"normal", Press::Normal}, {"pressed", Press::Pressed}, {"disabled", Press::Disabled}}};
    // Four colours, three states and two shapes make 24 sprites, with names such as
    // "ui/button/round/orange/pressed".
    for (const auto& [colourName, colour] : kButtonColours) {
        for (const auto& [lookName, press] : looks) {
            const std::string tail = std::string(colourName) + '/' + lookName;
            {
                Svg s(200, 200);
                // The centre is 6 units above the middle to make room for the lip: its circle ends
                // at 94 + 10.32 + 86, about 190, and the rim adds 3.
                disc(s, 100, 94, 86, colour, press);
                add("ui/button/round/" + tail, s, {200, 200});
            }
            {
                Svg s(420, 150);
                plate(s, 8, 8, 404, 134, 44, colour, press);
                add("ui/button/rect/" + tail, s, {420, 150});
            }
        }
    }
    // Heads-up display controls.
    constexpr std::array<std::pair<const char*, float>, 4> moves = {
        {{"up", -90}, {"down", 90}, {"left", 180}, {"right", 0}}};
    for (const auto& [name, angle] : moves) {
        Svg s(200, 200);
        // The group carries the opacity, so disc and arrow fade together as one picture and the
        // disc does not show through the arrow. The empty transform writes no attribute.
        s.begin("", 0.9f);
        disc(s, 100, 94, 86, c(0x3a6ae0));
        arrowGlyph(s, 100, 94, 110, angle);
        s.end();
        add(std::string("ui/move/") + name, s, {200, 200});
    }
    constexpr std::array<std::uint32_t, 4> skillColours = {0xffb020, 0x2ac8e0, 0x3a6aff, 0xb04aff};
    // The index picks the colour and the symbol and also ends the sprite name, so reordering one
    // of them changes what a name shows.
    for (int k = 0; k < 4; ++k) {
        const Rgb colour = c(skillColours[static_cast<std::size_t>(k)]);
        Svg s(220, 220);
        disc(s, 110, 104, 96, colour);
        const Style st = inked(kWhite, kRim);
        switch (k) {
            case 0: s.path("M124,30 L62,116 L104,112 L86,180 L158,88 L114,94 L140,30 Z", st); break;
            case 1:
                // Three projectiles in a column. Their streaks widen from 8 to 16 units towards
                // the front, which reads as movement to the right.
                for (const float y : {70.0f, 104.0f, 138.0f}) {
                    s.ellipse(140, y, 22, 12, st);
                    s.path(Path().poly({56, y - 4, 110, y - 8, 110, y + 8, 56, y + 4}), fill(kWhite, 0.85f));
                }
                break;
            case 2:
                s.circle(70, 104, 28, st);
                // The beam starts at x = 84, inside the ball that ends at 98, so no gap opens
                // between them.
                s.rect(84, 88, 100, 32, 16, st);
                break;
            default: s.path(star(110, 104, 8, 70, 30), st); break;
        }
        add("ui/skill/" + std::to_string(k), s, {220, 220});
    }
    for (const auto& [name, colour] : {std::pair<const char*, Rgb>{"red", c(0xf03a4a)}, {"green", c(0x3fd44a)}}) {
        Svg s(180, 180);
        // The plate is the same cream for both beans; the loop's colour goes into the bean alone.
        disc(s, 90, 84, 78, c(0xf4ead0));
        s.path("M56,76 C54,50 84,42 98,56 C106,64 118,60 120,74 C124,102 98,118 76,112 C58,108 58,94 56,76 Z",
               inked(s.radial({{0, colour.lighter(0.5f)}, {100, colour.darker(0.25f)}}, 40, 35, 70), kRim));
        s.path("M66,66 C70,56 82,54 90,60", line(kWhite, 7, 0.8f));
        add(std::string("ui/bean/") + name, s, {180, 180});
    }
    {
        Svg s(180, 180);
        // A flat translucent circle without rim or gloss, centred like the plate of the bean
        // buttons.
        s.circle(90, 84, 80, fill(c(0x0a0a1a), 0.6f));
        add("ui/cooldown", s, {180, 180});
    }
    // Bars: a frame with a dark track, and fills that stretch.
    {
        Svg s(620, 64);
        s.rect(4, 4, 612, 56, 28, inked(s.linear({{0, c(0x4a4a6a)}, {100, c(0x2a2a3a)}}), kRim));
        s.rect(14, 12, 592, 40, 20, fill(c(0x0e0e1e)));
        add("ui/bar/frame", s, {620, 64});
    }
    constexpr std::array<std::pair<const char*, std::uint32_t>, 4> fills = {
        {{"health", 0x4ce04a}, {"mana", 0x3a9aff}, {"boss", 0xf03a3a}, {"progress", 0xffc83a}}};
    for (const auto& [name, hex] : fills) {
        const Rgb colour = c(hex);
        Svg s(600, 44);
        // No ink rim here: a rim would grow thicker or thinner with the fill when it is stretched.
        s.rect(2, 2, 596, 40, 20,
               fill(s.linear({{0, colour.lighter(0.35f)}, {55, colour}, {100, colour.darker(0.3f)}})));
        s.rect(16, 7, 568, 9, 4.5f, fill(kWhite, 0.45f));
        add(std::string("ui/bar/") + name, s, {600, 44});
    }
    // Panels.
    struct PanelLook {
        // The name completes the sprite name and also selects the extras below by comparison, so
        // renaming "win", "unlock", "gameover" or "board" here alone drops their special
        // treatment.
        const char* name;
        float w, h;
        Rgb header, body;
    };
    const std::array<PanelLook, 13> panels = {{
        {"win", 1000, 760, c(0xffb020), c(0x2a3a8a)},
        {"gameover", 1000, 760, c(0xd03a4a), c(0x2a2a44)},
        {"stage", 1100, 760, c(0x3a9aff), c(0x1e2a6a)},
        {"settings", 900, 700, c(0x8a5ae0), c(0x2a2060)},
        {"shop", 1800, 1000, c(0x1ab0a0), c(0x1a3a5a)},
        {"upgrade", 1400, 900, c(0x3a9aff), c(0x1e2a6a)},
        {"stat", 1200, 800, c(0x4ccf4a), c(0x1e3a4a)},
        {"unlock", 900, 700, c(0xffc83a), c(0x5a2a8a)},
        {"alert", 800, 460, c(0xff7a2a), c(0x3a1e3a)},
        {"consent", 1100, 700, c(0x3a9aff), c(0x1e2a5a)},
        {"tutorial", 1200, 800, c(0x4ccf4a), c(0x1e2a5a)},
        {"select", 1600, 1000, c(0xff5ab0), c(0x2a1e5a)},
        {"board", 300, 380, c(0x3ac8ff), c(0x24306a)},
    }};
    for (const PanelLook& p : panels) {
        Svg s(p.w, p.h);
        const std::string name = p.name;
        panel(s, p.w, p.h, p.header, p.body, name == "board" ? 70 : 150);
        if (name == "unlock" || name == "win") {
            // Rays behind the reward in the middle of the body.
            const float cx = p.w / 2, cy = (p.h + 150) / 2, reach = (p.h - 260) / 2;
            // Sixteen wedges of 0.14 radians in steps of about 0.39, so the gaps are wider than
            // the rays. The reach follows the panel's height: at 760 the centre is y = 455 and the
            // reach 250, which keeps the rays below the header and above the lower edge.
            for (int i = 0; i < 16; ++i) {
                const float a = 2 * kPi * static_cast<float>(i) / 16;
                s.path(Path().M(cx, cy).L(cx + reach * std::cos(a), cy + reach * std::sin(a))
                           .L(cx + reach * std::cos(a + 0.14f), cy + reach * std::sin(a + 0.14f)).Z(),
                       fill(c(0xfff0a0), 0.12f));
            }
        }
        if (name == "win") {
            // These positions, like the strokes of the "gameover" panel, are plain numbers for a
            // width of 1000 and do not follow a change in the table.
            for (const auto& [x, y, r] : {std::array<float, 3>{90, 40, 50}, {910, 40, 50}})
                s.path(star(x, y, 5, r, r * 0.45f), inked(kGold, kRim));
        }
        if (name == "gameover") {
            s.path("M60,120 L120,60 M880,60 L940,120", line(c(0xffd0d0), 10, 0.6f));
        }
        add("ui/panel/" + name, s, {p.w, p.h});
    }
    {
        // The boss warning: hazard stripes and the word, on a dark red band.
        Svg s(1400, 360);
        s.rect(0, 30, 1400, 300, 0, inked(s.linear({{0, c(0x8a0a14)}, {50, c(0xd02a2a)}, {100, c(0x8a0a14)}}), 8));
        // The stripes fill the top and bottom 60 units of the band and leave y from 90 to 270 for
        // the word.
        for (const float y : {30.0f, 270.0f}) {
            s.rect(0, y, 1400, 60, 0, fill(c(0xffd23a)));
            for (int i = -1; i < 30; ++i) {
                const float x = static_cast<float>(i) * 60;
                // A stripe is 30 wide and leans 30 to the right over its height. One starts at
                // each multiple of 60, so ink and yellow take equal shares; what passes the canvas
                // edge is cut off.
                s.path(Path().poly({x, y + 60, x + 30, y + 60, x + 60, y, x + 30, y}), fill(kInk));
            }
            // Comes after the stripes so that the border covers their ends.
            s.rect(0, y, 1400, 60, 0, line(kInk, 6));
        }
        // Eight characters are 85 letter units, at height 130 about 921, so the word starts near x
        // = 240. From y = 115 to 245 it keeps 25 units of distance to both rows of stripes.
        const float tw = Lettering::width("WARNING!", 130);
        Lettering::write(s, "WARNING!", (1400 - tw) / 2, 115, 130, {kWhite, c(0xffe0e0), 2.8f, 1.1f, 1.0f});
        add("ui/panel/warning", s, {1400, 360});
    }
    {
        Svg s(96, 96);
        // The centre is slightly low because a five-pointed star reaches further up than down: 44
        // above, about 36 below.
        s.path(star(48, 50, 5, 44, 20), inked(s.linear({{0, c(0xfff1a0)}, {60, kGold}, {100, c(0xe08a1a)}}), 5));
        s.path(Path().M(30, 40).L(44, 30), line(kWhite, 5, 0.8f));
        add("ui/star/on", s, {96, 96});
    }
    {
        Svg s(96, 96);
        // Same outline and place as the lit star, so one can replace the other without a jump.
        s.path(star(48, 50, 5, 44, 20), inked(c(0x3a3a52), 5));
        add("ui/star/off", s, {96, 96});
    }
    {
        Svg s(96, 112);
        // The shackle is an open line, so its rim is a wider ink stroke underneath, 5 units more
        // on both sides. Its ends at y = 52 disappear behind the body, which starts at 48 and is
        // drawn later.
        s.path("M26,52 V34 A22,22 0 0 1 70,34 V52", line(kInk, 14 + 2 * 5));
        s.path("M26,52 V34 A22,22 0 0 1 70,34 V52", line(c(0xc0c8d8), 14));
        s.rect(10, 48, 76, 58, 12, inked(s.linear({{0, c(0xffe07a)}, {100, c(0xe0962a)}}), 5));
        s.circle(48, 70, 9, fill(kInk));
        s.rect(44, 72, 8, 20, 3, fill(kInk));
        add("ui/lock", s, {96, 112});
    }
    {
        Svg s(128, 128);
        s.circle(64, 68, 56, inked(s.radial({{0, c(0xff5a4a)}, {100, c(0x8a0a14)}}), 6));
        // The horns go down before the skull, so its outline stays whole where the two are close.
        s.path("M30,36 L16,6 L48,26 Z M98,36 L112,6 L80,26 Z", inked(c(0xf4e6c8), 5));
        s.path("M36,62 C36,34 92,34 92,62 C92,78 84,84 80,92 H48 C44,84 36,78 36,62 Z", inked(c(0xf4efe6), 5));
        s.ellipse(52, 64, 9, 10, fill(kInk));
        s.ellipse(76, 64, 9, 10, fill(kInk));
        s.path("M56,92 V100 M64,92 V102 M72,92 V100", line(kInk, 4));
        add("ui/boss", s, {128, 128});
    }
    for (const auto& [name, angle] : {std::pair<const char*, float>{"left", 180}, {"right", 0}}) {
        Svg s(140, 180);
        // Mirrors the whole drawing: x becomes 140 - x, so the tip moves from 124 to 16. The angle
        // is not used for turning; it just tells the two sides apart.
        s.begin(angle == 180 ? "translate(140,0) scale(-1,1)" : "");
        s.path("M30,14 L124,90 L30,166 L14,130 L74,90 L14,50 Z",
               inked(s.linear({{0, c(0xffe07a)}, {100, c(0xff8a1a)}}), kRim));
        s.path("M30,26 L104,86 L84,86 L24,40 Z", fill(kWhite, 0.4f));
        s.end();
        add(std::string("ui/arrow/") + name, s, {140, 180});
    }
    {
        Svg s(96, 96);
        coinIcon(s, 48, 46, 40);
        add("ui/coin", s, {96, 96});
    }
    {
        Svg s(96, 96);
        diamondIcon(s, 48, 50, 42);
        add("ui/diamond", s, {96, 96});
    }
    {
        Svg s(300, 100);
        s.rect(6, 10, 288, 80, 40, inked(s.linear({{0, c(0x3a3a6a)}, {100, c(0x1a1a3a)}}), 5));
        // The coin ends at x = 88 and the rest of the pill stays empty.
        coinIcon(s, 52, 50, 36);
        add("ui/price", s, {300, 100});
    }
    {
        Svg s(110, 110);
        disc(s, 55, 52, 46, c(0xf04a4a));
        symbol(s, "M38,34 L72,68 M72,34 L38,68", 12);
        add("ui/close", s, {110, 110});
    }
    {
        Svg s(600, 40);
        s.rect(4, 6, 592, 28, 14, inked(c(0x1a1a2e), 4));
        add("ui/slider/track", s, {600, 40});
    }
    {
        Svg s(600, 40);
        // The same rectangle as the track, so at equal size and place the fill covers it exactly.
        s.rect(4, 6, 592, 28, 14, fill(s.linear({{0, c(0x9ae0ff)}, {100, c(0x2a8aff)}})));
        s.rect(14, 10, 572, 7, 3.5f, fill(kWhite, 0.5f));
        add("ui/slider/fill", s, {600, 40});
    }
    {
        Svg s(80, 80);
        disc(s, 40, 37, 32, c(0xf4f4fa));
        add("ui/slider/knob", s, {80, 80});
    }
    for (const bool on : {true, false}) {
        Svg s(180, 90);
        s.rect(
            6, 10, 168, 70, 35,
            inked(s.linear({{0, (on ? c(0x4ccf4a) : c(0x5a5a70)).darker(0.2f)}, {100, on ? c(0x7ae06a) : c(0x7a7a90)}}),
                  5));
        // The two knob positions mirror each other: 47 from the left edge, or 180 - 47 = 133.
        disc(s, on ? 133 : 47, 42, 30, c(0xf4f4fa));
        add(std::string("ui/switch/") + (on ? "on" : "off"), s, {180, 90});
    }
    // The names must match the branches of icon(), since an unmatched one would still be added, as
    // an empty picture.
    for (const char* which : {"settings", "sound", "mute", "music", "nomusic", "back", "play", "shop", "video", "home",
                              "replay", "next", "plus", "trade"}) {
        Svg s(120, 120);
        icon(s, which);
        add(std::string("ui/icon/") + which, s, {120, 120});
    }
    {
        // The tutorial's pointing hand.
        Svg s(120, 140);
        s.path("M44,16 C44,4 62,4 62,16 V60 C64,50 80,50 80,62 C82,54 98,54 98,66 C100,60 114,62 114,74 V100 "
               "C114,124 96,136 74,136 C52,136 40,126 30,108 L12,78 C6,68 18,58 28,66 L44,82 Z",
               inked(c(0xffe0c4), kRim));
        // Short lines over the single outline separate the fingers.
        s.path("M62,60 V82 M80,62 V84 M98,66 V86", line(c(0xc09070), 4));
        add("ui/hand", s, {120, 140});
    }
    {
        // logo() counts on exactly this size, with its own width of 1200 and fixed heights.
        Svg s(1200, 420);
        logo(s);
        add("ui/logo", s, {1200, 420});
    }
    {
        Svg s(1920, 1080);
        menuBackground(s);
        add("ui/menu/background", s, {1920, 1080});
    }
    // The simulated ad network's creatives.
    {
        Svg s(1920, 1080);
        s.rect(0, 0, 1920, 1080, 0, fill(s.linear({{0, c(0xff8ac8)}, {100, c(0xffd86a)}}, 0, 0, 100, 100)));
        for (int i = 0; i < 20; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / 20;
            // The corners are at most about 1111 units from the centre, so a reach of 1600 carries
            // the wedges past the edges. They cover 0.15 of each 0.314 radians, close to half.
            s.path(Path().M(960, 560).L(960 + 1600 * std::cos(a), 560 + 1600 * std::sin(a))
                       .L(960 + 1600 * std::cos(a + 0.15f), 560 + 1600 * std::sin(a + 0.15f)).Z(),
                   fill(kWhite, 0.15f));
        }
        s.circle(960, 560, 330, fill(s.radial({{0, kWhite, 0.7f}, {100, kWhite, 0}})));
        // At scale 2 the bottle spans y from 220 to 880 and so ends above the button, which starts
        // at 930.
        bottle(s, 960, 520, 2);
        adBadge(s, 60, 60, 110);
        s.rect(560, 930, 800, 110, 55, inked(c(0x4ccf4a), 8));
        symbol(s, "M920,950 L1000,985 L920,1020 Z", 2, true);
        add("ad/interstitial", s, {1920, 1080});
    }
    {
        Svg s(960, 150);
        s.rect(4, 4, 952, 142, 20, inked(s.linear({{0, c(0xff8ac8)}, {100, c(0xffd86a)}}, 0, 0, 100, 0), 6));
        adBadge(s, 24, 40, 70);
        // The scale fits the bottle into the height of 150: it runs from y = 30 to about 136.
        bottle(s, 300, 78, 0.32f);
        for (const float x : {420.0f, 520.0f, 620.0f}) s.path(star(x, 75, 5, 30, 13), inked(kGold, 4));
        s.rect(720, 35, 210, 80, 40, inked(c(0x4ccf4a), 6));
        symbol(s, "M805,55 L850,75 L805,95 Z", 2, true);
        add("ad/banner", s, {960, 150});
    }
    {
        Svg s(1920, 1080);
        s.rect(0, 0, 1920, 1080, 0, fill(c(0x101020)));
        s.rect(160, 120, 1600, 760, 30, inked(s.linear({{0, c(0x3a2a8a)}, {100, c(0x1a6a9a)}}, 0, 0, 100, 100), 8));
        bottle(s, 560, 480, 1.5f);
        s.circle(1200, 500, 170, inked(c(0xffffff), 10));
        s.path("M1150,410 L1290,500 L1150,590 Z", fill(c(0x3a2a8a)));
        // A still picture of a player: the bar has a fixed length of 600 on a track of 1600 and
        // does not advance.
        s.rect(160, 940, 1600, 36, 18, inked(c(0x2a2a3a), 5));
        s.rect(166, 946, 600, 24, 12, fill(c(0xffd23a)));
        adBadge(s, 200, 150, 90);
        add("ad/video", s, {1920, 1080});
    }
}

}  // namespace artgen
