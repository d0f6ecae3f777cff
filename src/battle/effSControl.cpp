/*
 * Schedules its own removal, then damages by trigger entry, so an opponent that stays inside is
 * hit once per entry and not per frame.
 */
#include "battle/effSControl.h"

#include "battle/enemyControl.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "state/Tags.h"

namespace game {

void effSControl::start() { engine::destroy(object(), lifetime); }

void effSControl::onTriggerEnter(engine::Collider& other) {
    // Bosses carry another tag and are passed over here.
    if (other.object().tag != Tags::enemy) return;
    if (auto* opponent = other.object().get<enemyControl>()) opponent->hit(damage);
}

}  // namespace game
