/*
 * Starts SDL's subsystems and then SDL_ttf, noting each success so that the destructor undoes only
 * what started, in reverse order.
 */
#include "platform/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

namespace engine::sdl {

SdlLibraries::~SdlLibraries() {
    if (ttf_) TTF_Quit();
    if (subsystems_) SDL_QuitSubSystem(subsystems_);
}

void SdlLibraries::prepareProcess() {
#if defined(__linux__) && !defined(__ANDROID__)
    // The final 0 leaves a value already in the environment as it is.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
}

bool SdlLibraries::start(bool video, std::string& error) {
    const std::uint32_t wanted = SDL_INIT_EVENTS | (video ? SDL_INIT_VIDEO : 0u);
    if (SDL_InitSubSystem(wanted) != 0) {
        error = std::string(video ? "cannot start SDL video: " : "cannot start SDL events: ") + SDL_GetError();
        return false;
    }
    // Noted before the fonts start, so that if they fail the destructor still releases these
    // subsystems.
    subsystems_ = wanted;
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font renderer: ") + TTF_GetError();
        return false;
    }
    ttf_ = true;
    return true;
}

}  // namespace engine::sdl
