#pragma once

#include "platform/engine/Sprite.h"

#include <vector>

namespace artgen {

// The canvas pictures, in 1920×1080 reference pixels: buttons and their looks, the heads-up display's
// controls and bars, panels, small icons, the title, the menu background and the simulated ads.
class UiArt {
public:
    static void addTo(std::vector<engine::Sprite>& out);
};

}  // namespace artgen
