#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// A short-lived effect: its object goes timeDelay seconds after it appears.
class destroyGOBS : public engine::Behaviour {
public:
    float timeDelay = 1;   // scene value: lifetime in seconds

    void start() override;
};

}  // namespace game
