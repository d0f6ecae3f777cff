/*
 * Paints the pickup and battle-effect sprites as vector drawings and appends them to the caller's
 * list. Small helpers (star, glow, coin, shards, explosion) each add shapes to an Svg, and addTo
 * combines them, one fresh canvas per sprite, then closes the canvas and stores it under a name.
 * Later shapes cover earlier ones, so the order of calls inside a block is the layering: glows
 * come first and white highlights late. Nothing is kept between sprites except the output list.
 */
#include "artgen/EffectArt.h"

#include "artgen/Svg.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace artgen {
namespace {

constexpr Rgb c(std::uint32_t v) { return Rgb::hex(v); }
constexpr float kPi = std::numbers::pi_v<float>;

// A star of n points around (cx, cy), alternating between the outer and the inner radius.
Path star(float cx, float cy, int n, float outer, float inner, float turn = 0) {
    Path p;
    for (int i = 0; i < 2 * n; ++i) {
        // Points are spaced by half a tip, pi / n, and the -pi/2 puts point 0 straight up because
        // y grows downwards. With n = 5 the step is 36 degrees: tip at -90, notch at -54, next tip
        // at -18. A positive turn moves the star clockwise.
        const float a = turn + kPi * static_cast<float>(i) / static_cast<float>(n) - kPi / 2;
        const float r = i % 2 ? inner : outer;
        const float x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        i == 0 ? p.M(x, y) : p.L(x, y);
    }
    return p.Z();
}

// Fades by lowering the opacity of one colour to 0 at the last stop, so the hue stays the same all
// the way out and the disc ends without a visible rim.
void glow(Svg& s, float cx, float cy, float r, Rgb colour, float strength = 0.7f) {
    s.circle(cx, cy, r, fill(s.radial({{0, colour, strength}, {100, colour, 0}})));
}

// A bean of the given colour with its sign: a cross for health, a drop for mana, both for the full bean.
void bean(Svg& s, Rgb colour, int sign) {
    glow(s, 60, 60, 58, colour, 0.6f);
    s.path("M30,48 C28,22 62,14 76,30 C84,40 98,34 100,52 C104,84 74,102 50,96 C30,92 32,70 30,48 Z",
           inked(s.radial({{0, colour.lighter(0.55f)}, {60, colour}, {100, colour.darker(0.35f)}}, 40, 35, 70), 4));
    s.path("M40,40 C44,28 60,26 68,34", line(kWhite, 6, 0.8f));
    const Style mark = inked(kWhite, 3);
    // Sign 0 draws only the cross, 1 only a large drop in the middle, and 2 both. For 2 the drop
    // is a smaller one at the upper right, around (84, 48), so that it clears the cross, which
    // spans 48 to 78 across.
    if (sign != 1) s.path("M58,52 h10 v10 h10 v10 h-10 v10 h-10 v-10 h-10 v-10 h10 Z", mark);
    if (sign != 0) s.path(sign == 1 ? "M64,48 C72,60 78,66 78,74 A14,14 0 0 1 50,74 C50,66 56,60 64,48 Z"
                                    : "M84,38 C88,44 90,48 90,52 A6,6 0 0 1 78,52 C78,48 80,44 84,38 Z",
                          mark);
}

void coin(Svg& s, float cx, float cy, float r) {
    // The dark disc sits lower by 8% of the radius and shows as the coin's edge below the face.
    // Sizes here are fractions of r, so the same drawing serves radius 36 and radius 66.
    s.circle(cx, cy + r * 0.08f, r, fill(c(0x8a4a10)));
    s.circle(cx, cy, r,
             inked(s.linear({{0, c(0xfff1a0)}, {50, c(0xffc83a)}, {100, c(0xd98a1a)}}, 0, 0, 100, 100), r * 0.08f));
    s.circle(cx, cy, r * 0.74f, line(c(0xb86a10), r * 0.07f));
    s.path(star(cx, cy, 5, r * 0.48f, r * 0.22f), fill(s.linear({{0, c(0xfff8d0)}, {100, c(0xffb020)}})));
    s.path(Path().M(cx - r * 0.6f, cy - r * 0.35f).Q(cx - r * 0.4f, cy - r * 0.7f, cx, cy - r * 0.75f),
           line(kWhite, r * 0.1f, 0.8f));
}

// Fragments flung out from the centre of a square of side 2 × cx.
void shards(Svg& s, float cx, int n, float from, float to, Rgb colour, float size) {
    for (int i = 0; i < n; ++i) {
        // The 0.3 radians turn the whole ring by about 17 degrees, so the first fragment does not
        // lie flat along the horizontal axis.
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n) + 0.3f;
        const float x1 = cx + from * std::cos(a), y1 = cx + from * std::sin(a);
        const float x2 = cx + to * std::cos(a), y2 = cx + to * std::sin(a);
        s.path(Path().M(x1, y1).L(x2, y2), line(colour, size));
    }
}

