/*
 * Plays the desktop ad overlay against a simulated ad network, with no window open. The network
 * holds what is on screen, so a test advances it with tick, acts through the overlay's press and
 * key, then reads network.overlay() to see what changed. A false answer from press or key leaves
 * that input to the game. Points are in canvas units with y growing upward, so a strip at the
 * bottom edge starts at y 0.
 */
#include "platform/sdl/AdOverlay.h"

#include "platform/ads/SimulatedAdNetwork.h"

#include <gtest/gtest.h>

#include <memory>

using engine::Vec2;
using engine::ads::AdPosition;
using engine::ads::AdSize;
using engine::sdl::AdOverlay;
namespace ads = engine::ads;

namespace {

constexpr Vec2 canvas{1920, 1080};

// The simulated network with ads that load at once, and the overlay the desktop puts over the game.
struct Screen {
    // The overlay is built from the network, so the network has to stay declared above it.
    ads::SimulatedAdNetwork network{quick()};
    AdOverlay overlay{network};
    std::vector<ads::ShowResult> results;

    static ads::SimulationSettings quick() {
        ads::SimulationSettings s;
        s.loadSeconds = 0;
        s.videoSeconds = 5;
        return s;
    }
    void tick(double seconds = 1.0 / 60) { network.tick(seconds); }
    void showVideo() {
        network.videoNetwork().initialize("1234567", false);
        // The load needs a tick to go through even with loadSeconds at 0. The callback below keeps
        // `this`, so the Screen must outlive the video.
        tick();
        network.videoNetwork().show("rewardedVideo", {[this](ads::ShowResult r) { results.push_back(r); }});
    }
};

}  // namespace

TEST(AdOverlay, FullScreenAdTakesEveryPressAndOnlyItsButtonsAct) {
    Screen screen;
    auto ad = screen.network.mobileAds().createInterstitial("lanestrike-test-interstitial");
    ad->loadAd({});
    screen.tick();
    EXPECT_FALSE(screen.overlay.press({960, 540})) << "nothing shown: the game has the press";
    EXPECT_FALSE(screen.overlay.key("Escape"));

    ad->show();
    EXPECT_TRUE(screen.overlay.press({960, 540}));
    // The press is swallowed but changes nothing: the kind is still Interstitial on the next line.
    EXPECT_TRUE(screen.overlay.press(AdOverlay::skipButton(canvas).center)) << "an interstitial has no skip";
    EXPECT_EQ(screen.network.overlay().kind, ads::Overlay::Kind::Interstitial);
    EXPECT_TRUE(screen.overlay.key("Up"));
    EXPECT_EQ(screen.network.overlay().kind, ads::Overlay::Kind::Interstitial);
    EXPECT_TRUE(screen.overlay.press(AdOverlay::closeButton(canvas).center));
    EXPECT_EQ(screen.network.overlay().kind, ads::Overlay::Kind::None);
}

TEST(AdOverlay, VideoIsSkippedWhilePlayingAndClosedOnceEnded) {
    struct Case { const char* what; double watched; bool byKey; ads::ShowResult result; };
    for (const Case c : {Case{"skip button", 2, false, ads::ShowResult::Skipped},
                         Case{"Escape while playing", 2, true, ads::ShowResult::Skipped},
                         Case{"close button at the end", 6, false, ads::ShowResult::Finished},
                         Case{"Escape at the end", 6, true, ads::ShowResult::Finished}}) {
        SCOPED_TRACE(c.what);
        Screen screen;
        screen.showVideo();
        screen.tick(c.watched);
        // The 5 repeats videoSeconds from quick(), so the two must change together. 2 seconds
        // leaves the video playing and 6 is past its end.
        const bool ended = c.watched > 5;
        if (!ended) {
            EXPECT_TRUE(screen.overlay.press(AdOverlay::closeButton(canvas).center));
            EXPECT_EQ(screen.network.overlay().kind, ads::Overlay::Kind::Video) << "no closing a video half watched";
        }
        if (c.byKey)
            screen.overlay.key("Escape");
        else
            screen.overlay.press((ended ? AdOverlay::closeButton(canvas) : AdOverlay::skipButton(canvas)).center);
        EXPECT_EQ(screen.network.overlay().kind, ads::Overlay::Kind::None);
        // Results are read after one more tick, so the test does not insist that they arrive
        // inside the press itself.
        screen.tick();
        ASSERT_FALSE(screen.results.empty());
        EXPECT_EQ(screen.results.back(), c.result);
    }
}

TEST(AdOverlay, BannerStripSitsAtItsEdgeAndKeepsItsTaps) {
    Screen screen;
    auto banner = screen.network.mobileAds().createBanner("lanestrike-test-banner", AdSize::standardBanner(),
                                                          AdPosition::Bottom);
    banner->loadAd({});
    banner->show();
    screen.tick();
    const auto strips = AdOverlay::bannerStrips(screen.network.overlay(), canvas);
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].size, (Vec2{960, 150}));
    EXPECT_EQ(strips[0].bottom(), 0);
    // Centred on the 1920 canvas, a strip 960 wide spans x 480 to 1440 and y 0 to 150. The first
    // press is inside, the second above it, and the third left of it.
    EXPECT_TRUE(screen.overlay.press({960, 60}));
    EXPECT_FALSE(screen.overlay.press({960, 540}));
    EXPECT_FALSE(screen.overlay.press({100, 60})) << "beside the strip";
}

TEST(AdOverlay, ButtonsStayOnNarrowScreensAndKeepFullTouchTargets) {
    // The height stays at 1080 while the width gives 4:3, 16:9 and 21:9, so only the horizontal
    // placement is put under strain.
    for (const Vec2 size : {Vec2{1440, 1080}, Vec2{1920, 1080}, Vec2{2520, 1080}}) {
        SCOPED_TRACE(size.x);
        for (const engine::Rect& r : {AdOverlay::closeButton(size), AdOverlay::skipButton(size)}) {
            EXPECT_GE(r.left(), 0);
            EXPECT_LE(r.right(), size.x);
            EXPECT_GE(r.size.x, 120);
            EXPECT_GE(r.size.y, 120);
        }
    }
}
