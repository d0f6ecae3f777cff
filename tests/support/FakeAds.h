#pragma once

#include "platform/ads/AdNetworks.h"
#include "platform/ads/DeliveryQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Scriptable ad SDKs for tests. Every request is recorded; the test answers loads and plays videos, and
// the events reach the game on the next tick(), as they would from the real SDKs.
namespace engine::ads {

struct LoadAnswer {
    bool loaded = true;
    std::string reason;  // the failure message

    static LoadAnswer filled() { return {}; }
    static LoadAnswer failed(std::string reason) { return {false, std::move(reason)}; }
};

// One load the game asked for, in the order asked, whatever the ad object.
struct RecordedRequest {
    std::string format;  // "interstitial", "banner" or "rewarded video"
    std::string adUnitId;
    AdRequest request;
};

// How a shown reward-based video ends: watched to the end (rewarded, then closed) or skipped (closed).
enum class VideoOutcome { Finished, Skipped };

class FakeInterstitialAd;
class FakeBannerView;

// Shared by all the fakes of one FakeAdNetworks; each fake keeps it alive.
struct FakeAdLedger {
    DeliveryQueue queue;
    std::vector<RecordedRequest> requests;
    std::optional<LoadAnswer> autoAnswer;  // when set, every load is answered with it at once
    std::vector<FakeInterstitialAd*> interstitials;  // the live ones, oldest first
    std::vector<FakeBannerView*> banners;
    int interstitialsCreated = 0;
    int bannersCreated = 0;
};

// Queues a fake's events; an event whose fake is gone by the tick reaches nobody.
class FakeEventPoster {
public:
    explicit FakeEventPoster(std::shared_ptr<FakeAdLedger> ledger) : ledger_(std::move(ledger)) {}

    void post(std::function<void()> raise) const {
        ledger_->queue.post([alive = std::weak_ptr<char>(alive_), raise = std::move(raise)] {
            if (!alive.expired()) raise();
        });
    }
    FakeAdLedger& ledger() const { return *ledger_; }

private:
    std::shared_ptr<FakeAdLedger> ledger_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

class FakeInterstitialAd final : public InterstitialAd {
public:
    FakeInterstitialAd(std::shared_ptr<FakeAdLedger> ledger, std::string adUnitId)
        : events_(std::move(ledger)), unitId_(std::move(adUnitId)) {
        events_.ledger().interstitials.push_back(this);
        ++events_.ledger().interstitialsCreated;
    }
    ~FakeInterstitialAd() override { std::erase(events_.ledger().interstitials, this); }

    std::vector<AdRequest> requests;
    int showCalls = 0;  // every call of show()
    int shows = 0;      // the calls that put the ad on the screen
    bool destroyed = false;

    const std::string& adUnitId() const override { return unitId_; }
    void loadAd(const AdRequest& request) override {
        requests.push_back(request);
        events_.ledger().requests.push_back({"interstitial", unitId_, request});
        loaded_ = false;
        pending_ = true;
        if (events_.ledger().autoAnswer) answerLoad(*events_.ledger().autoAnswer);
    }
    bool isLoaded() const override { return loaded_; }
    void show() override {
        ++showCalls;
        if (!loaded_ || destroyed) return;
        loaded_ = false;
        onScreen_ = true;
        ++shows;
        events_.post([this] { onAdOpening.raise(); });
    }
    void destroy() override {
        destroyed = true;
        loaded_ = pending_ = onScreen_ = false;
    }

    bool loadPending() const { return pending_; }
    bool onScreen() const { return onScreen_; }

    // Answers the latest load; the ad counts as loaded from the tick that delivers the event.
    void answerLoad(const LoadAnswer& answer) {
        if (!pending_) {
            ADD_FAILURE() << "interstitial: no load to answer";
            return;
        }
        pending_ = false;
        events_.post([this, answer] {
            loaded_ = answer.loaded;
            if (answer.loaded)
                onAdLoaded.raise();
            else
                onAdFailedToLoad.raise(AdError{answer.reason});
        });
    }
    // The player closes the ad.
    void close() {
        if (!onScreen_) {
            ADD_FAILURE() << "interstitial: closed while not on the screen";
            return;
        }
        onScreen_ = false;
        events_.post([this] { onAdClosed.raise(); });
    }
    void leaveApplication() {
        events_.post([this] { onAdLeavingApplication.raise(); });
    }

private:
    FakeEventPoster events_;
    std::string unitId_;
    bool loaded_ = false;
    bool pending_ = false;
    bool onScreen_ = false;
};

class FakeBannerView final : public BannerView {
public:
    FakeBannerView(std::shared_ptr<FakeAdLedger> ledger, std::string adUnitId, AdSize size, AdPosition position)
        : events_(std::move(ledger)), unitId_(std::move(adUnitId)), size_(size), position_(position) {
        events_.ledger().banners.push_back(this);
        ++events_.ledger().bannersCreated;
    }
    ~FakeBannerView() override { std::erase(events_.ledger().banners, this); }

