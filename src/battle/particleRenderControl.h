#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// A particle effect that lives 3 seconds; its particle objects are all named "Player".
class particleRenderControl : public engine::Behaviour {
public:
    static constexpr float lifetime = 3;

    void start() override;
};

}  // namespace game
