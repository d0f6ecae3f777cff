/*
 * Opens a regular and a bold face through SDL_ttf, falling back step by step, so success leaves
 * both weights usable and path_ naming the regular file.
 */
#include "platform/sdl/Fonts.h"

#include "platform/engine/Log.h"

#include <SDL_ttf.h>

#include <cstdlib>

namespace engine::sdl {

namespace {
constexpr int openingSize = 48;  // any size: labels set their own before drawing
}

bool Fonts::open(std::string& error) {
    const char* chosen = std::getenv("LANESTRIKE_FONT");
    // A variable set to an empty string counts as unset.
    if (chosen && *chosen) {
        regular_.reset(TTF_OpenFont(chosen, openingSize));
        if (regular_) {
            path_ = chosen;
        } else {
            logWarning(std::string("LANESTRIKE_FONT: cannot read the font \"") + chosen + "\" (" + TTF_GetError() +
                       "); using " + defaultRegular);
        }
    }
    if (!regular_) {
        path_ = defaultRegular;
        regular_.reset(TTF_OpenFont(defaultRegular, openingSize));
        if (!regular_) {
            error = std::string("cannot read the font \"") + defaultRegular + "\": " + TTF_GetError() +
                    " (install fonts-dejavu-core, or name a font file in LANESTRIKE_FONT)";
            return false;
        }
        // May fail without an error: the next block then fills bold_, as it does for a
        // LANESTRIKE_FONT face.
        bold_.reset(TTF_OpenFont(defaultBold, openingSize));
    }
    if (!bold_) {
        // No bold file: the same face made bold by the renderer.
        bold_.reset(TTF_OpenFont(path_.c_str(), openingSize));
        if (!bold_) {
            error = "cannot read the font \"" + path_ + "\": " + TTF_GetError();
            return false;
        }
        // The style belongs to the face object, so bold needs its own: setting it on regular_
        // would embolden normal labels too.
        TTF_SetFontStyle(bold_.get(), TTF_STYLE_BOLD);
    }
    return true;
}

}  // namespace engine::sdl
