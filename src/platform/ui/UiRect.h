#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine::ui {

// The rectangle of a user-interface element. Its centre sits at the anchor point of the parent's rectangle
// (0,0 bottom left, 1,1 top right) moved by the transform's local position; its size is scaled by the
// transform's scale. A stretched element covers its parent, grown by `size`. A bleeding element is laid out
// against the whole screen instead of its parent: backgrounds and shades that reach under a phone's notch.
class UiRect : public Component {
public:
    Vec2 size{100, 100};
    Vec2 anchor{0.5f, 0.5f};
    bool stretch = false;
    bool bleed = false;
};

}  // namespace engine::ui
