#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// Drifts its object to the right at a constant speed, for as long as the scene runs.
class CameraControll : public engine::Behaviour {
public:
    float speed = 1;   // scene value: world units per second

    void update() override;
};

}  // namespace game
