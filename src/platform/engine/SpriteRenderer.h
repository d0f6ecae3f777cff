#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

namespace engine {

// Draws a sprite at its object's world position, scaled by the object's scale. Higher sorting orders draw
// on top; equal orders draw in creation order.
class SpriteRenderer : public Component {
public:
    Sprite sprite;
    Color color = Color::white();
    int sortingOrder = 0;
    bool flipX = false;
    bool enabled = true;

    // The world rectangle the sprite covers.
    Rect bounds() const;
};

}  // namespace engine
