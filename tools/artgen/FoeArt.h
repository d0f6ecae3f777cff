#pragma once

#include "platform/engine/Sprite.h"

#include <vector>

namespace artgen {

// The opponents, all facing left: three kinds of enemy per planet in the planet's colours, the UFOs, one
// boss per planet with its portraits and its three attacks, and the UFOs' shot.
class FoeArt {
public:
    static constexpr int kEnemyKinds = 3;
    static constexpr int kUfos = 3;
    static constexpr int kBossAttacks = 3;

    static void addTo(std::vector<engine::Sprite>& out);
};

}  // namespace artgen
