#include "battle/bossbarcontrol.h"

#include "battle/GamePlayUIMananger.h"
#include "battle/PlayerControl.h"
#include "platform/engine/SceneObject.h"
#include "state/StageController.h"

namespace game {

void bossbarcontrol::update() {
    const auto ui = GamePlayUIMananger::Instance();
    if (!ui || !ui->hpBarBoss) return;
    vlue = ui->hpBarBoss->value();
    if (vlue > 0) return;
    engine::SceneObject* bar = transform().parent();
    (bar ? *bar : object()).setActive(false);
    // After the defeat has taken the hero off the field, a boss downed by a shot still flying wins nothing.
    if (!PlayerControl::Player) return;
    if (const auto stages = StageController::Instance()) {
        stages->UnlockNextStageOnList(stages->currentPlanet, stages->currentStage);
        stages->GoNextStage();
    }
}

}  // namespace game
