#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// Keeps its object's sprite covering the camera's whole view at the sprite's own proportions, however wide
// the screen: the large planet picture behind the carousel. No wider than the view, it costs no more to draw
// than the screen has pixels.
class CoverView : public engine::Behaviour {
public:
    void update() override;
};

}  // namespace game
