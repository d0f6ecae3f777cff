#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// Tints its sprite by the form of the hero it belongs to (its parent), each time it is shown.
class effKamecontrol : public engine::Behaviour {
public:
    void onEnable() override;
};

}  // namespace game
