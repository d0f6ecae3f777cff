/*
 * Keeps playback as two game-clock stamps, negative while unset, and works out the rest from them
 * and the current time.
 */
#include "platform/engine/ParticleEffect.h"

#include "platform/engine/Runtime.h"

namespace engine {

void ParticleEffect::awake() {
    if (playOnAwake) play();
}

void ParticleEffect::play() {
    startedAt_ = Runtime::current().clock().time;
    stoppedAt_ = -1;
}

void ParticleEffect::stop() {
    if (isPlaying()) stoppedAt_ = Runtime::current().clock().time;
}

bool ParticleEffect::isPlaying() const {
    if (startedAt_ < 0 || stoppedAt_ >= 0) return false;
    // With the defaults but loop off, this holds until 1 + 0.6 = 1.6 s, when the last particles
    // die.
    return loop || elapsed() < duration + lifetime;
}

float ParticleEffect::elapsed() const {
    if (startedAt_ < 0) return -1;
    return static_cast<float>(Runtime::current().clock().time - startedAt_);
}

}  // namespace engine
