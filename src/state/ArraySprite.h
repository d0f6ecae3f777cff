#pragma once

#include "platform/engine/Sprite.h"

#include <vector>

namespace game {

// A row of sprites in a catalogue: a hero's pictures by form, a planet's stage buttons or backdrops.
struct ArraySprite {
    std::vector<engine::Sprite> listSprite;
};

}  // namespace game
