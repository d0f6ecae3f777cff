#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SpriteRenderer.h"

namespace game {

// Stretches a backdrop to fill the camera's view at whatever shape the screen has.
class BackGroundController : public engine::Behaviour {
public:
    void start() override;

    // Scales the object so that its sprite, at scale 1, would cover exactly what the main camera shows.
    void ResizeSpriteToScree();

private:
    engine::Ref<engine::SpriteRenderer> sr;
};

}  // namespace game
