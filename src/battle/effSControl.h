#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// A short-lived blast: a fixed 100 to every ordinary opponent it touches, for 1.5 seconds.
class effSControl : public engine::Behaviour {
public:
    static constexpr float damage = 100;
    static constexpr float lifetime = 1.5f;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
