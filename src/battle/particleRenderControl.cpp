/*
 * Sets its own lifetime at start and renames the objects of the particle effects found under it,
 * one time only; effects added later keep their names.
 */
#include "battle/particleRenderControl.h"

#include "platform/engine/ParticleEffect.h"
#include "platform/engine/Runtime.h"

namespace game {

void particleRenderControl::start() {
    engine::destroy(object(), lifetime);
    for (engine::ParticleEffect* effect : object().getAllInChildren<engine::ParticleEffect>(true))
        effect->object().name = "Player";
}

}  // namespace game
