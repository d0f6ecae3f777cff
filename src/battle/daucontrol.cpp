/*
 * Drifts left by frame time and destroys itself on leaving the trigger of the object tagged
 * MainCamera, so pickups the hero misses do not pile up.
 */
#include "battle/daucontrol.h"

#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "state/Tags.h"

namespace game {

void daucontrol::update() { transform().translate({-engine::Time::smoothDeltaTime() * driftSpeed, 0, 0}); }

void daucontrol::onTriggerExit(engine::Collider& other) {
    if (other.object().tag == Tags::MainCamera) engine::destroy(object());
}

}  // namespace game
