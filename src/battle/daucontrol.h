#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// A pickup (bean or coin): drifts towards the hero's side of the field and goes when it leaves the screen.
// Coins carry what they are worth.
class daucontrol : public engine::Behaviour {
public:
    static constexpr float driftSpeed = 3.5f;

    int numAdd = 0;   // coins the pickup is worth

    void update() override;
    void onTriggerExit(engine::Collider& other) override;
};

}  // namespace game
