#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Sprite.h"

#include <vector>

namespace game {

// The look of the move effect: sprite 0 in the hero's normal form, 1 in the transformed form. The hero sets
// the form right after spawning the effect, before its first frame.
class telecontrol : public engine::Behaviour {
public:
    std::vector<engine::Sprite> spr;   // scene value: one sprite per form
    int a = 0;                         // the hero's form

    void start() override;
};

}  // namespace game
