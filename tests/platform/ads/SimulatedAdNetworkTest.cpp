/*
 * Plays the simulated ad network against a clock that moves only when a test ticks it, so delays
 * are exact and need no real waiting. An ad is loaded, becomes ready after the load delay, takes
 * the screen when shown and leaves it by close, skip or auto-close. State such as isLoaded and the
 * overlay changes at the call, while the events follow on a later tick, so tests run a frame
 * before reading them. Interstitials, reward videos and the placement network compete for one
 * full-screen slot; banners are tracked apart from it.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace engine::ads;

namespace {

// One tick at sixty frames a second, so the default load delay of 1 s ends on the sixtieth.
constexpr double frame = 1.0 / 60;

// A simulated network driven frame by frame, with everything its ads raise written down in order.
struct SimulatedAds {
    std::vector<std::string> lines;
    std::vector<std::string> events;
    std::vector<ShowResult> results;
    std::vector<Subscription> subscriptions;
    // Declared last, so it is built after the lists its callbacks write to and destroyed before
    // them. The handlers capture this, so the object must stay where it was created.
    SimulatedAdNetwork network;

    explicit SimulatedAds(SimulationSettings settings = {})
        : network(settings, [this](std::string_view line) { lines.emplace_back(line); }) {}

    void frames(int count) {
        for (int i = 0; i < count; ++i) network.tick(frame);
    }
    // Adding a half before the cast rounds to the nearest frame, so a product a hair below a whole
    // number loses none: 2.9 s is 174 frames and 0.1 s is 6.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    auto note(std::string what) {
        // Copies the text into the handler, which runs long after the argument is gone.
        return [this, what] { events.push_back(what); };
    }
    // Subscribes before loading so that no event can be missed. The caller has to hold the
    // returned ad, because a dropped ad reports nothing.
    std::unique_ptr<InterstitialAd> interstitial(std::string unitId = "lanestrike-test-interstitial") {
        auto ad = network.mobileAds().createInterstitial(std::move(unitId));
        subscriptions.push_back(ad->onAdLoaded.subscribe(note("loaded")));
        subscriptions.push_back(ad->onAdFailedToLoad.subscribe(
            [this](const AdError& e) { events.push_back("failed: " + e.message); }));
        subscriptions.push_back(ad->onAdOpening.subscribe(note("opening")));
        subscriptions.push_back(ad->onAdClosed.subscribe(note("closed")));
        ad->loadAd({});
        return ad;
    }
    RewardBasedVideoAd& video() {
        // Owned by the network, unlike an interstitial, so a reference is handed out and it is
        // valid as long as the network is.
        RewardBasedVideoAd& v = network.mobileAds().rewardBasedVideo();
        subscriptions.push_back(v.onAdLoaded.subscribe(note("loaded")));
        subscriptions.push_back(v.onAdOpening.subscribe(note("opening")));
        subscriptions.push_back(v.onAdStarted.subscribe(note("started")));
        subscriptions.push_back(v.onAdRewarded.subscribe([this](const Reward& r) {
            events.push_back("rewarded " + std::to_string(static_cast<int>(r.amount)) + " " + r.type);
        }));
        subscriptions.push_back(v.onAdCompleted.subscribe(note("completed")));
        subscriptions.push_back(v.onAdClosed.subscribe(note("closed")));
        v.loadAd({}, "lanestrike-test-rewarded");
        return v;
    }
    void showPlacement() {
        // Results go to their own list, because the placement network answers with a callback
        // rather than with ad events.
        network.videoNetwork().show("rewardedVideo", {[this](ShowResult r) { results.push_back(r); }});
    }
};

using Events = std::vector<std::string>;

}  // namespace

TEST(SimulatedAds, InterstitialLoadsAfterItsDelayAndStaysUpUntilClosed) {
    SimulatedAds ads;
    const auto ad = ads.interstitial();
    ads.frames(59);
    EXPECT_FALSE(ad->isLoaded());
    ads.frames(1);  // sixty frames are one second
    EXPECT_TRUE(ad->isLoaded());
    EXPECT_EQ(ads.events, Events{"loaded"});

    ad->show();
    EXPECT_EQ(ads.network.overlay().kind, Overlay::Kind::Interstitial);
    EXPECT_TRUE(ads.network.overlay().closeOffered);
    EXPECT_FALSE(ad->isLoaded());  // shown once
    EXPECT_EQ(ads.events, Events{"loaded"}) << "events wait for the frame's tick";
    // Half a minute passes with no auto-close set, so the ad must still be up.
    ads.seconds(30);
    EXPECT_EQ(ads.network.overlay().kind, Overlay::Kind::Interstitial);
    ads.network.skip();  // only videos offer a skip
    ad->show();          // not loaded any more: nothing
    ads.network.close();
    EXPECT_EQ(ads.network.overlay().kind, Overlay::Kind::None);
    ads.frames(1);
    EXPECT_EQ(ads.events, (Events{"loaded", "opening", "closed"}));
}

TEST(SimulatedAds, FailedLoadsGiveAReasonAndShowNothing) {
    struct Case { const char* what; double failureRate; std::string unitId; const char* reason; };
    // The second case has a failure rate of 0, so only the empty unit id can make it fail.
    for (const Case& c : {Case{"no fill", 1.0, "lanestrike-test-interstitial", "No fill"},
                          Case{"bad ad unit", 0.0, "", "Invalid ad unit id"}}) {
        SCOPED_TRACE(c.what);
        SimulationSettings settings;
        settings.failureRate = c.failureRate;
        SimulatedAds ads(settings);
        const auto ad = ads.interstitial(c.unitId);
        ads.seconds(2);
        EXPECT_FALSE(ad->isLoaded());
        ad->show();
        ads.frames(1);
        EXPECT_EQ(ads.network.overlay().kind, Overlay::Kind::None);
        EXPECT_EQ(ads.events, Events{std::string("failed: ") + c.reason});
        for (const std::string& line : ads.lines) {
            // An empty id has to be left out, since find("") matches at position 0 of any line and
            // the check would fail.
            if (!c.unitId.empty()) {
                EXPECT_EQ(line.find(c.unitId), std::string::npos) << line;
            }
        }
    }
}

TEST(SimulatedAds, FailuresFollowTheRateAndRepeatForASeed) {
    auto failures = [](std::uint32_t seed) {
        SimulationSettings settings;
        settings.failureRate = 0.5;
        settings.seed = seed;
        // A new network for each call, so the seed is the only thing two runs with 7 have in
        // common.
        SimulatedAds ads(settings);
        // Keeps all forty ads alive until their loads are answered; an ad dropped in the loop
        // would never report.
        std::vector<std::unique_ptr<InterstitialAd>> kept;
        for (int i = 0; i < 40; ++i) kept.push_back(ads.interstitial());
        ads.seconds(1);
        return ads.events;
    };
    const Events first = failures(7);
    const auto failed = std::count(first.begin(), first.end(), "failed: No fill");
    // Half of 40 is 20. The wide band of 9 to 31 tests the rate without depending on the exact
    // random sequence.
    EXPECT_GT(failed, 8);
    EXPECT_LT(failed, 32);
    // Compares the whole order of successes and failures, not just the count.
    EXPECT_EQ(failures(7), first);
}

TEST(SimulatedAds, BannerIsAStripVisibleWhileShownAndLoaded) {
    SimulatedAds ads;
    auto banner = ads.network.mobileAds().createBanner("lanestrike-test-banner", AdSize::standardBanner(),
                                                       AdPosition::Bottom);
    banner->loadAd({});
    // The wish to be visible is remembered: the banner appears when its load ends, with no second
    // show.
    banner->show();
    EXPECT_TRUE(ads.network.overlay().banners.empty()) << "nothing to show before it loads";
    ads.seconds(1);
    ASSERT_EQ(ads.network.overlay().banners.size(), 1u);
    EXPECT_EQ(ads.network.overlay().banners[0].size, (AdSize{320, 50}));
    EXPECT_EQ(ads.network.overlay().banners[0].position, AdPosition::Bottom);
    // A banner does not take the full-screen slot.
    EXPECT_EQ(ads.network.overlay().kind, Overlay::Kind::None);
    banner->hide();
    EXPECT_TRUE(ads.network.overlay().banners.empty());
    banner->show();
    EXPECT_EQ(ads.network.overlay().banners.size(), 1u);
    banner->destroy();
    // destroy is final, so a later show brings nothing back.
    banner->show();
    EXPECT_TRUE(ads.network.overlay().banners.empty());
}

// The ad service replaces its ad objects without hiding or destroying the old ones.
TEST(SimulatedAds, LettingGoOfAnAdLeavesTheScreenAsItWas) {
    SimulatedAds ads;
    auto first = ads.network.mobileAds().createBanner("lanestrike-test-banner", AdSize::standardBanner(),
                                                      AdPosition::Bottom);
    first->loadAd({});
    first->show();
    auto hidden = ads.network.mobileAds().createBanner("lanestrike-test-banner", AdSize::standardBanner(),
                                                       AdPosition::Top);
    // Loaded but never shown, so it must not appear in the overlay at any point, even after its
    // handle is dropped.
    hidden->loadAd({});
    auto interstitial = ads.interstitial();
    auto loading = ads.interstitial();
    ads.seconds(1);
    // Starts another load, so that one is still pending when the handle goes.
    loading->loadAd({});
    interstitial->show();
    // Clears the "loaded" entries. The interstitial's opening event is still waiting for a tick,
    // and dropping the ad below must keep it from arriving.
    ads.events.clear();

    first.reset();
    hidden.reset();
    interstitial.reset();
    loading.reset();
    ads.seconds(2);
    // The shown banner and the interstitial outlive their handles; the interstitial still needs an
    // explicit close.
    EXPECT_EQ(ads.network.overlay().banners.size(), 1u);
    EXPECT_EQ(ads.network.overlay().kind, Overlay::Kind::Interstitial);
    ads.network.close();
    ads.frames(1);
    EXPECT_EQ(ads.network.overlay().kind, Overlay::Kind::None);
    EXPECT_TRUE(ads.events.empty()) << "events of dropped ads reach nobody";

    const auto destroyed = ads.interstitial();
    ads.seconds(1);
    destroyed->show();
    // Unlike dropping the handle, destroy takes the ad off the screen.
    destroyed->destroy();
    EXPECT_EQ(ads.network.overlay().kind, Overlay::Kind::None);
}

TEST(SimulatedAds, RewardBasedVideoWatchedToTheEndRewardsOnceThenCloses) {
    SimulatedAds ads;
    RewardBasedVideoAd& video = ads.video();
    ads.seconds(1);
    ASSERT_TRUE(video.isLoaded());
    video.show();
    ads.frames(1);
    Overlay o = ads.network.overlay();
    EXPECT_EQ(o.kind, Overlay::Kind::Video);
    EXPECT_TRUE(o.skipOffered);
    EXPECT_FALSE(o.closeOffered);
    // One frame of the 5 s video has been played.
    EXPECT_NEAR(o.secondsLeft, 5 - frame, 1e-9);
    ads.network.close();  // not offered during the countdown
    // Playback is now at about 4.52 s, just short of the end, so there must be no reward yet.
    ads.seconds(4.5);
    EXPECT_EQ(ads.events, (Events{"loaded", "opening", "started"}));
    // Carries playback to about 5.52 s, past the end. The overlay was copied into o, so it is read
    // again.
    ads.seconds(1);
    o = ads.network.overlay();
    EXPECT_EQ(o.secondsLeft, 0);
    EXPECT_TRUE(o.closeOffered);
    EXPECT_FALSE(o.skipOffered);
    ads.network.skip();  // too late to skip
    ads.seconds(10);
    ads.network.close();
    ads.frames(1);
    EXPECT_EQ(ads.events, (Events{"loaded", "opening", "started", "rewarded 1 coins", "completed", "closed"}));
    EXPECT_FALSE(video.isLoaded());
    EXPECT_EQ(ads.network.overlay().kind, Overlay::Kind::None);
}

TEST(SimulatedAds, SkippedRewardBasedVideoClosesWithoutReward) {
    SimulatedAds ads;
    RewardBasedVideoAd& video = ads.video();
    ads.seconds(1);
    video.show();
    ads.seconds(2);
    ads.network.skip();
    // Longer than the video itself, so a reward that still followed the skipped countdown would
    // show up here.
    ads.seconds(10);
    EXPECT_EQ(ads.events, (Events{"loaded", "opening", "started", "closed"}));
}

TEST(SimulatedAds, VideoNetworkAnswersEveryShowExactlyOnce) {
    // blockScreen puts an interstitial up before the placement is shown; skip presses skip one
    // second into the video.
    struct Case { const char* what; bool initialise; double waitBeforeShow; bool blockScreen; bool skip;
                  ShowResult result; };
    for (const Case c : {Case{"watched to the end", true, 1, false, false, ShowResult::Finished},
                         Case{"skipped", true, 1, false, true, ShowResult::Skipped},
                         Case{"not ready yet", true, 0.5, false, false, ShowResult::Failed},
                         Case{"never initialised", false, 1, false, false, ShowResult::Failed},
                         Case{"another ad on the screen", true, 1, true, false, ShowResult::Failed}}) {
        SCOPED_TRACE(c.what);
        SimulatedAds ads;
        // Created in all cases, so it loads during the same wait and can be shown when a case
        // needs it.
        const auto blocker = ads.interstitial();
        if (c.initialise) ads.network.videoNetwork().initialize("4172635", false);
        ads.seconds(c.waitBeforeShow);
        if (c.blockScreen) blocker->show();
        const bool ready = ads.network.videoNetwork().isReady("rewardedVideo");
        ads.showPlacement();
        ads.seconds(1);
        if (c.skip) ads.network.skip();
        // With the second above this makes 6 s, enough for the 5 s video to finish before it is
        // closed.
        ads.seconds(5);
        ads.network.close();
        ads.seconds(10);
        // Fails on a missing answer and also on a second one, for which the last ten seconds leave
        // time.
        EXPECT_EQ(ads.results, std::vector<ShowResult>{c.result});
        // Readiness tells only whether a video is in stock: with another ad on the screen isReady
        // is true, yet the show fails.
        EXPECT_EQ(ready, c.initialise && c.waitBeforeShow >= 1);
    }
}

TEST(SimulatedAds, VideoNetworkRestocksAfterAShow) {
    SimulatedAds ads;
    VideoNetwork& network = ads.network.videoNetwork();
    EXPECT_FALSE(network.isInitialized());
    network.initialize("4172635", false);
    ads.seconds(1);
    ads.showPlacement();
    EXPECT_FALSE(network.isReady("rewardedVideo"));
    ads.seconds(1);
    ads.network.skip();
    ads.seconds(0.5);
    // Restocking is counted from the end of the show, not its start: 1.5 s after the start there
    // is still no video, and a full second after the skip there is.
    EXPECT_FALSE(network.isReady("rewardedVideo"));
    ads.seconds(0.5);
    EXPECT_TRUE(network.isReady("rewardedVideo"));
    EXPECT_FALSE(network.isReady(""));
}

TEST(SimulatedAds, VideoNetworkRefusesABadGameId) {
    SimulatedAds ads;
    ads.network.videoNetwork().initialize("12345", false);
    // Twice the usual delay, so a late initialisation would be noticed too.
    ads.seconds(2);
    EXPECT_FALSE(ads.network.videoNetwork().isInitialized());
    EXPECT_FALSE(ads.network.videoNetwork().isReady("rewardedVideo"));
    ASSERT_EQ(ads.lines.size(), 1u);
    EXPECT_EQ(ads.lines[0], "ads: video network not initialised: the game id must be 7 decimal digits");
}

// Scripted and headless runs have nobody to tap close.
TEST(SimulatedAds, HeadlessRunsCloseAdsByThemselves) {
    SimulationSettings settings;
    settings.autoCloseSeconds = 3;
    SimulatedAds ads(settings);
    const auto interstitial = ads.interstitial();
    RewardBasedVideoAd& video = ads.video();
    ads.network.videoNetwork().initialize("4172635", false);
    // One second covers the interstitial, the reward video and the placement network together, as
    // their delays run side by side.
    ads.seconds(1);
    interstitial->show();
    // 174 frames; the six that follow complete the 3 s.
    ads.seconds(2.9);
    EXPECT_EQ(ads.network.overlay().kind, Overlay::Kind::Interstitial);
    ads.seconds(0.1);
    EXPECT_EQ(ads.network.overlay().kind, Overlay::Kind::None);

    video.show();
    // The auto-close delay of 3 s does not cut the 5 s video short: it plays out, gives its reward
    // and then closes.
    ads.seconds(5);
    EXPECT_EQ(ads.network.overlay().kind, Overlay::Kind::None);
    ads.showPlacement();
    ads.seconds(5);
    // The placement adds nothing to events, so the list below holds only the interstitial and the
    // reward video, with one "loaded" for each.
    EXPECT_EQ(ads.results, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_EQ(ads.events, (Events{"loaded", "loaded", "opening", "closed", "opening", "started",
                                  "rewarded 1 coins", "completed", "closed"}));
}

TEST(SimulatedAds, OnlyOneFullScreenAdAtATime) {
    SimulatedAds ads;
    const auto interstitial = ads.interstitial();
    RewardBasedVideoAd& video = ads.video();
    ads.seconds(1);
    video.show();
    interstitial->show();
    EXPECT_TRUE(interstitial->isLoaded()) << "a refused show keeps the ad for later";
    EXPECT_EQ(ads.network.overlay().kind, Overlay::Kind::Video);
}

TEST(SimulatedAds, BadTimeStepsAndOrphanedHandlesAreHarmless) {
    auto network = std::make_unique<SimulatedAdNetwork>();
    auto ad = network->mobileAds().createInterstitial("lanestrike-test-interstitial");
    auto banner = network->mobileAds().createBanner("lanestrike-test-banner", AdSize::standardBanner(),
                                                    AdPosition::Bottom);
    ad->loadAd({});
    // None of these may move the clock: infinity would finish the load at once, -5 would set it
    // back, and a NaN sum would stay NaN for good.
    for (double step : {std::numeric_limits<double>::quiet_NaN(), -5.0, std::numeric_limits<double>::infinity()})
        network->tick(step);
    EXPECT_FALSE(ad->isLoaded());
    // Steps need not be frames; a single one of 1 s completes the load.
    network->tick(1);
    EXPECT_TRUE(ad->isLoaded());

    // The ads outlive their network here. After that they report not loaded, and the remaining
    // calls must return without reaching it.
    network.reset();
    EXPECT_FALSE(ad->isLoaded());
    ad->show();
    ad->loadAd({});
    banner->show();
    banner->destroy();
}
