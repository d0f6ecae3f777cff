#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// Lays the stage list's entries side by side, left to right in child order, the row centred on its object
// and shrunk to fit the object's width when there are many. Each entry keeps its own height, so the path
// drawn between them can rise and fall.
class StagePath : public engine::Behaviour {
public:
    float step = 360;   // scene value: reference pixels from one entry to the next

    void update() override;
};

}  // namespace game
