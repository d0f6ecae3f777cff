#pragma once

#include <cstdint>
#include <string>

namespace engine::sdl {

// The parts of SDL and SDL_ttf a shell uses, started on demand and shut down with it. SDL counts its own
// users, so the audio device and other shells keep theirs.
class SdlLibraries {
public:
    SdlLibraries() = default;
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    // Events always; video for a window. False with a message when SDL refuses.
    bool start(bool video, std::string& error);

    // Settles what SDL's start reads from the environment; called before any thread starts. On X11 (and
    // Wayland) no table of compose sequences is read, unless the player names one (XCOMPOSEFILE): the game
    // takes keys as shortcuts and never typed text, and the table cost 10 ms of every start.
    static void prepareProcess();

private:
    std::uint32_t subsystems_ = 0;
    bool ttf_ = false;
};

}  // namespace engine::sdl
