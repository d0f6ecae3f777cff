#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// A label or badge that pops in each time it is shown: from nothing to a little past its size and back.
class lbeffgift : public engine::Behaviour {
public:
    static constexpr float seconds = 0.3f;

    void onEnable() override;
};

}  // namespace game
