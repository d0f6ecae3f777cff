#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SpriteRenderer.h"

namespace game {

// Stretches a backdrop to fill the camera's view at whatever shape the screen has.
class BackGroundController : public engine::Behaviour {
public:
    // The world size to stretch, when the object draws nothing itself and its children make the picture (the
    // boss warning's red edge, in strips); zero for its sprite's size. Scene value.
    engine::Vec2 size{};

    void start() override;

    // Scales the object so that its sprite (or `size`), at scale 1, would cover exactly what the main camera
    // shows.
    void ResizeSpriteToScree();

private:
    engine::Ref<engine::SpriteRenderer> sr;
};

}  // namespace game
