#pragma once

#include "platform/ads/MobileAds.h"
#include "platform/ads/VideoNetwork.h"

namespace engine::ads {

// The two ad SDKs as the runtime holds them. The frame loop calls tick() once a frame with the real time
// that passed; every SDK event reaches the game from inside that call, on the main thread.
class AdNetworks {
public:
    virtual ~AdNetworks() = default;

    virtual MobileAds& mobileAds() = 0;
    virtual VideoNetwork& videoNetwork() = 0;
    virtual void tick(double realSeconds) = 0;
};

}  // namespace engine::ads
