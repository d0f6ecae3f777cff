/*
 * Drives the ad service through a whole menu game whose ad networks are fakes: the tests trigger a
 * load, show or event, answer it by hand, run frames, and then check the requests, the log and the
 * wallet. One test uses the simulated network instead, to see what stays on the screen. Most tests
 * begin with the requests that the menu's start has already made, so their counts start from one
 * interstitial and one rewarded video.
 */
#include "MenuFixture.h"

#include "ads/AdmobSetting.h"
#include "ads/RewardedVideoAds.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "state/CoinManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace game;
using engine::ads::LoadAnswer;
using engine::ads::ShowResult;

namespace {

// Looked up at each call, as every MenuFixture brings up its own service; a fixture must be alive
// when this is used.
AdmobSetting& service() { return *AdmobSetting::instance; }

int coins() { return Varno::CoinManager::Instance()->Coins(); }

// The requested ad formats in the order they were asked for, so a test can compare the whole
// sequence at once.
std::vector<std::string> formats(const MenuFixture& game) {
    std::vector<std::string> out;
    for (const auto& r : game.ads.requests()) out.push_back(r.format);
    return out;
}

}  // namespace

// The exact list fails on an extra request as well as on a missing one. The second video network
// is started through initialize rather than by a request, so it is counted apart.
TEST(AdService, StartUpAsksForAnInterstitialAndTheVideosOnce) {
    MenuFixture game;
    ASSERT_TRUE(AdmobSetting::instance);
    const engine::ads::AdSettings settings;
    ASSERT_EQ(formats(game), (std::vector<std::string>{"interstitial", "rewarded video"}));
    EXPECT_EQ(game.ads.requests()[0].adUnitId, settings.interstitialAndroid);
    EXPECT_EQ(game.ads.requests()[1].adUnitId, settings.rewardedVideoAndroid);
    ASSERT_EQ(game.ads.video.initializations.size(), 1u);
    EXPECT_EQ(game.ads.video.initializations[0].gameId, settings.videoGameId);
    EXPECT_FALSE(game.ads.video.initializations[0].testMode);
    EXPECT_TRUE(service().rewardedVideoAds);
}

// "Menu" comes back after every battle: its copies of the service must not take over or ask for ads.
TEST(AdService, CopiesBroughtByLaterMenuLoadsGoAndRequestNothing) {
    MenuFixture game;
    // Kept from before the scene changes, so that the comparison after them shows it is still the
    // same object and not an equal replacement.
    const engine::Ref<AdmobSetting> first = AdmobSetting::instance;
    for (int visit = 0; visit < 3; ++visit) {
        game.load("PlayTest");
        game.load("Menu");
    }
    EXPECT_EQ(AdmobSetting::instance, first);
    EXPECT_EQ(game.count("AdmobSetting"), 1);
    EXPECT_EQ(game.ads.mobile.interstitialsCreated(), 1);
    EXPECT_EQ(game.ads.video.initializations.size(), 1u);
    const std::vector<std::string> asked = formats(game);
    // The list holds every format asked for, so only the rewarded videos are counted.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "rewarded video"), 1);
}

// One call to showinterstitial either shows a loaded ad or requests one, not both. Traced here:
// the first ad is shown and closed with 1 created; the next call finds none and creates number 2
// with 0 shows; once that is filled, the third call shows it and the total stays 2.
TEST(AdService, ShownInterstitialIsFollowedByARequestOnlyThenAShow) {
    MenuFixture game;
    game.ads.mobile.lastInterstitial()->answerLoad(LoadAnswer::filled());
    // The answer is handled while frames run, so the log is read only after them.
    game.frames();
    EXPECT_TRUE(game.log().contains("HandleInterstitialLoaded event received."));

    service().showinterstitial();   // a win
    auto* shown = game.ads.mobile.lastInterstitial();
    EXPECT_EQ(shown->shows, 1);
    shown->close();
    game.frames();
    EXPECT_TRUE(game.log().contains("HandleInterstitialClosed event received"));
    EXPECT_EQ(game.ads.mobile.interstitialsCreated(), 1) << "closing asks for nothing";

    service().showinterstitial();   // first defeat: nothing to show, a new request
    EXPECT_EQ(game.ads.mobile.interstitialsCreated(), 2);
    auto* next = game.ads.mobile.lastInterstitial();
    EXPECT_EQ(next->shows, 0);
    next->answerLoad(LoadAnswer::filled());
    game.frames();
    service().showinterstitial();   // second defeat
    EXPECT_EQ(next->shows, 1);
    EXPECT_EQ(game.ads.mobile.interstitialsCreated(), 2);
}

