#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// A behaviour that effect templates may carry; it does nothing.
class particleScaletime : public engine::Behaviour {};

}  // namespace game
