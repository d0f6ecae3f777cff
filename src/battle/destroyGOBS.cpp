/*
 * Schedules its own object's removal once, at start, so a later change to timeDelay has no effect.
 */
#include "battle/destroyGOBS.h"

#include "platform/engine/Runtime.h"

namespace game {

void destroyGOBS::start() { engine::destroy(object(), timeDelay); }

}  // namespace game
