#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: mono, 16-bit PCM. Clips are read from the game's sound files at start-up and shared.
struct AudioClip {
    std::string name{};
    int sampleRate = 44100;
    std::vector<std::int16_t> samples{};

    // Seconds; 0 for a clip without a usable sample rate.
    float length() const;
};

using ClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace engine
