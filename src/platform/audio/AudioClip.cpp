#include "platform/audio/AudioClip.h"

namespace engine {

float AudioClip::length() const {
    if (sampleRate <= 0) return 0;
    return static_cast<float>(static_cast<double>(samples.size()) / sampleRate);
}

}  // namespace engine
