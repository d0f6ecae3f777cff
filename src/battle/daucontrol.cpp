#include "battle/daucontrol.h"

#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"

namespace game {

void daucontrol::update() { transform().translate({-engine::Time::smoothDeltaTime() * driftSpeed, 0, 0}); }

void daucontrol::onTriggerExit(engine::Collider& other) {
    if (other.object().tag == "MainCamera") engine::destroy(object());
}

}  // namespace game