    std::vector<AdRequest> requests;
    int showCalls = 0;
    int hideCalls = 0;
    bool shown = false;
    bool destroyed = false;

    const std::string& adUnitId() const override { return unitId_; }
    AdSize size() const override { return size_; }
    AdPosition position() const override { return position_; }
    void loadAd(const AdRequest& request) override {
        requests.push_back(request);
        events_.ledger().requests.push_back({"banner", unitId_, request});
        pending_ = true;
        if (events_.ledger().autoAnswer) answerLoad(*events_.ledger().autoAnswer);
    }
    void show() override {
        ++showCalls;
        shown = true;
    }
    void hide() override {
        ++hideCalls;
        shown = false;
    }
    void destroy() override { destroyed = true; }

    bool loadPending() const { return pending_; }
    bool visible() const { return shown && filled_ && !destroyed; }

    void answerLoad(const LoadAnswer& answer) {
        if (!pending_) {
            ADD_FAILURE() << "banner: no load to answer";
            return;
        }
        pending_ = false;
        events_.post([this, answer] {
            filled_ = filled_ || answer.loaded;
            if (answer.loaded)
                onAdLoaded.raise();
            else
                onAdFailedToLoad.raise(AdError{answer.reason});
        });
    }

private:
    FakeEventPoster events_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    bool pending_ = false;
    bool filled_ = false;
};

class FakeRewardBasedVideoAd final : public RewardBasedVideoAd {
public:
    explicit FakeRewardBasedVideoAd(std::shared_ptr<FakeAdLedger> ledger) : events_(std::move(ledger)) {}

    std::vector<RecordedRequest> requests;
    std::deque<VideoOutcome> outcomes;  // how the coming shows end; with none, a show waits for finish()/skip()
    Reward reward{"coins", 1};
    int showCalls = 0;
    int shows = 0;

    void loadAd(const AdRequest& request, std::string_view adUnitId) override {
        RecordedRequest recorded{"rewarded video", std::string(adUnitId), request};
        requests.push_back(recorded);
        events_.ledger().requests.push_back(std::move(recorded));
        loaded_ = false;
        pending_ = true;
        if (events_.ledger().autoAnswer) answerLoad(*events_.ledger().autoAnswer);
    }
    bool isLoaded() const override { return loaded_; }
    void show() override {
        ++showCalls;
        if (!loaded_) return;
        loaded_ = false;
        playing_ = true;
        ++shows;
        events_.post([this] {
            onAdOpening.raise();
            onAdStarted.raise();
        });
        if (!outcomes.empty()) {
            const VideoOutcome outcome = outcomes.front();
            outcomes.pop_front();
            outcome == VideoOutcome::Finished ? finish() : skip();
        }
    }

    bool loadPending() const { return pending_; }
    bool playing() const { return playing_; }

    void answerLoad(const LoadAnswer& answer) {
        if (!pending_) {
            ADD_FAILURE() << "rewarded video: no load to answer";
            return;
        }
        pending_ = false;
        events_.post([this, answer] {
            loaded_ = answer.loaded;
            if (answer.loaded)
                onAdLoaded.raise();
            else
                onAdFailedToLoad.raise(AdError{answer.reason});
        });
    }
    // The player watches the video to its end and closes it.
    void finish() {
        if (!endPlaying()) return;
        events_.post([this] {
            onAdRewarded.raise(reward);
            onAdCompleted.raise();
            onAdClosed.raise();
        });
    }
    void skip() {
        if (!endPlaying()) return;
        events_.post([this] { onAdClosed.raise(); });
    }

private:
    bool endPlaying() {
        if (!playing_) {
            ADD_FAILURE() << "rewarded video: nothing is playing";
            return false;
        }
        playing_ = false;
        return true;
    }

