#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// Cancels every hero projectile ("bulletskill") that flies into it.
class skillufoControl : public engine::Behaviour {
public:
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
