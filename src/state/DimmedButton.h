#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/SceneObject.h"

#include <functional>

namespace game {

// A button that looks unavailable while `unavailable` holds, yet still takes taps: a tap on it while it looks
// so shakes it and plays the refusal sound, after its own operation has run as it always does. The look is
// the one the player saw when tapping (the last frame's).
class DimmedButton : public engine::Behaviour {
public:
    std::function<bool()> unavailable;   // scene value

    // The answer to any tap that cannot do what it asks: a shake of the element and the refusal sound.
    static void refuse(engine::SceneObject& element);

    void start() override;
    void update() override;
};

}  // namespace game
