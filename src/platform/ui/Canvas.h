#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <algorithm>

namespace engine::ui {

// The root of a user interface. Everything below it is laid out in reference pixels: the canvas is always
// 1080 high and as wide as the screen's aspect makes it (1920 at 16:9), with the origin at the bottom left.
// The edges of the screen that a phone's notch, rounded corners or gesture bar keep from the layout, in
// reference pixels.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

class Canvas : public Component {
public:
    static constexpr Vec2 referenceSize{1920, 1080};

    int sortingOrder = 0;   // canvases with higher orders draw on top and take presses first
    Vec2 size = referenceSize;
    Insets safeArea;        // the canvas's children are laid out inside it, unless they bleed

    // The part of the canvas clear of the insets (never smaller than nothing).
    Rect safeRect() const {
        const float w = std::max(0.0f, size.x - safeArea.left - safeArea.right);
        const float h = std::max(0.0f, size.y - safeArea.bottom - safeArea.top);
        return Rect{{safeArea.left + w / 2, safeArea.bottom + h / 2}, {w, h}};
    }
};

}  // namespace engine::ui
