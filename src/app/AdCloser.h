#pragma once

#include "platform/ads/SimulatedAdNetwork.h"

namespace app {

class FrameLoop;

// What a player does with a full-screen ad that a built-in player's run meets: looks at it for a moment,
// then taps its close button, or its skip button while a video still plays. Without it a demo in the window
// stands behind the first interstitial for good. (Headless, the simulated network closes its ads itself.)
class AdCloser {
public:
    static constexpr double reactionSeconds = 1.5;   // real time, as the ad counts it

    AdCloser(engine::ads::SimulatedAdNetwork& network, FrameLoop& loop) : network_(network), loop_(loop) {}

    // After every frame: the time the ad has been up, and the tap once the player has seen it.
    void look(double realSeconds);

private:
    engine::ads::SimulatedAdNetwork& network_;
    FrameLoop& loop_;
    double shownFor_ = 0;
};

}  // namespace app