void explosion(Svg& s, float cx, float r, Rgb outer, Rgb inner) {
    glow(s, cx, cx, r, outer, 0.6f);
    s.path(star(cx, cx, 9, r * 0.82f, r * 0.55f), inked(outer, r * 0.04f));
    // Tips of a nine-pointed star are 40 degrees apart; 0.2 radians, about 11 degrees, keeps the
    // inner star's tips from lining up with the outer ones.
    s.path(star(cx, cx, 9, r * 0.6f, r * 0.4f, 0.2f), fill(inner));
    s.circle(cx, cx, r * 0.28f, fill(kWhite));
    // Each row is an offset from the centre and a radius, all in units of r. For r = 88 and cx =
    // 90 the first disc lands at (41.6, 50.4) with radius 14.1. Only the first row names its type,
    // because the list's element type is deduced from it.
    for (const auto& [dx, dy, k] :
         {std::array<float, 3>{-0.55f, -0.45f, 0.16f}, {0.6f, -0.3f, 0.12f}, {0.2f, 0.65f, 0.14f}})
        s.circle(cx + dx * r, cx + dy * r, k * r, inked(c(0x5a5060), r * 0.03f));
}

}  // namespace

void EffectArt::addTo(std::vector<engine::Sprite>& out) {
    // Finishes the canvas, so it has to be the last use of s in each block. The size sets the
    // drawing scale: pickups use 200 canvas units per unit of size (120 becomes 0.6), while the fx
    // sprites use 100 (120 becomes 1.2). Keep the canvas and size proportions equal or the picture
    // is stretched.
    const auto add = [&out](const std::string& name, Svg& s, engine::Vec2 size) {
        out.push_back(engine::Sprite::make(name, s.finish(), size));
    };
    {
        Svg s(120, 120);
        bean(s, c(0x3fd44a), 2);
        add("pickup/dau", s, {0.6f, 0.6f});
    }
    {
        Svg s(120, 120);
        bean(s, c(0xf03a4a), 0);
        add("pickup/daumau", s, {0.6f, 0.6f});
    }
    {
        Svg s(120, 120);
        bean(s, c(0x3a8aff), 1);
        add("pickup/daumana", s, {0.6f, 0.6f});
    }
    {
        Svg s(100, 100);
        glow(s, 50, 50, 50, c(0xffe07a), 0.5f);
        coin(s, 50, 50, 36);
        add("pickup/gold", s, {0.5f, 0.5f});
    }
    {
        Svg s(200, 200);
        glow(s, 100, 100, 100, c(0xffe07a), 0.7f);
        shards(s, 100, 12, 70, 96, c(0xfff4b0), 5);
        coin(s, 100, 100, 66);
        s.path(star(100, 100, 4, 30, 10), fill(kWhite, 0.9f));
        add("pickup/bigcoin", s, {1, 1});
    }
    {
        Svg s(120, 120);
        glow(s, 60, 60, 60, c(0xfff4b0), 0.9f);
        s.path(star(60, 60, 4, 56, 10), fill(kWhite));
        // The quarter-pi turn puts these four shorter rays into the gaps between the long ones.
        s.path(star(60, 60, 4, 34, 8, kPi / 4), fill(c(0xfff080), 0.9f));
        add("fx/spark", s, {1.2f, 1.2f});
    }
    {
        Svg s(200, 200);
        glow(s, 100, 100, 100, c(0x5ae0ff), 0.7f);
        s.circle(100, 100, 70, line(kWhite, 10, 0.9f));
        s.circle(100, 100, 86, line(c(0x9ff0ff), 5, 0.7f));
        shards(s, 100, 10, 40, 96, kWhite, 6);
        s.circle(100, 100, 30, fill(kWhite));
        add("fx/burst", s, {2, 2});
    }
    {
        Svg s(180, 180);
        explosion(s, 90, 88, c(0xff8a2a), c(0xffe04a));
        add("fx/explosion", s, {1.8f, 1.8f});
    }
    {
        Svg s(400, 400);
        s.circle(200, 200, 190, line(c(0xfff0c0), 14, 0.7f));
        explosion(s, 200, 180, c(0xff5a2a), c(0xffd23a));
        shards(s, 200, 16, 120, 196, kWhite, 8);
        add("fx/blast", s, {4, 4});
    }
    {
        Svg s(140, 140);
        glow(s, 70, 70, 70, c(0xff3a3a), 0.7f);
        s.path(star(70, 70, 7, 64, 26), inked(c(0xff4a3a), 4));
        s.path(star(70, 70, 7, 36, 16, 0.4f), fill(c(0xffe04a)));
        s.circle(70, 70, 10, fill(kWhite));
        add("fx/contact", s, {1.4f, 1.4f});
    }
    {
        Svg s(100, 100);
        glow(s, 50, 50, 50, c(0xffe07a), 0.8f);
        for (const auto& [x, y, r] :
             {std::array<float, 3>{50, 50, 30}, {22, 28, 12}, {80, 24, 14}, {76, 78, 10}, {24, 76, 9}})
            s.path(star(x, y, 4, r, r * 0.25f), fill(x == 50 ? kWhite : c(0xfff4a0)));
        add("fx/coin", s, {1, 1});
    }
    {
        Svg s(160, 160);
        glow(s, 80, 80, 80, c(0x6aff8a), 0.6f);
        s.circle(80, 80, 60, line(kWhite, 6, 0.8f));
        s.path("M70,40 h20 v30 h30 v20 h-30 v30 h-20 v-30 h-30 v-20 h30 Z", inked(c(0x8aff9a), 4));
        for (const auto& [x, y] : {std::array<float, 2>{30, 40}, {130, 50}, {120, 130}, {36, 120}})
            s.path(star(x, y, 4, 12, 3), fill(kWhite));
        add("fx/bean", s, {1.6f, 1.6f});
    }
    {
        Svg s(100, 100);
        s.circle(50, 50, 44, line(kWhite, 6, 0.9f));
        s.circle(50, 50, 34, line(c(0xfff4b0), 3, 0.7f));
        add("fx/pop", s, {1, 1});
    }
    {
        Svg s(200, 300);
        s.ellipse(100, 150, 96, 146,
                  fill(s.radial({{0, kWhite, 0.9f}, {40, c(0xfff0a0), 0.6f}, {100, c(0xffc040), 0}})));
        s.rect(70, 0, 60, 300, 30,
               fill(s.linear({{0, kWhite, 0}, {30, kWhite, 0.8f}, {100, kWhite, 0}}, 0, 0, 100, 0)));
        // Both lines lean towards the middle as they rise: 40 runs to 58 and 160 to 142.
        for (const float x : {40.0f, 160.0f})
            s.path(Path().M(x, 280).L(x + (100 - x) * 0.3f, 20), line(kWhite, 4, 0.6f));
        add("fx/transform", s, {2, 3});
    }
    // The move effect: an afterimage with speed lines, in the two colours that tint the hero's effects.
    constexpr std::array<std::uint32_t, 2> tele = {0xc2e3ff, 0xffbf4d};
    for (int form = 0; form < 2; ++form) {
        const Rgb colour = c(tele[static_cast<std::size_t>(form)]);
        Svg s(140, 180);
        s.ellipse(70, 90, 64, 86, fill(s.radial({{0, kWhite, 0.8f}, {60, colour, 0.5f}, {100, colour, 0}})));
        for (int i = 0; i < 3; ++i) {
            // The rings shrink inwards with heights 70, 50 and 30 and strokes 5, 4 and 3; only the
            // outermost takes the form's colour.
            const float ry = 70 - static_cast<float>(i) * 20;
            s.ellipse(70, 90, ry * 0.7f, ry, line(i == 0 ? colour : kWhite, 5 - static_cast<float>(i), 0.8f));
        }
        for (const float y : {40.0f, 80.0f, 120.0f, 150.0f}) s.path(Path().M(10, y).L(48, y), line(kWhite, 4, 0.7f));
        add("fx/tele/" + std::to_string(form), s, {1.4f, 1.8f});
    }
    {
        // White so that the hero's form can tint it.
        Svg s(100, 100);
        glow(s, 50, 50, 50, kWhite, 0.9f);
        s.path(star(50, 50, 8, 48, 12), fill(kWhite, 0.7f));
        s.circle(50, 50, 16, fill(kWhite));
        add("fx/charge", s, {1, 1});
    }
    {
        // The red flash around the edges of the view while the boss warning rests, 1778x1000 in all. It is
        // drawn as four strips, each one view of the whole design, so that the empty middle costs no pixels:
        // a pinwheel, each strip reaching from one corner of the view along one edge, 170 deep (the inner
        // line's rounded corners reach 168 in), so that where two strips meet, each is placed from the view's
        // edge and they join on the same whole pixel at any screen size.
        const auto strip = [&](const std::string& name, float x, float y, float w, float h) {
            Svg s(x, y, w, h);
            Path frame;
            frame.M(0, 0).H(1778).V(1000).H(0).Z().M(120, 120).H(1658).V(880).H(120).Z();
            Style edge = fill(c(0xff2a2a), 0.35f);
            // Both outlines run in the same direction, so the default non-zero rule would fill the
            // middle as well. Even-odd leaves the inner rectangle, 120 to 1658 by 120 to 880,
            // open.
            edge.evenOdd = true;
            s.path(frame, edge);
            s.rect(120, 120, 1538, 760, 60, line(c(0xff4a4a), 30, 0.5f));
            s.rect(150, 150, 1478, 700, 50, line(c(0xff8a8a), 10, 0.4f));
            add("fx/alarm/" + name, s, {w / 100, h / 100});
        };
        // The four windows tile the border without overlap, which matters because the red is
        // translucent and would look darker where drawn twice. The top strip ends at x 1608 where
        // the right one starts, the right ends at y 830 where the bottom starts, and so on round.
        // Change one number and its neighbour must follow.
        strip("top", 0, 0, 1608, 170);
        strip("right", 1608, 0, 170, 830);
        strip("bottom", 170, 830, 1608, 170);
        strip("left", 0, 170, 170, 830);
    }
}

}  // namespace artgen
