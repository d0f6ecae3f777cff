/*
 * Chooses the sprite once, at start, so the form must be set before then. If the list has no entry
 * for it, the renderer keeps its present sprite.
 */
#include "battle/telecontrol.h"

#include "battle/CatalogueEntry.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"

namespace game {

void telecontrol::start() {
    if (const engine::Sprite* look = catalogueEntry(spr, a, "telecontrol.spr"))
        if (auto* renderer = object().get<engine::SpriteRenderer>()) renderer->sprite = *look;
}

}  // namespace game
