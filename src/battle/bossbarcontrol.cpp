/*
 * Polls the boss bar through the battle UI each frame and, at zero or below, hides it and reports
 * the win. Nothing happens while the UI or its bar is missing.
 */
#include "battle/bossbarcontrol.h"

#include "battle/GamePlayUIMananger.h"
#include "platform/engine/SceneObject.h"

namespace game {

void bossbarcontrol::update() {
    const auto ui = GamePlayUIMananger::Instance();
    if (!ui || !ui->hpBarBoss) return;
    vlue = ui->hpBarBoss->value();
    if (vlue > 0) return;
    // The parent is hidden when there is one, so what surrounds the bar goes with it.
    engine::SceneObject* bar = transform().parent();
    (bar ? *bar : object()).setActive(false);
    GamePlayUIMananger::winStage();
}

}  // namespace game
