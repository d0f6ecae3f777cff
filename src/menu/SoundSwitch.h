#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Sprite.h"

namespace game {

// Shows one of the sound manager's two switches as it stands: the sound (on unless muted) or the music
// (on unless switched off). Sits on the switch's button, whose image it sets.
class SoundSwitch : public engine::Behaviour {
public:
    enum class Kind { Sound, Music };

    Kind kind = Kind::Sound;   // scene value
    engine::Sprite on;         // scene value
    engine::Sprite off;        // scene value

    void onEnable() override { show(); }
    void update() override { show(); }

    bool isOn() const;

private:
    void show();
};

}  // namespace game
