#pragma once

#include "artgen/Svg.h"

#include <string_view>

namespace artgen {

// Block capitals drawn as thick strokes, for the few words that are part of a picture (the title, the boss
// warning, the ad badge). The rasteriser reads no text elements, so the letters are paths. Letters it does
// not know are left as spaces.
class Lettering {
public:
    struct Look {
        Rgb colour;
        Rgb shine;            // a lighter stroke along the upper edge of each stroke
        float weight = 2.6f;  // stroke width in letter units (a letter is 8 wide and 12 tall)
        float rim = 1.2f;     // ink around the strokes
        float shadow = 0.9f;  // drop of the ink shadow below the letters
    };

    // Writes text with its top-left corner at (x, y), letters height units tall.
    static void write(Svg& s, std::string_view text, float x, float y, float height, const Look& look);
    // The width write() covers for a text at a height.
    static float width(std::string_view text, float height);
};

}  // namespace artgen
