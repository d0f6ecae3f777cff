#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// One of two background tiles side by side that scroll left without end: a tile that has left by its whole
// width jumps ahead by two. The scroll stops when the hero falls.
class bgMove : public engine::Behaviour {
public:
    float speed = 1;   // scene value: world units per second
    float size = 1;    // scene value: the width of one tile, in its parent's units

    void update() override;
};

}  // namespace game
