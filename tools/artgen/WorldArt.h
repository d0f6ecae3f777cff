#pragma once

#include "artgen/Rgb.h"
#include "platform/engine/Sprite.h"

#include <vector>

namespace artgen {

// The six planets: globes, vistas, battle backdrops per stage, the scrolling mountain and ground layers,
// decorations and stage buttons. Each planet has its own palette; stages differ by the time of day.
class WorldArt {
public:
    static constexpr int kPlanets = 6;
    static constexpr int kStages = 8;
    static constexpr int kProps = 3;

    static void addTo(std::vector<engine::Sprite>& out);

    // The planet's signature colour, shared with its opponents.
    static Rgb accent(int planet);
    static Rgb ground(int planet);
};

}  // namespace artgen
