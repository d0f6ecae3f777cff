#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine::ui {

// The root of a user interface. Everything below it is laid out in reference pixels: the canvas is always
// 1080 high and as wide as the screen's aspect makes it (1920 at 16:9), with the origin at the bottom left.
class Canvas : public Component {
public:
    static constexpr Vec2 referenceSize{1920, 1080};

    int sortingOrder = 0;   // canvases with higher orders draw on top and take presses first
    Vec2 size = referenceSize;
};

}  // namespace engine::ui
