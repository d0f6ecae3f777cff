#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// Tints its particle effect by the hero's form each time it appears. With no hero in the scene it keeps its
// own colour.
class effskill1Control : public engine::Behaviour {
public:
    void onEnable() override;
};

}  // namespace game
