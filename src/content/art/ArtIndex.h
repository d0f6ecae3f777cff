#pragma once

#include "platform/engine/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace content {

// The list of the game's pictures beside the art files (assets/art/sizes.txt): one picture a line, its name
// (the file is <name>.svg) and the size it covers, width then height, in world units or reference pixels
// (see ArtLibrary.h). Blank lines and lines starting with '#' are skipped. The size is not in the SVG file
// because it is the picture's place in the game, not its drawing: an artist may redraw a picture at any
// resolution and it still covers the same part of the screen.
struct ArtIndex {
    struct Entry {
        std::string name;
        engine::Vec2 size;
    };
    struct Parsed {
        std::vector<Entry> entries;
        std::vector<std::string> problems;   // "line N: why", for lines that were left out
    };

    static constexpr const char* fileName = "sizes.txt";

    static Parsed parse(std::string_view text);
    // Sizes are written with the fewest digits that read back as the same number.
    static std::string format(const std::vector<Entry>& entries);
};

}  // namespace content
