/*
 * Builds an SVG document as text. Path collects path data in a string, and Svg keeps three
 * strings: the opening tag, the gradient definitions and the drawn elements. Shape calls append to
 * the elements in the order they are made, so later shapes lie over earlier ones, while gradient
 * calls append to the definitions and return the paint that names them. finish() joins the three
 * parts, and number() formats the measures in all of them.
 */
#include "artgen/Svg.h"

#include <cmath>

namespace artgen {

// Hundredths are plenty at the sizes pictures are shown; written by hand because this runs for every
// number of every picture at start-up.
void Svg::number(std::string& out, float v) {
    // Works in whole hundredths, so the rest is integer arithmetic. NaN and infinity become 0,
    // since neither is a number SVG can read. The sign is tested after rounding: -0.004 rounds to
    // 0 and gives "0", not "-0".
    long long n = std::isfinite(v) ? std::llround(static_cast<double>(v) * 100.0) : 0;
    if (n < 0) {
        out += '-';
        n = -n;
    }
    // Digits are filled in from the back. A long long has at most 19 of them, plus the point, so
    // 24 is enough; the sign went straight to out.
    char buf[24];
    char* const end = buf + sizeof buf;
    char* p = end;
    // Trailing zeros are dropped: 2.5 is 250 hundredths, frac is 50, and "2.5" comes out. A zero
    // in the tenths stays, so 0.05 gives "0.05".
    if (const int frac = static_cast<int>(n % 100); frac != 0) {
        if (frac % 10 != 0) *--p = static_cast<char>('0' + frac % 10);
        *--p = static_cast<char>('0' + frac / 10);
        *--p = '.';
    }
    long long whole = n / 100;
    // Runs at least once, so values below 1 keep their leading 0.
    do {
        *--p = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    out.append(p, end);
}

std::string Svg::num(float v) {
    std::string s;
    number(s, v);
    return s;
}

Path& Path::op(char c, std::initializer_list<float> values) {
    // The letter itself separates commands, so blanks are needed between values alone: M(1,
    // 2).L(3, 4) gives "M1 2L3 4".
    d_ += c;
    bool first = true;
    for (const float v : values) {
        if (!first) d_ += ' ';
        first = false;
        Svg::number(d_, v);
    }
    return *this;
}

Path& Path::M(float x, float y) { return op('M', {x, y}); }
Path& Path::L(float x, float y) { return op('L', {x, y}); }
Path& Path::H(float x) { return op('H', {x}); }
Path& Path::V(float y) { return op('V', {y}); }
Path& Path::Q(float cx, float cy, float x, float y) { return op('Q', {cx, cy, x, y}); }
Path& Path::C(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    return op('C', {c1x, c1y, c2x, c2y, x, y});
}
Path& Path::A(float rx, float ry, float rotation, bool large, bool sweep, float x, float y) {
    // SVG writes the two arc flags as the digits 1 and 0, which number() produces from 1.0 and
    // 0.0.
    return op('A', {rx, ry, rotation, large ? 1.0f : 0.0f, sweep ? 1.0f : 0.0f, x, y});
}
Path& Path::Z() {
    d_ += 'Z';
    return *this;
}
Path& Path::poly(std::initializer_list<float> xy) {
    const float* p = xy.begin();
    // The first pair moves and the later ones draw lines. The test on i + 1 leaves out a last
    // value that has no partner.
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) (i == 0 ? M(p[i], p[i + 1]) : L(p[i], p[i + 1]));
    return Z();
}

Svg::Svg(float w, float h) : Svg(0, 0, w, h) {}

Svg::Svg(float x, float y, float w, float h) {
    head_ = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
    number(head_, w);
    head_ += "\" height=\"";
    number(head_, h);
    head_ += "\" viewBox=\"";
    for (const float v : {x, y, w, h}) {
        number(head_, v);
        head_ += ' ';
    }
    // The loop leaves a blank after the last number; it is turned into the closing quote.
    head_.back() = '"';
    head_ += '>';
    body_.reserve(4096);
}

namespace {

void attribute(std::string& out, std::string_view name, float v, std::string_view unit = {}) {
    out += ' ';
    out += name;
    out += "=\"";
    Svg::number(out, v);
    out += unit;
    out += '"';
}

void stops(std::string& out, std::initializer_list<Stop> list) {
    for (const Stop& s : list) {
        out += "<stop offset=\"";
        Svg::number(out, s.offset);
        out += "%\" stop-color=\"";
        out += s.colour.css();
        out += '"';
        if (s.opacity < 1) attribute(out, "stop-opacity", s.opacity);
        out += "/>";
    }
}

void percent(std::string& out, std::string_view name, float v) { attribute(out, name, v, "%"); }

}  // namespace

std::string Svg::linear(std::initializer_list<Stop> list, float x1, float y1, float x2, float y2) {
    // Both gradient kinds draw on one counter, so an id is unique within its document. The paint
    // is valid in the Svg that made it, not in another.
    const std::string id = "g" + std::to_string(gradients_++);
    defs_ += "<linearGradient id=\"" + id + '"';
    percent(defs_, "x1", x1);
    percent(defs_, "y1", y1);
    percent(defs_, "x2", x2);
    percent(defs_, "y2", y2);
    defs_ += '>';
    stops(defs_, list);
    defs_ += "</linearGradient>";
    return "url(#" + id + ')';
}

std::string Svg::radial(std::initializer_list<Stop> list, float cx, float cy, float r, float fx, float fy) {
    const std::string id = "g" + std::to_string(gradients_++);
    defs_ += "<radialGradient id=\"" + id + '"';
    percent(defs_, "cx", cx);
    percent(defs_, "cy", cy);
    percent(defs_, "r", r);
    // A negative focus stands for "same as the centre", which gives an even gradient.
    percent(defs_, "fx", fx < 0 ? cx : fx);
    percent(defs_, "fy", fy < 0 ? cy : fy);
    defs_ += '>';
    stops(defs_, list);
    defs_ += "</radialGradient>";
    return "url(#" + id + ')';
}

void Svg::open(std::string_view element) {
    // Leaves the tag open for attributes. style() closes a shape with "/>", begin() closes a group
    // with ">".
    body_ += '<';
    body_ += element;
}

// Shapes carry fill and stroke opacities, groups carry "opacity": the rasteriser multiplies the two, where a
// shape's own "opacity" would replace its group's. Gradient fills ignore the fill opacity, so they take
// "opacity" (inside a faded group their stops' opacities are the better tool).
void Svg::style(const Style& s) {
    body_ += " fill=\"";
    body_ += s.fill;
    body_ += '"';
    if (s.evenOdd) body_ += " fill-rule=\"evenodd\"";
    if (s.stroke != "none" && s.width > 0) {
        body_ += " stroke=\"";
        body_ += s.stroke;
        body_ += '"';
        attribute(body_, "stroke-width", s.width);
        body_ += " stroke-linejoin=\"round\" stroke-linecap=\"round\"";
        if (s.opacity < 1) attribute(body_, "stroke-opacity", s.opacity);
    }
    if (s.opacity < 1 && s.fill.starts_with("url(")) {
        attribute(body_, "opacity", s.opacity);
    } else if (s.opacity < 1 && s.fill != "none") {
        attribute(body_, "fill-opacity", s.opacity);
    }
    body_ += "/>";
}

void Svg::rect(float x, float y, float w, float h, float radius, const Style& s) {
    open("rect");
    attribute(body_, "x", x);
    attribute(body_, "y", y);
    attribute(body_, "width", w);
    attribute(body_, "height", h);
    if (radius > 0) {
        attribute(body_, "rx", radius);
        attribute(body_, "ry", radius);
    }
    style(s);
}

void Svg::circle(float cx, float cy, float r, const Style& s) {
    open("circle");
    attribute(body_, "cx", cx);
    attribute(body_, "cy", cy);
    attribute(body_, "r", r);
    style(s);
}

void Svg::ellipse(float cx, float cy, float rx, float ry, const Style& s) {
    open("ellipse");
    attribute(body_, "cx", cx);
    attribute(body_, "cy", cy);
    attribute(body_, "rx", rx);
    attribute(body_, "ry", ry);
    style(s);
}

void Svg::path(const Path& p, const Style& s) { path(p.str(), s); }

void Svg::path(std::string_view d, const Style& s) {
    open("path d=\"");
    // Copied as it is, without escaping, so the data must not contain quotes.
    body_ += d;
    body_ += '"';
    style(s);
}

void Svg::begin(std::string_view transform, float opacity) {
    open("g");
    if (!transform.empty()) {
        body_ += " transform=\"";
        body_ += transform;
        body_ += '"';
    }
    if (opacity < 1) attribute(body_, "opacity", opacity);
    body_ += '>';
}

void Svg::end() { body_ += "</g>"; }

std::string Svg::finish() {
    // Copies the parts and leaves the members unchanged. Groups still open are not closed here.
    std::string out;
    out.reserve(head_.size() + defs_.size() + body_.size() + 32);
    out += head_;
    if (!defs_.empty()) out += "<defs>" + defs_ + "</defs>";
    out += body_;
    out += "</svg>";
    return out;
}

}  // namespace artgen
