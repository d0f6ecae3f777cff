/*
 * Shifts the object along x by speed times the smoothed frame time.
 */
#include "battle/CameraControll.h"

#include "platform/engine/Runtime.h"

namespace game {

void CameraControll::update() { transform().translate({engine::Time::smoothDeltaTime() * speed, 0, 0}); }

}  // namespace game
