#pragma once

#include "audio/SoundManager.h"
#include "platform/engine/Behaviour.h"

namespace game {

// Plays its sound through the sound manager (so the mute switch holds) each time its object is shown: a
// shot as it is fired, a panel as it opens.
class ShowSound : public engine::Behaviour {
public:
    Varno::SoundManager::Sound sound;   // scene value

    void onEnable() override;
};

}  // namespace game
