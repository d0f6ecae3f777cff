#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: mono PCM, samples in -1..1. Clips are made by the game at start-up and shared.
struct AudioClip {
    std::string name{};
    int sampleRate = 44100;
    std::vector<float> samples{};

    // Seconds; 0 for a clip without a usable sample rate.
    float length() const;
};

using ClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace engine
