#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// Keeps its object's picture covering the whole of its parent at the picture's own proportions, cut off at
// the edges of screens shaped otherwise: the menu's backgrounds on phones of any width.
class CoverImage : public engine::Behaviour {
public:
    void onEnable() override { cover(); }
    void update() override { cover(); }

private:
    void cover();
};

}  // namespace game
