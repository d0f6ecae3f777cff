#pragma once

#include "platform/ads/AdSettings.h"
#include "platform/ads/VideoNetwork.h"
#include "platform/engine/Behaviour.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

// The video network's side of the ad service: shows its rewarded video on request and pays 100 coins for
// one watched to the end. It persists across scene loads with the AdmobSetting beside it.
class RewardedVideoAds : public engine::Behaviour {
public:
    static constexpr std::string_view placementId = "rewardedVideo";
    static constexpr int rewardCoins = 100;

    std::string gameID = engine::ads::AdSettings{}.videoGameId;  // scene value, from the ad settings
    // Called once the coins for a watched video are paid; the scene builders wire the shop's balance to it.
    std::function<void()> onRewarded;

    void awake() override;
    void start() override;

    void ShowRewardedAd();
    void HandleShowResult(engine::ads::ShowResult result);

private:
    bool rejected() const;
};

}  // namespace game
