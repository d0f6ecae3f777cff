#pragma once

#include "platform/ads/DeliveryQueue.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::ads {

// How the desktop's simulated network behaves.
struct SimulationSettings {
    static constexpr double maxSeconds = 600;

    double loadSeconds = 1.0;    // real time from a load request to its answer
    double failureRate = 0.0;    // share of loads answered "no fill", 0..1
    double videoSeconds = 5.0;   // length of a rewarded video
    // Headless runs have nobody to tap: when set, a shown interstitial closes itself after this many real
    // seconds and a video that played to its end closes itself.
    std::optional<double> autoCloseSeconds;
    std::uint32_t seed = 1;      // draws the failures, so a run can be repeated

    // The same settings with every value brought into its range (a value that is not a number takes its
    // default), for settings that did not come through fromEnvironment().
    SimulationSettings sanitized() const;
};

// The ad configuration: the ad unit of each format per platform and the video network's game id. The
// defaults below are the only place these values are written; each can be overridden by an environment
// variable LANESTRIKE_AD_*. Identifiers are never written out in full: see masked().
struct AdSettings {
    std::string interstitialAndroid = "lanestrike-android-interstitial-0001";
    std::string interstitialIos = "lanestrike-ios-interstitial-0001";
    std::string bannerAndroid = "lanestrike-android-banner-0001";
    std::string bannerIos = "lanestrike-ios-banner-0001";
    std::string rewardedVideoAndroid = "lanestrike-android-rewarded-0001";
    std::string rewardedVideoIos = "lanestrike-ios-rewarded-0001";
    std::string videoGameId = "4172635";
    SimulationSettings simulation;

    // Returns the value of an environment variable, or nothing when it is not set.
    using Lookup = std::function<std::optional<std::string>(std::string_view name)>;

    // The defaults with every LANESTRIKE_AD_* variable that is set and not empty applied. A bad value is
    // reported with the variable's name and what is expected, and the default is kept.
    static AdSettings fromEnvironment(const AdReport& report);
    static AdSettings fromEnvironment(const Lookup& lookup, const AdReport& report);

    // 1 to 128 printable characters without spaces.
    static bool isValidAdUnitId(std::string_view id);
    // Exactly 7 decimal digits.
    static bool isValidGameId(std::string_view id);
    // An identifier as it may appear in a log: its last 4 characters at most, and only when it is long
    // enough that they are less than half of it.
    static std::string masked(std::string_view id);
};

}  // namespace engine::ads
