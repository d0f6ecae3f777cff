#pragma once

#include "platform/engine/Sprite.h"

#include <vector>

namespace artgen {

// The ten heroes, each in three forms, drawn from a few parameters per hero (hair, palette, build,
// accessories) so that they tell apart by silhouette and colour. A higher form grows the hair, lifts it into
// the hero's energy colour and brightens the aura and the eyes.
class HeroArt {
public:
    static constexpr int kHeroes = 10;
    static constexpr int kForms = 3;
    static constexpr int kSkills = 4;
    static constexpr int kAuras = 6;   // the shared aura list, weakest first
    static constexpr int kKiLevels = 7;

    static void addTo(std::vector<engine::Sprite>& out);
};

}  // namespace artgen
