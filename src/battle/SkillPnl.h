#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// A behaviour that the skill buttons' panel may carry; it does nothing.
class SkillPnl : public engine::Behaviour {};

}  // namespace game
