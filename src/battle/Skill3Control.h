#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// The beam of skill 3 and the effect of skill 4: hits every opponent once as it comes in, cancels the
// hero's bullets that fly into it, and is never spent by a hit.
class Skill3Control : public engine::Behaviour {
public:
    float dame = 0;   // damage per hit, set by the hero at spawn

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

}  // namespace game
