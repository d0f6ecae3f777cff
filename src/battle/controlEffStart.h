#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// A burst that swells to six times its size in half a second and is gone as it ends.
class controlEffStart : public engine::Behaviour {
public:
    static constexpr float seconds = 0.5f;
    static constexpr float finalScale = 6;

    void start() override;
};

}  // namespace game
