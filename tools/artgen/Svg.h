#pragma once

#include "artgen/Rgb.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace artgen {

// One colour stop of a gradient; offsets in percent.
struct Stop {
    float offset = 0;
    Rgb colour;
    float opacity = 1;
};

// How a shape is painted. Paints are SVG paint values: a colour ("#rrggbb"), a gradient from Svg ("url(#g3)")
// or "none". Joins and caps are always round: they keep thick outlines clean when pictures are shrunk.
struct Style {
    std::string fill = "none";
    std::string stroke = "none";
    float width = 0;
    float opacity = 1;
    bool evenOdd = false;  // inner sub-paths cut holes (rings, windows in frames)
};

inline Style fill(Rgb c, float opacity = 1) { return {c.css(), "none", 0, opacity}; }
inline Style fill(std::string paint, float opacity = 1) { return {std::move(paint), "none", 0, opacity}; }
// A filled shape with the ink outline of the house style.
inline Style inked(Rgb c, float width) { return {c.css(), kInk.css(), width, 1}; }
inline Style inked(std::string paint, float width) { return {std::move(paint), kInk.css(), width, 1}; }
inline Style line(Rgb c, float width, float opacity = 1) { return {"none", c.css(), width, opacity}; }

// Path data written with short numbers. Coordinates are in the picture's own units.
class Path {
public:
    Path& M(float x, float y);
    Path& L(float x, float y);
    Path& H(float x);
    Path& V(float y);
    Path& Q(float cx, float cy, float x, float y);
    Path& C(float c1x, float c1y, float c2x, float c2y, float x, float y);
    Path& A(float rx, float ry, float rotation, bool large, bool sweep, float x, float y);
    Path& Z();
    // A closed polygon through the given points (x, y pairs).
    Path& poly(std::initializer_list<float> xy);
    const std::string& str() const { return d_; }

private:
    Path& op(char c, std::initializer_list<float> values);
    std::string d_;
};

// Writes one SVG document in the subset that the desktop's rasteriser reads: shapes, paths, groups with
// transforms, linear and radial gradients (coordinates in percent), opacity and strokes.
class Svg {
public:
    // A picture of w by h units, drawn in the view box (0, 0, w, h).
    Svg(float w, float h);
    // A picture that shows only the part (x, y, w, h) of its drawing: portraits are crops of a full figure.
    Svg(float x, float y, float w, float h);

    // Gradients return the paint that refers to them. Coordinates are percentages of the shape's box.
    std::string linear(std::initializer_list<Stop> stops, float x1 = 0, float y1 = 0, float x2 = 0, float y2 = 100);
    std::string radial(std::initializer_list<Stop> stops, float cx = 50, float cy = 50, float r = 50, float fx = -1,
                       float fy = -1);

    void rect(float x, float y, float w, float h, float radius, const Style& s);
    void circle(float cx, float cy, float r, const Style& s);
    void ellipse(float cx, float cy, float rx, float ry, const Style& s);
    void path(const Path& p, const Style& s);
    void path(std::string_view d, const Style& s);

    // Groups nest; every begin needs its end. The transform is SVG transform syntax.
    void begin(std::string_view transform, float opacity = 1);
    void end();

    std::string finish();

    static void number(std::string& out, float v);
    static std::string num(float v);

private:
    void open(std::string_view element);
    void style(const Style& s);
    std::string defs_;
    std::string body_;
    std::string head_;
    int gradients_ = 0;
};

}  // namespace artgen
