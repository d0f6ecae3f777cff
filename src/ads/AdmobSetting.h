#pragma once

#include "platform/ads/AdSettings.h"
#include "platform/ads/Event.h"
#include "platform/ads/MobileAds.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class RewardedVideoAds;

// The ad service: keeps one interstitial ready for the ends of battles, owns the battle banner, and hands
// rewarded videos to RewardedVideoAds. It persists across scene loads; the first copy wins, later copies
// are destroyed before they request anything. Every request carries the player's consent choice (Gdpr).
class AdmobSetting : public engine::Behaviour {
public:
    AdmobSetting() = default;
    // A copy takes the scene values only; ad objects belong to the copy they were requested by.
    AdmobSetting(const AdmobSetting& other);

    engine::Ref<RewardedVideoAds> rewardedVideoAds;   // looked up in the scene at start
    std::string interstitial_Android = engine::ads::AdSettings{}.interstitialAndroid;
    std::string interstitial_IOS = engine::ads::AdSettings{}.interstitialIos;
    std::string Banner_Android = engine::ads::AdSettings{}.bannerAndroid;
    std::string Banner_IOS = engine::ads::AdSettings{}.bannerIos;
    std::string Rv_Android = engine::ads::AdSettings{}.rewardedVideoAndroid;
    std::string Rv_IOS = engine::ads::AdSettings{}.rewardedVideoIos;
    static engine::Ref<AdmobSetting> instance;
    std::unique_ptr<engine::ads::InterstitialAd> interstitial;
    std::unique_ptr<engine::ads::BannerView> bannerView;                   // absent until the first request
    engine::ads::RewardBasedVideoAd* rewardBasedVideo = nullptr;           // the SDK's, which outlives the runtime

    // The ad units from the settings.
    void configure(const engine::ads::AdSettings& settings);

    void awake() override;
    void start() override;

    void reqestInterstitial();
    void showinterstitial();
    void RequestBanner();
    void showBanner();
    void hidebanner();
    void DestroyBanner();
    void showRV();

    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const engine::ads::AdError& error);
    void HandleInterstitialOpened();
    void HandleInterstitialClosing();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();
    void HandleAdLoaded1();
    void HandleAdLoaded2();
    void HandleAdFailedToLoad(const engine::ads::AdError& error);
    void HandleAdOpened1();
    void HandleAdOpened2();
    void HandleAdClosing();
    void HandleAdClosed1();
    void HandleAdClosed2();
    void HandleAdLeftApplication();
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const engine::ads::AdError& error);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(const engine::ads::Reward& reward);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

private:
    void RequestRewardBasedVideo();
    // A fresh request with the stored consent choice.
    static engine::ads::AdRequest buildRequest();
    static engine::ads::MobileAds* sdk();

    std::vector<engine::ads::Subscription> interstitialHandlers_;
    std::vector<engine::ads::Subscription> videoHandlers_;
};

}  // namespace game
