/*
 * Refills three labels on each opening from the hero, the wallet and the stage progress. A label
 * whose reference or source is missing is skipped and keeps its text, except that the last one
 * falls back to the scene's words.
 */
#include "battle/WinningPnl.h"

#include "battle/GamePlayUIMananger.h"
#include "battle/PlayerControl.h"
#include "platform/engine/Format.h"
#include "state/CoinManager.h"
#include "state/StageController.h"

namespace game {

void WinningPnl::onEnable() {
    if (auto* label = scoreTxt.get())
        if (const auto hero = PlayerControl::Player) label->text = engine::formatReal(hero->score);
    if (auto* label = coinTxt.get()) {
        const auto wallet = Varno::CoinManager::Instance();
        const auto ui = GamePlayUIMananger::Instance();
        // The wallet total less the amount held by the battle UI: 130 coins now against 100 there
        // shows 30.
        if (wallet && ui) label->text = engine::formatInt(wallet->Coins() - ui->coin);
    }
    if (auto* label = bestTxt.get()) {
        // Taken once, before the first overwrite; a later opening could otherwise store the
        // not-saved message as the scene's own words.
        if (!sceneText_) sceneText_ = label->text;
        const auto stages = StageController::Instance();
        label->text = stages && !stages->progressSaved ? notSavedText : *sceneText_;
    }
}

}  // namespace game
