#pragma once

#include "platform/sdl/SdlDeleter.h"

#include <string>

namespace engine::sdl {

// The faces labels are drawn with: DejaVu Sans, or the file named by LANESTRIKE_FONT (used for bold too).
// One face object per weight; its size is set for each label drawn.
class Fonts {
public:
    static constexpr const char* defaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* defaultBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // A LANESTRIKE_FONT that cannot be read is reported in the log and the default face is used instead;
    // false with a message naming the file only when no face can be read at all. Needs SDL_ttf started.
    bool open(std::string& error);
    _TTF_Font* face(bool bold) const { return bold ? bold_.get() : regular_.get(); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    FontPtr regular_;
    FontPtr bold_;
};

}  // namespace engine::sdl
