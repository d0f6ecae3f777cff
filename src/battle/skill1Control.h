#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// A bullet of skill 1 or 2: hits every ordinary opponent in its lane and flies on, hits the boss once and
// is spent, is stopped by the boss's attacks, and goes when it leaves the screen.
class skill1Control : public engine::Behaviour {
public:
    float dame = 0;   // damage per hit, set by the hero at spawn

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

}  // namespace game
