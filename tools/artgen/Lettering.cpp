#include "artgen/Lettering.h"


namespace artgen {
namespace {

constexpr float kAdvance = 11;  // letter width 8 plus the gap, in letter units

// Centre lines of the strokes of each letter, in a box 8 wide and 12 tall.
const char* glyph(char c) {
    switch (c) {
        case 'A': return "M0,12 L4,0 L8,12 M1.6,7.6 H6.4";
        case 'B': return "M0,0 V12 H4.8 C8.6,12 8.6,5.8 4.8,5.8 H0 M0,0 H4.4 C7.6,0 7.6,5.8 4.4,5.8";
        case 'C': return "M8,2 C6,-0.6 0,-0.6 0,6 C0,12.6 6,12.6 8,10";
        case 'D': return "M0,0 V12 H3.4 C9,12 9,0 3.4,0 Z";
        case 'E': return "M8,0 H0 V12 H8 M0,6 H6";
        case 'F': return "M8,0 H0 V12 M0,6 H6";
        case 'G': return "M8,2.2 C6,-0.6 0,-0.8 0,6 C0,12.8 8,12.8 8,7 H4.6";
        case 'H': return "M0,0 V12 M8,0 V12 M0,6 H8";
        case 'I': return "M1.5,0 H6.5 M4,0 V12 M1.5,12 H6.5";
        case 'K': return "M0,0 V12 M8,0 L0,7.5 M2.8,5 L8,12";
        case 'L': return "M0,0 V12 H8";
        case 'M': return "M0,12 V0 L4,7 L8,0 V12";
        case 'N': return "M0,12 V0 L8,12 V0";
        case 'O': return "M4,0 C9.4,0 9.4,12 4,12 C-1.4,12 -1.4,0 4,0 Z";
        case 'P': return "M0,12 V0 H4.6 C8.6,0 8.6,6.4 4.6,6.4 H0";
        case 'R': return "M0,12 V0 H4.6 C8.6,0 8.6,6.4 4.6,6.4 H0 M4,6.4 L8,12";
        case 'S': return "M7.6,1.8 C6.2,-0.4 0.4,-0.6 0.4,3.2 C0.4,7 7.8,5.2 7.8,8.8 C7.8,12.8 1.4,12.6 0,10";
        case 'T': return "M0,0 H8 M4,0 V12";
        case 'U': return "M0,0 V8 C0,12.5 8,12.5 8,8 V0";
        case 'V': return "M0,0 L4,12 L8,0";
        case 'W': return "M0,0 L2,12 L4,4.5 L6,12 L8,0";
        case 'X': return "M0,0 L8,12 M8,0 L0,12";
        case 'Y': return "M0,0 L4,6 L8,0 M4,6 V12";
        case '!': return "M4,0 V7.5 M4,11.4 V11.5";
        default: return nullptr;
    }
}

}  // namespace

float Lettering::width(std::string_view text, float height) {
    return text.empty() ? 0 : (static_cast<float>(text.size()) * kAdvance - (kAdvance - 8)) * height / 12;
}

void Lettering::write(Svg& s, std::string_view text, float x, float y, float height, const Look& look) {
    const float k = height / 12;
    // Pass 1 the shadow, pass 2 the ink rim, pass 3 the letters, pass 4 their shine: every rim sits below
    // every letter, so neighbouring letters never cut into each other. Solid strokes only: a gradient
    // over a straight stroke has no height to spread over.
    for (int pass = 0; pass < 4; ++pass) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char* d = glyph(text[i]);
            if (d == nullptr) continue;
            const float dy = pass == 0 ? look.shadow : pass == 3 ? -look.weight * 0.22f : 0;
            s.begin("translate(" + Svg::num(x + static_cast<float>(i) * kAdvance * k) + ',' + Svg::num(y + dy * k) +
                    ") scale(" + Svg::num(k) + ')');
            if (pass < 2) {
                s.path(d, line(kInk, look.weight + 2 * look.rim));
            } else if (pass == 2) {
                s.path(d, line(look.colour, look.weight));
            } else {
                s.path(d, line(look.shine, look.weight * 0.3f, 0.85f));
            }
            s.end();
        }
    }
}

}  // namespace artgen