// A failed load leaves nothing to show, so the next trigger makes a new request, and the count
// goes from 1 to 2. The five seconds in between would reveal a retry on a timer.
TEST(AdService, FailedInterstitialIsLoggedAndAskedForAgainAtTheNextTrigger) {
    MenuFixture game;
    game.ads.mobile.lastInterstitial()->answerLoad(LoadAnswer::failed("No fill"));
    game.frames();
    EXPECT_TRUE(game.log().contains("Interstitial failed to load: No fill"));
    game.seconds(5);
    EXPECT_EQ(game.ads.mobile.interstitialsCreated(), 1) << "nothing is retried by itself";
    service().showinterstitial();
    EXPECT_EQ(game.ads.mobile.interstitialsCreated(), 2);
}

TEST(AdService, BannerLivesFromBattleStartToTheWayBackToTheStartScreen) {
    MenuFixture game;
    // The log's length is compared after the two calls: hiding and destroying must do nothing,
    // silently, while no banner exists.
    const std::size_t lines = game.log().lines().size();
    service().hidebanner();   // the play button before any battle
    service().DestroyBanner();
    EXPECT_EQ(game.ads.mobile.bannersCreated(), 0);
    EXPECT_EQ(game.log().lines().size(), lines);

    // Set before the banner is requested, so that its load is filled without an answer by hand.
    game.ads.answerEveryLoad(LoadAnswer::filled());
    service().RequestBanner();
    service().showBanner();
    auto* banner = game.ads.mobile.lastBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->adUnitId(), engine::ads::AdSettings{}.bannerAndroid);
    EXPECT_EQ(banner->size(), engine::ads::AdSize::standardBanner());
    EXPECT_EQ(banner->position(), engine::ads::AdPosition::Bottom);
    // The banner becomes visible only once its load has been answered, which needs frames to run.
    game.frames();
    EXPECT_TRUE(banner->visible());
    service().hidebanner();
    EXPECT_FALSE(banner->visible());

    service().DestroyBanner();
    EXPECT_TRUE(banner->destroyed);
}

// Each battle start asks for a new banner: the one it replaces must not stay on the screen behind it, where
// nothing could take it down any more.
TEST(AdService, ReplayedBattleLeavesOneBannerOnTheScreen) {
    engine::ads::SimulationSettings quick;
    // With no load time, the short tick in battleStart is enough for a requested banner to come
    // up.
    quick.loadSeconds = 0;
    // Declared before the runtime, which keeps a pointer to it, and therefore destroyed after it.
    engine::ads::SimulatedAdNetwork network(quick);
    engine::RuntimeOptions options;
    options.ads = &network;
    engine::Runtime runtime(std::move(options));
    AdmobSetting& ads = runtime.createObject("AdmobSetting").add<AdmobSetting>();
    auto battleStart = [&] {
        ads.RequestBanner();
        ads.showBanner();
        network.tick(0.1);
    };
    battleStart();
    battleStart();
    // Two starts without a DestroyBanner between them must leave 1 banner, not 2; the single
    // DestroyBanner below then has to empty the screen.
    EXPECT_EQ(network.overlay().banners.size(), 1u);
    ads.DestroyBanner();
    EXPECT_TRUE(network.overlay().banners.empty());
}

// Only a stored 1 allows personalised ads. A missing entry, 0 and a stray 7 all have to give
// non-personalised requests.
TEST(AdService, EveryRequestCarriesTheStoredConsentChoice) {
    struct Case { const char* what; int stored; bool store; bool nonPersonalized; };
    for (const Case c : {Case{"never asked", 0, false, true}, Case{"declined", 0, true, true},
                         Case{"accepted", 1, true, false}, Case{"a stray value", 7, true, true}}) {
        SCOPED_TRACE(c.what);
        engine::MemoryPreferenceStore store;
        // Written before the fixture is built, because the menu's start already sends the first
        // two requests.
        if (c.store) store.setInt("Gdpr", c.stored);
        MenuFixture game(&store);
        service().RequestBanner();
        service().showinterstitial();
        // No load has been answered, so showinterstitial has no ad to show and asks for another:
        // that is the fourth entry.
        ASSERT_EQ(formats(game), (std::vector<std::string>{"interstitial", "rewarded video", "banner", "interstitial"}));
        for (const auto& request : game.ads.requests()) EXPECT_EQ(request.request.nonPersonalized(), c.nonPersonalized);
    }
}

TEST(AdService, ConsentGivenDuringTheRunReachesTheNextRequest) {
    MenuFixture game;
    // The newest request at this point is the rewarded video from the start-up, sent before any
    // choice was made.
    EXPECT_TRUE(game.ads.requests().back().request.nonPersonalized());
    game.press("Personalizedads");
    service().RequestBanner();
    // The newest request is now the banner, so the choice was read when it was made and not
    // remembered from the start-up.
    EXPECT_FALSE(game.ads.requests().back().request.nonPersonalized());
}

