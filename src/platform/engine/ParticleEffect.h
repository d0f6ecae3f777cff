#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

#include <cstdint>

namespace engine {

// A burst or stream of particles around the object. The look is a pure function of the time since it
// started playing, so drawing it needs no per-frame state and screenshots are repeatable.
class ParticleEffect : public Behaviour {
public:
    Color startColor = Color::white();
    Sprite sprite;                 // empty: soft round dots
    float emissionRate = 30;       // particles per second
    int burst = 0;                 // particles emitted at once when it starts
    float lifetime = 0.6f;         // seconds each particle lives
    float speed = 2;               // world units per second, outwards
    float startSize = 0.2f;        // world units
    float duration = 1;            // seconds of emission
    bool loop = true;
    bool playOnAwake = true;
    int sortingOrder = 10;
    std::uint32_t seed = 1;

    void awake() override;
    void play();
    void stop();
    bool isPlaying() const;
    // Game seconds since play(), or -1 if it has never played.
    float elapsed() const;

private:
    double startedAt_ = -1;
    double stoppedAt_ = -1;
};

}  // namespace engine
