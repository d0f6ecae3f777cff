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

private:
    std::uint32_t subsystems_ = 0;
    bool ttf_ = false;
};

}  // namespace engine::sdl
