#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class Runtime;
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
    // A rectangle by its edges: each control is tried against every watched thing each frame.
    struct Edges {
        float left, right, bottom, top;
        static Edges of(const engine::Rect& r) { return {r.left(), r.right(), r.bottom(), r.top()}; }
        bool meets(const Edges& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    };

    // Each object is looked at once, when it comes: most of a battle's objects are scenery and controls, and a
    // look at every one of them every frame cost more than the rest of the fade.
    std::vector<engine::Ref<engine::SceneObject>> watched_;   // in creation order; the gone ones leave it
    std::uint64_t newestSeen_ = 0;                             // the serial of the newest object looked at
    engine::Ref<engine::SceneObject> eye_;                     // the battle's camera, found once
    std::vector<Edges> field_;                                 // kept from frame to frame for its room

    // Lets go of the watched objects that are gone and takes in the new ones that are watched.
    void keepWatchedCurrent(const engine::Runtime& runtime);
    // Where everything watched lies, in the reference pixels of this object's canvas.
    const std::vector<Edges>& fieldEdges();
};

}  // namespace game
