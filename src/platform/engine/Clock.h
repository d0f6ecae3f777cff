#pragma once

#include <cstdint>

namespace engine {

struct Clock {
    double time = 0;              // game seconds since start
    double unscaledTime = 0;      // real seconds since start
    float deltaTime = 0;          // this frame's game seconds: frame time (capped) × timeScale
    float unscaledDeltaTime = 0;  // this frame's real seconds (capped)
    float smoothDeltaTime = 0;    // deltaTime smoothed over recent frames
    float timeScale = 1;
    std::uint64_t frameCount = 0;
    bool paused = false;          // the player paused the game: the time scale is held at 0
    float pausedScale = 1;        // the time scale to put back when the pause ends
};

}  // namespace engine
