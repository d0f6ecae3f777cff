/*
 * Reads the form from the PlayerControl on the direct parent when shown, so a change of form while
 * it is visible does not recolour it. Without that parent or a sprite the colour stays as it was.
 */
#include "battle/effKamecontrol.h"

#include "battle/PlayerControl.h"
#include "platform/engine/SpriteRenderer.h"

namespace game {

void effKamecontrol::onEnable() {
    const engine::SceneObject* parent = object().transform().parent();
    const PlayerControl* hero = parent ? parent->get<PlayerControl>() : nullptr;
    auto* sprite = object().get<engine::SpriteRenderer>();
    if (!hero || !sprite) return;
    sprite->color = hero->_sai == PlayerControl::saiyan::nor ? PlayerControl::normalTint : PlayerControl::saiyanTint;
}

}  // namespace game
