#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// Watches the boss's health bar: when it is empty, the bar goes and the stage is won. Its object must stay
// inactive until the boss is on the field, or an empty bar would win at once.
class bossbarcontrol : public engine::Behaviour {
public:
    float maxvlue = 0;   // scene value; nothing reads it
    float vlue = 0;      // the bar's value, copied every frame

    void update() override;
};

}  // namespace game