    FakeEventPoster events_;
    bool loaded_ = false;
    bool pending_ = false;
    bool playing_ = false;
};

class FakeMobileAds final : public MobileAds {
public:
    explicit FakeMobileAds(std::shared_ptr<FakeAdLedger> ledger) : ledger_(ledger), video(std::move(ledger)) {}

    std::unique_ptr<InterstitialAd> createInterstitial(std::string adUnitId) override {
        return std::make_unique<FakeInterstitialAd>(ledger_, std::move(adUnitId));
    }
    std::unique_ptr<BannerView> createBanner(std::string adUnitId, AdSize size, AdPosition position) override {
        return std::make_unique<FakeBannerView>(ledger_, std::move(adUnitId), size, position);
    }
    RewardBasedVideoAd& rewardBasedVideo() override { return video; }

    // The newest live ad objects, or null.
    FakeInterstitialAd* lastInterstitial() const {
        return ledger_->interstitials.empty() ? nullptr : ledger_->interstitials.back();
    }
    FakeBannerView* lastBanner() const { return ledger_->banners.empty() ? nullptr : ledger_->banners.back(); }
    const std::vector<FakeBannerView*>& banners() const { return ledger_->banners; }
    int interstitialsCreated() const { return ledger_->interstitialsCreated; }
    int bannersCreated() const { return ledger_->bannersCreated; }

private:
    std::shared_ptr<FakeAdLedger> ledger_;

public:
    FakeRewardBasedVideoAd video;
};

class FakeVideoNetwork final : public VideoNetwork {
public:
    explicit FakeVideoNetwork(std::shared_ptr<FakeAdLedger> ledger) : events_(std::move(ledger)) {}

    struct Initialization {
        std::string gameId;
        bool testMode = false;
    };
    std::vector<Initialization> initializations;
    bool ready = true;                // whether an initialised network has a video for any placement
    std::vector<std::string> shows;   // the placement of every show() call
    std::deque<ShowResult> results;   // how the coming shows end; with none, a show waits for answer()

    void initialize(std::string_view gameId, bool testMode) override {
        initializations.push_back({std::string(gameId), testMode});
    }
    bool isInitialized() const override { return !initializations.empty(); }
    bool isReady(std::string_view placementId) const override {
        return ready && isInitialized() && !placementId.empty();
    }
    void show(std::string_view placementId, ShowOptions options) override {
        shows.emplace_back(placementId);
        if (!isReady(placementId)) {
            deliver(std::move(options.resultCallback), ShowResult::Failed);
        } else if (!results.empty()) {
            deliver(std::move(options.resultCallback), results.front());
            results.pop_front();
        } else {
            waiting_.push_back(std::move(options.resultCallback));
        }
    }

    std::size_t waiting() const { return waiting_.size(); }
    // Ends the oldest show still waiting.
    void answer(ShowResult result) {
        if (waiting_.empty()) {
            ADD_FAILURE() << "video network: no show is waiting for a result";
            return;
        }
        deliver(std::move(waiting_.front()), result);
        waiting_.pop_front();
    }

private:
    void deliver(std::function<void(ShowResult)> callback, ShowResult result) const {
        if (callback) events_.post([callback = std::move(callback), result] { callback(result); });
    }

    FakeEventPoster events_;
    std::deque<std::function<void(ShowResult)>> waiting_;
};

// Both fakes as the runtime holds them. A handler that throws during tick() fails the test.
class FakeAdNetworks final : public AdNetworks {
public:
    FakeAdNetworks() : ledger_(std::make_shared<FakeAdLedger>()), mobile(ledger_), video(ledger_) {}

    MobileAds& mobileAds() override { return mobile; }
    VideoNetwork& videoNetwork() override { return video; }
    void tick(double) override {
        ledger_->queue.deliver([](std::string_view line) { ADD_FAILURE() << line; });
    }
    // Delivers what is queued, as the next frame would.
    void deliver() { tick(0); }

    // From now on every load is answered with this (at once; delivered on the next tick).
    void answerEveryLoad(LoadAnswer answer) { ledger_->autoAnswer = std::move(answer); }
    const std::vector<RecordedRequest>& requests() const { return ledger_->requests; }

private:
    std::shared_ptr<FakeAdLedger> ledger_;

public:
    FakeMobileAds mobile;
    FakeVideoNetwork video;
};

}  // namespace engine::ads
