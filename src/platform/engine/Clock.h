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
};

}  // namespace engine
