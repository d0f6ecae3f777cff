/*
 * Pins down the scripted ad networks that other tests rely on, along with the request builder.
 * Loading or showing an ad is recorded at once, but its outcome comes from the test, either one
 * answer at a time or from a prepared list. Events and results are queued and reach their handlers
 * only at deliver, so a test can look at the state between cause and effect.
 */
#include "FakeAds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine::ads;

TEST(AdRequests, CarryTheNonPersonalisedChoiceOnlyWhenMade) {
    struct Case { const char* what; AdRequest request; bool nonPersonalized; };
    // The flag depends on the value of the extra, not on its presence: "0" under the same key
    // still reads as not chosen, and the last builder call wins.
    const Case cases[] = {
        {"empty", AdRequest::Builder().build(), false},
        {"chosen", AdRequest::Builder().nonPersonalized().build(), true},
        {"chosen, then withdrawn", AdRequest::Builder().nonPersonalized().nonPersonalized(false).build(), false},
        {"extra set to something else", AdRequest::Builder().addExtra("non_personalized_ads", "0").build(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.request.nonPersonalized(), c.nonPersonalized);
    }
    const AdRequest empty = AdRequest::Builder().build();
    EXPECT_TRUE(empty.extras.empty() && empty.keywords.empty() && empty.testDevices.empty());
}

TEST(FakeAds, RecordEveryRequestOfEveryFormatInOrder) {
    FakeAdNetworks ads;
    const AdRequest npa = AdRequest::Builder().nonPersonalized().addTestDevice("desk").build();
    auto interstitial = ads.mobileAds().createInterstitial("unit-i");
    auto banner = ads.mobileAds().createBanner("unit-b", AdSize::standardBanner(), AdPosition::Bottom);
    interstitial->loadAd(npa);
    banner->loadAd({});
    ads.mobileAds().rewardBasedVideo().loadAd(npa, "unit-rv");
    // Interstitial, banner and video share one list, so the index gives the order of the load
    // calls across formats.
    ASSERT_EQ(ads.requests().size(), 3u);
    EXPECT_EQ(ads.requests()[0].format, "interstitial");
    EXPECT_EQ(ads.requests()[1].adUnitId, "unit-b");
    EXPECT_EQ(ads.requests()[2].adUnitId, "unit-rv");
    EXPECT_TRUE(ads.requests()[0].request.nonPersonalized());
    EXPECT_FALSE(ads.requests()[1].request.nonPersonalized());
    EXPECT_EQ(ads.requests()[2].request.testDevices, std::vector<std::string>{"desk"});
    EXPECT_EQ(ads.mobile.lastInterstitial(), interstitial.get());

    // The fake's pointer to the last interstitial is cleared when the ad goes, so it does not
    // dangle; the count of created ads does not go down.
    interstitial.reset();
    EXPECT_EQ(ads.mobile.lastInterstitial(), nullptr);
    EXPECT_EQ(ads.mobile.interstitialsCreated(), 1);
}

TEST(FakeAds, LoadsAreAnsweredByTheTestAndDeliveredOnTheNextTick) {
    FakeAdNetworks ads;
    std::vector<std::string> events;
    auto ad = ads.mobileAds().createInterstitial("unit-i");
    auto* fake = ads.mobile.lastInterstitial();
    const Subscription loaded = ad->onAdLoaded.subscribe([&] { events.push_back("loaded"); });
    const Subscription failed = ad->onAdFailedToLoad.subscribe([&](const AdError& e) { events.push_back(e.message); });
    const Subscription opened = ad->onAdOpening.subscribe([&] { events.push_back("opening"); });
    const Subscription closed = ad->onAdClosed.subscribe([&] { events.push_back("closed"); });

    ad->loadAd({});
    // The answer is only queued here, which is why events is still empty until the delivery below.
    fake->answerLoad(LoadAnswer::failed("No fill"));
    EXPECT_TRUE(events.empty());
    ads.deliver();
    EXPECT_FALSE(ad->isLoaded());
    // The load failed, so this call counts in showCalls but not in shows. The later show of a
    // filled ad raises both, giving 2 and 1.
    ad->show();
    EXPECT_EQ(fake->shows, 0);

    // From here each load gets this answer by itself, without a call to answerLoad.
    ads.answerEveryLoad(LoadAnswer::filled());
    ad->loadAd({});
    ads.deliver();
    ad->show();
    ads.deliver();
    fake->close();
    ads.deliver();
    EXPECT_EQ(events, (std::vector<std::string>{"No fill", "loaded", "opening", "closed"}));
    EXPECT_EQ(fake->showCalls, 2);
    EXPECT_EQ(fake->shows, 1);

    ad->loadAd({});
    // Destroyed between the queued answer and its delivery; the count stays at the four events
    // seen before.
    ad.reset();  // its queued loaded event reaches nobody
    ads.deliver();
    EXPECT_EQ(events.size(), 4u);
}

TEST(FakeAds, VideoOutcomesAreScripted) {
    FakeAdNetworks ads;
    std::vector<ShowResult> results;
    auto record = [&](ShowResult r) { results.push_back(r); };
    FakeVideoNetwork& network = ads.video;
    network.show("rewardedVideo", {record});  // before initialising: failed
    network.initialize("4172635", false);
    // Used up from the front, one for each show.
    network.results = {ShowResult::Finished, ShowResult::Skipped};
    network.show("rewardedVideo", {record});
    network.show("rewardedVideo", {record});
    network.show("rewardedVideo", {record});  // nothing scripted: waits
    EXPECT_EQ(network.waiting(), 1u);
    // Settles the show that was left waiting.
    network.answer(ShowResult::Failed);
    // With ready off, a show fails even though the network is initialised.
    network.ready = false;
    network.show("rewardedVideo", {record});
    // Even the failures known at once wait for the delivery, and they then arrive in the order of
    // the five shows.
    EXPECT_TRUE(results.empty());
    ads.deliver();
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Failed, ShowResult::Finished, ShowResult::Skipped,
                                                ShowResult::Failed, ShowResult::Failed}));
    // Refused shows are recorded too.
    EXPECT_EQ(network.shows.size(), 5u);

    std::vector<std::string> events;
    FakeRewardBasedVideoAd& video = ads.mobile.video;
    const Subscription rewarded = video.onAdRewarded.subscribe([&](const Reward& r) { events.push_back(r.type); });
    const Subscription closed = video.onAdClosed.subscribe([&] { events.push_back("closed"); });
    ads.answerEveryLoad(LoadAnswer::filled());
    video.outcomes = {VideoOutcome::Finished, VideoOutcome::Skipped};
    for (int i = 0; i < 2; ++i) {
        // Loads again on each round, since a shown video is used up.
        video.loadAd({}, "unit-rv");
        ads.deliver();
        video.show();
        ads.deliver();
    }
    // The finished round gives the reward and then closes; the skipped round only closes.
    EXPECT_EQ(events, (std::vector<std::string>{"coins", "closed", "closed"}));
}
