#pragma once

#include "platform/ads/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ads {

// What an ad is requested with. The game builds one per load; the SDK reads it and keeps nothing of it.
struct AdRequest {
    // The extra that carries the player's "non-personalised ads" choice; its value is "1" when chosen.
    static constexpr std::string_view nonPersonalizedExtra = "non_personalized_ads";

    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    std::map<std::string, std::string, std::less<>> extras;

    bool nonPersonalized() const;

    class Builder;
};

// Starts empty: no test devices, no keywords, no extras.
class AdRequest::Builder {
public:
    Builder& addTestDevice(std::string deviceId);
    Builder& addKeyword(std::string keyword);
    Builder& addExtra(std::string key, std::string value);
    Builder& nonPersonalized(bool chosen = true);
    AdRequest build() const { return request_; }

private:
    AdRequest request_;
};

struct AdError {
    std::string message;
};

struct Reward {
    std::string type;
    double amount = 0;
};

// Sizes in density-independent pixels, as phones lay out ads.
struct AdSize {
    int width = 0;
    int height = 0;

    static constexpr AdSize standardBanner() { return {320, 50}; }
    friend constexpr bool operator==(AdSize, AdSize) = default;
};

enum class AdPosition { Top, Bottom };

// A full-screen ad, loaded once and shown once.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    virtual const std::string& adUnitId() const = 0;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    // Does nothing unless loaded; a shown ad is no longer loaded.
    virtual void show() = 0;
    // Takes the ad off the screen if it is there; the object does nothing afterwards.
    virtual void destroy() = 0;

    Event<> onAdLoaded;
    Event<const AdError&> onAdFailedToLoad;
    Event<> onAdOpening;
    Event<> onAdClosed;
    Event<> onAdLeavingApplication;
};

// A strip at the edge of the screen, visible while shown and loaded.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual const std::string& adUnitId() const = 0;
    virtual AdSize size() const = 0;
    virtual AdPosition position() const = 0;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;

    Event<> onAdLoaded;
    Event<const AdError&> onAdFailedToLoad;
    Event<> onAdOpening;
    Event<> onAdClosed;
    Event<> onAdLeavingApplication;
};

// The one video ad object the SDK shares with the whole game; each load names its ad unit.
class RewardBasedVideoAd {
public:
    virtual ~RewardBasedVideoAd() = default;

    virtual void loadAd(const AdRequest& request, std::string_view adUnitId) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;

    Event<> onAdLoaded;
    Event<const AdError&> onAdFailedToLoad;
    Event<> onAdOpening;
    Event<> onAdStarted;
    Event<> onAdClosed;
    Event<const Reward&> onAdRewarded;
    Event<> onAdLeavingApplication;
    Event<> onAdCompleted;
};

// The mobile ads SDK's entry point.
//
// Dropping an ad object does not take its ad off the screen (a shown interstitial stays until the player
// closes it, a shown banner stays up); destroy() does. Events of a dropped object reach nobody.
class MobileAds {
public:
    virtual ~MobileAds() = default;

    virtual std::unique_ptr<InterstitialAd> createInterstitial(std::string adUnitId) = 0;
    virtual std::unique_ptr<BannerView> createBanner(std::string adUnitId, AdSize size, AdPosition position) = 0;
    virtual RewardBasedVideoAd& rewardBasedVideo() = 0;
};

}  // namespace engine::ads
