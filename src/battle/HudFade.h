#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

// Keeps the field in the clear where a narrow screen leaves the battle's controls no room beside it: a control
// fades to a faint outline while the hero, an opponent, a shot or a pickup lies under it, and comes back when
// the spot is clear. A faded control still takes presses.
class HudFade : public engine::Behaviour {
public:
    float shownAlpha = 0.8f;    // scene value: the field shows a little through every control
    float fadedAlpha = 0.2f;    // scene value
    std::vector<engine::Ref<engine::SceneObject>> controls;   // scene value: each carries a CanvasGroup

    void update() override;

    // Whether an object of this tag and name is something the player must see on the field.
    static bool watched(const engine::SceneObject& o);

private:
    // Where everything watched lies, in the reference pixels of this object's canvas.
    std::vector<engine::Rect> fieldRects() const;
};

}  // namespace game
