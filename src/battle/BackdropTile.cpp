/*
 * Compares this object's sprite with the main backdrop's on each update and assigns only on a
 * difference, doing nothing while either is absent.
 */
#include "battle/BackdropTile.h"

#include "battle/GamePlayUIMananger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"

namespace game {

void BackdropTile::update() {
    const auto ui = GamePlayUIMananger::Instance();
    auto* own = object().get<engine::SpriteRenderer>();
    if (!ui || !ui->mainBG || !own) return;
    if (!(own->sprite == ui->mainBG->sprite)) own->sprite = ui->mainBG->sprite;
}

}  // namespace game
