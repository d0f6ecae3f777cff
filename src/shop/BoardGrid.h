#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace game {

// Lays the active children of its object out in rows from its top left corner, in child order, one cell
// each: the hero board's buttons, however many builds have appended.
class BoardGrid : public engine::Behaviour {
public:
    int columns = 5;                   // scene value
    engine::Vec2 cellSize{240, 360};   // scene value, reference pixels
    engine::Vec2 spacing{12, 12};      // scene value

    void update() override;
};

}  // namespace game
