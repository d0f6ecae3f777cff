#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Sprite.h"

namespace game {

// Shows the stored consent to personalised ads as a switch, on when the player accepted them. Sits on the
// switch's button, whose image it sets.
class ConsentSwitch : public engine::Behaviour {
public:
    engine::Sprite on;    // scene value
    engine::Sprite off;   // scene value

    void onEnable() override { show(); }
    void update() override { show(); }

private:
    void show();
};

}  // namespace game