// Raises each event directly on the fakes, without a real load or show. Each text must appear
// exactly once, so a handler attached twice would fail here.
TEST(AdService, SdkEventsWriteTheirLogLines) {
    MenuFixture game;
    const int wallet = coins();
    auto& interstitial = *game.ads.mobile.lastInterstitial();
    auto& video = game.ads.mobile.video;
    const engine::ads::AdError error{"Network error"};
    interstitial.onAdOpening.raise();
    interstitial.onAdLeavingApplication.raise();
    video.onAdLoaded.raise();
    video.onAdFailedToLoad.raise(error);
    video.onAdOpening.raise();
    video.onAdStarted.raise();
    video.onAdClosed.raise();
    video.onAdLeavingApplication.raise();
    // Taken after the other events and just before the reward, so that the reward alone is
    // measured.
    const std::size_t before = game.log().lines().size();
    video.onAdRewarded.raise(engine::ads::Reward{"coins", 5});
    EXPECT_EQ(game.log().lines().size(), before) << "the video of this SDK pays nothing and says nothing";

    for (const char* line : {"HandleInterstitialOpened event received",
                             "HandleInterstitialLeftApplication event received",
                             "HandleRewardBasedVideoLoaded event received.",
                             "HandleRewardBasedVideoFailedToLoad: Network error",
                             "HandleRewardBasedVideoOpened event received",
                             "HandleRewardBasedVideoStarted event received",
                             "HandleRewardBasedVideoClosed event received",
                             "HandleRewardBasedVideoLeftApplication event received"}) {
        EXPECT_EQ(game.log().count(line), 1) << line;
    }
    EXPECT_EQ(coins(), wallet);
}

// Every case has its own game and so its own starting balance: Finished adds 100, Skipped and
// Failed add 0. The level is compared too, since only the failure is logged as an error.
TEST(RewardedVideo, OnlyAVideoWatchedToTheEndPaysAndItPaysOnce) {
    struct Case { ShowResult result; const char* line; engine::LogLevel level; int paid; };
    for (const Case c : {Case{ShowResult::Finished, "The ad was successfully shown.", engine::LogLevel::Debug, 100},
                         Case{ShowResult::Skipped, "The ad was skipped before reaching the end.", engine::LogLevel::Debug, 0},
                         Case{ShowResult::Failed, "The ad failed to be shown.", engine::LogLevel::Error, 0}}) {
        SCOPED_TRACE(std::string(engine::ads::toString(c.result)));
        MenuFixture game;
        const int before = coins();
        service().showRV();
        ASSERT_EQ(game.ads.video.shows, std::vector<std::string>{"rewardedVideo"});
        game.frames(10);
        EXPECT_EQ(coins(), before) << "nothing before the network answers";
        game.ads.video.answer(c.result);
        // Ten frames rather than one, so that a payout repeated on later frames would show in the
        // balance.
        game.frames(10);
        EXPECT_EQ(coins(), before + c.paid);
        // The balance is the default as well, so the unpaid cases hold even when nothing has been
        // written, while the paid one needs the stored value to be 100 higher.
        EXPECT_EQ(game.store.getInt("VARNO_COINS", before), before + c.paid);
        bool logged = false;
        for (const auto& line : game.log().lines()) logged = logged || (line.text == c.line && line.level == c.level);
        EXPECT_TRUE(logged);
    }
}

// The log's length is compared as well, so a message of any wording would fail.
TEST(RewardedVideo, NotReadyShowsNothingAndSaysNothing) {
    MenuFixture game;
    game.ads.video.ready = false;
    const std::size_t lines = game.log().lines().size();
    service().showRV();
    game.frames();
    EXPECT_TRUE(game.ads.video.shows.empty());
    EXPECT_EQ(game.log().lines().size(), lines);
}

// The shop's watch-video button: every press asks for a video; the balance labels follow the payout.
TEST(RewardedVideo, ShopButtonAsksEveryTimeAndItsLabelsShowThePayout) {
    MenuFixture game;
    game.load("Shop1");
    auto shop = ShopManager::Instance();
    // The next lines go through the shop pointer, so a missing shop has to stop the test here.
    ASSERT_TRUE(shop);
    const int before = coins();
    shop->WatchVideoReward();
    EXPECT_EQ(shop->coinTxt->text, std::to_string(before)) << "the labels are refreshed at once";
    shop->WatchVideoReward();
    EXPECT_EQ(game.ads.video.shows.size(), 2u) << "no cooldown between two presses";
    game.ads.video.answer(ShowResult::Finished);
    game.frames();
    // The label is read without another press: the payout itself has to refresh it. One Finished
    // answer adds 100, and the Skipped one after it leaves the total there.
    EXPECT_EQ(shop->coinTxt->text, std::to_string(before + 100));
    game.ads.video.answer(ShowResult::Skipped);
    game.frames();
    EXPECT_EQ(coins(), before + 100);
}
