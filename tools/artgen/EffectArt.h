#pragma once

#include "platform/engine/Sprite.h"

#include <vector>

namespace artgen {

// Pickups (beans and coins) and the short-lived effects of the battle: sparks, explosions, the move
// effect, the charge glow and the warning's red flash.
class EffectArt {
public:
    static void addTo(std::vector<engine::Sprite>& out);
};

}  // namespace artgen
