/*
 * Destroys the other object, not its own, when a collider tagged bulletskill enters, so one shield
 * can stop several projectiles.
 */
#include "battle/skillufoControl.h"

#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "state/Tags.h"

namespace game {

void skillufoControl::onTriggerEnter(engine::Collider& other) {
    if (other.tag() == Tags::bulletskill) engine::destroy(other.object());
}

}  // namespace game
