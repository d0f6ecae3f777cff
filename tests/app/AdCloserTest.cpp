#include "app/AdCloser.h"

#include "app/FrameLoop.h"
#include "platform/engine/Runtime.h"
#include "platform/sdl/AdOverlay.h"

#include <gtest/gtest.h>

namespace ads = engine::ads;

namespace {

// A game with the simulated network as the window has it (nobody closes its ads but a player) and the
// player who closes them.
struct Watched {
    ads::SimulatedAdNetwork network{settings()};
    engine::Runtime runtime{options(network)};
    app::FrameLoop loop{runtime, {.headless = true}};
    app::AdCloser closer{network, loop};

    Watched() {
        runtime.registerScene("Empty", [] {});
        runtime.startScene("Empty");
        loop.setOverlay(engine::sdl::AdOverlay::hooks(network));
        loop.setWatcher([this](double seconds) { closer.look(seconds); });
        std::string error;
        EXPECT_TRUE(loop.open(error)) << error;
    }
    static ads::SimulationSettings settings() {
        ads::SimulationSettings s;
        s.loadSeconds = 0;
        s.videoSeconds = 30;
        return s;
    }
    static engine::RuntimeOptions options(ads::SimulatedAdNetwork& network) {
        engine::RuntimeOptions o;
        o.ads = &network;
        return o;
    }
    // Frames until the full-screen ad is gone; the seconds it stayed up, or -1 when it stayed past `limit`.
    double upFor(double limit) {
        for (int frame = 0; frame < static_cast<int>(limit * 60); ++frame) {
            if (network.overlay().kind == ads::Overlay::Kind::None) return frame / 60.0;
            loop.frame();
        }
        return -1;
    }
};

}  // namespace

// An interstitial is closed, and a video skipped, a moment after it comes up, by a tap on its button; the
// next ad gets the same look.
TEST(AdCloser, ClosesFullScreenAdsAfterAGlance) {
    Watched game;
    auto ad = game.network.mobileAds().createInterstitial("lanestrike-test-interstitial");
    for (int shown = 0; shown < 2; ++shown) {
        ad->loadAd({});
        game.loop.frame();
        ad->show();
        ASSERT_EQ(game.network.overlay().kind, ads::Overlay::Kind::Interstitial);
        const double up = game.upFor(10);
        EXPECT_GE(up, app::AdCloser::reactionSeconds - 0.02);
        EXPECT_LE(up, app::AdCloser::reactionSeconds + 0.1);
    }

    std::vector<ads::ShowResult> results;
    game.network.videoNetwork().initialize("1234567", false);
    game.loop.frame();
    game.network.videoNetwork().show("rewardedVideo", {[&](ads::ShowResult r) { results.push_back(r); }});
    ASSERT_EQ(game.network.overlay().kind, ads::Overlay::Kind::Video);
    EXPECT_GT(game.upFor(10), 0) << "skipped long before its 30 seconds";
    game.loop.frame();
    EXPECT_EQ(results, std::vector<ads::ShowResult>{ads::ShowResult::Skipped});
}
