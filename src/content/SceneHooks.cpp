/*
 * Fills the hooks with calls that look up the ad service and the shop at the moment they fire, so
 * wiring may come before either exists; a null instance makes that call do nothing.
 */
#include "content/SceneHooks.h"

#include "ads/AdmobSetting.h"
#include "battle/GamePlayUIMananger.h"
#include "shop/ShopManager.h"

namespace content {

game::StageController::WonStageHooks SceneHooks::wonStage() {
    return {
        .showInterstitial = [] { if (auto ads = game::AdmobSetting::instance) ads->showinterstitial(); },
        .stopSpawning = [] { game::GamePlayUIMananger::callSpawn = true; },
        .winPanelOpener = &game::GamePlayUIMananger::winPanelOpener,
    };
}

std::function<void()> SceneHooks::videoRewarded() {
    return [] { if (auto shop = game::ShopManager::Instance()) shop->UpdateAllCoin(); };
}

}  // namespace content
