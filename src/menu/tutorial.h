#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace game {

// The how-to-play panel: it takes the place of the panel it covers and pops open each time it is shown,
// even while the game stands still. Closing it puts the covered panel back and lets the game run again.
class tutorial : public engine::Behaviour {
public:
    static constexpr float popSeconds = 0.3f;

    engine::Ref<engine::SceneObject> panelplay;   // scene value: the panel it covers

    void onEnable() override;

    void tab1();
};

}  // namespace game
