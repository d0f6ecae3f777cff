#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace engine::ui {

// A short side-to-side shake of an element, the answer to a tap that cannot do what it asks. It runs on real
// time, so it shows while the fight stands still, and it leaves the element exactly where it was.
class Shake : public Behaviour {
public:
    static constexpr float seconds = 0.3f;
    static constexpr float amplitude = 16;   // reference pixels
    static constexpr int swings = 3;

    // Shakes the element, from the start again when it is already shaking.
    static void play(SceneObject& element);
    bool shaking() const { return left_ > 0; }

    void update() override;
    void onDisable() override;

private:
    void settle();

    Vec3 home_;
    float left_ = 0;
};

}  // namespace engine::ui
