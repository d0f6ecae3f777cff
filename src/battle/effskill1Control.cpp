/*
 * Finds the hero by tag rather than through a parent, so the effect can stand anywhere in the
 * scene. The form is read once per showing, and one test separates the normal form from the rest,
 * which share the saiyan tint.
 */
#include "battle/effskill1Control.h"

#include "battle/PlayerControl.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/Runtime.h"
#include "state/Tags.h"

namespace game {

void effskill1Control::onEnable() {
    const engine::SceneObject* player = engine::findWithTag(Tags::Player);
    const PlayerControl* hero = player ? player->get<PlayerControl>() : nullptr;
    auto* particles = object().get<engine::ParticleEffect>();
    if (!hero || !particles) return;
    particles->startColor = hero->_sai == PlayerControl::saiyan::nor ? PlayerControl::normalTint : PlayerControl::saiyanTint;
}

}  // namespace game
