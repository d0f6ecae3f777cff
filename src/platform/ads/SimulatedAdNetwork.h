#pragma once

#include "platform/ads/AdNetworks.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/DeliveryQueue.h"

#include <memory>
#include <vector>

namespace engine::ads {

// What the simulated network has on the screen, for the desktop shell to draw.
struct Overlay {
    enum class Kind { None, Interstitial, Video };
    struct Banner {
        AdSize size;
        AdPosition position = AdPosition::Bottom;
    };

    Kind kind = Kind::None;          // the full-screen ad, if any; it takes every tap while it is up
    double secondsLeft = 0;          // a video's countdown; 0 once it has played to its end
    bool closeOffered = false;
    bool skipOffered = false;
    std::vector<Banner> banners;     // the visible strips, oldest first
};

// The desktop's ad networks, served locally. Ads load after a short real-time delay (and fail at the
// configured rate), an interstitial stays up until the player closes it, banners show at the edge of the
// screen, and a video counts down and can be skipped (no reward) or watched to the end (rewarded, then
// closed). Both SDKs share the one screen: a full-screen ad asked for while another is up is not shown.
// Nothing is sent anywhere and nothing about the player is kept.
class SimulatedAdNetwork final : public AdNetworks {
public:
    explicit SimulatedAdNetwork(SimulationSettings settings = {}, AdReport report = {});
    ~SimulatedAdNetwork() override;
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    MobileAds& mobileAds() override;
    VideoNetwork& videoNetwork() override;
    void tick(double realSeconds) override;

    Overlay overlay() const;
    // The player's taps on the full-screen ad. Each does nothing unless the overlay offers it.
    void close();
    void skip();

private:
    class Core;
    std::shared_ptr<Core> core_;  // shared with the ad objects handed out, which may outlive the network
};

}  // namespace engine::ads
