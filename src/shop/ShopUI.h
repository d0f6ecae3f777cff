#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// Rebuilds the shop each time its object is activated: the board (appended to the buttons already there)
// and the balance labels. Does nothing while the shop has no controller.
class ShopUI : public engine::Behaviour {
public:
    void onEnable() override;
};

}  // namespace game
