/*
 * Shows the video network's rewarded video and turns its result into coins. awake() initializes
 * the network before a video can be asked for, and start() keeps the object across scenes.
 * ShowRewardedAd() hands the network a callback that leads to HandleShowResult(), where a finished
 * video alone pays.
 */
#include "ads/RewardedVideoAds.h"

#include "platform/ads/AdNetworks.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"
#include "state/CoinManager.h"

namespace game {

namespace {
// Null when the runtime has no ad networks; callers then skip their work.
engine::ads::VideoNetwork* network() {
    engine::ads::AdNetworks* networks = engine::Runtime::current().ads();
    return networks ? &networks->videoNetwork() : nullptr;
}
}  // namespace

// A copy rejected by the ad service on its object goes with it and touches nothing.
bool RewardedVideoAds::rejected() const { return object().destroying(); }

void RewardedVideoAds::awake() {
    if (rejected()) return;
    if (auto* videos = network()) videos->initialize(gameID, false);
}

void RewardedVideoAds::start() {
    if (rejected()) return;
    engine::dontDestroyOnLoad(object());
}

// A video that is not ready is simply not shown.
void RewardedVideoAds::ShowRewardedAd() {
    engine::ads::VideoNetwork* videos = network();
    if (!videos || !videos->isReady(placementId)) return;
    engine::ads::ShowOptions options;
    // The result arrives later, when this component may be gone. The callback therefore holds a
    // Ref and not this, and a result without a living component is dropped unpaid.
    options.resultCallback = [self = engine::Ref<RewardedVideoAds>(this)](engine::ads::ShowResult result) {
        if (auto* alive = self.get()) alive->HandleShowResult(result);
    };
    videos->show(placementId, std::move(options));
}

void RewardedVideoAds::HandleShowResult(engine::ads::ShowResult result) {
    switch (result) {
        case engine::ads::ShowResult::Failed:
            engine::logError("The ad failed to be shown.");
            break;
        case engine::ads::ShowResult::Skipped:
            engine::logDebug("The ad was skipped before reaching the end.");
            break;
        case engine::ads::ShowResult::Finished:
            engine::logDebug("The ad was successfully shown.");
            // Coins are added before onRewarded runs, so a listener reading the balance sees the
            // new sum.
            if (auto wallet = Varno::CoinManager::Instance()) wallet->AddCoins(rewardCoins);
            if (onRewarded) onRewarded();
            break;
    }
}

}  // namespace game
