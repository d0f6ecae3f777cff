/*
 * Requests interstitial, banner and rewarded ads through the platform's ad SDK and logs the events
 * they raise. awake() settles which copy stays; start() on that copy then finds the video
 * component and requests an interstitial and the SDK's own video, while the banner waits for
 * RequestBanner(). Each request goes through sdk(), which may yield nothing, and buildRequest(),
 * which reads the consent answer at that moment. Event subscriptions are held in two vectors, one
 * per ad kind, whose callbacks capture this. Rewarded videos for the player take another path:
 * showRV() passes the call to RewardedVideoAds.
 */
#include "ads/AdmobSetting.h"

#include "ads/Gdpr.h"
#include "ads/RewardedVideoAds.h"
#include "platform/ads/AdNetworks.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"

namespace game {

namespace ads = engine::ads;

engine::Ref<AdmobSetting> AdmobSetting::instance;

// Members not listed here begin with their defaults: no ads, no subscriptions, an empty
// rewardedVideoAds. The stored callbacks capture the original's this, so they could not serve a
// copy. A new scene value has to be added to this list, or copies silently fall back to its
// default.
AdmobSetting::AdmobSetting(const AdmobSetting& other)
    : engine::Behaviour(other),
      interstitial_Android(other.interstitial_Android),
      interstitial_IOS(other.interstitial_IOS),
      Banner_Android(other.Banner_Android),
      Banner_IOS(other.Banner_IOS),
      Rv_Android(other.Rv_Android),
      Rv_IOS(other.Rv_IOS) {}

// The strings are read when an ad is requested, so a change affects later requests only. Calling
// this before start() lets the first interstitial and video use the configured units.
void AdmobSetting::configure(const ads::AdSettings& settings) {
    interstitial_Android = settings.interstitialAndroid;
    interstitial_IOS = settings.interstitialIos;
    Banner_Android = settings.bannerAndroid;
    Banner_IOS = settings.bannerIos;
    Rv_Android = settings.rewardedVideoAndroid;
    Rv_IOS = settings.rewardedVideoIos;
}

void AdmobSetting::awake() {
    // "Menu" is loaded many times: the copy each load brings is put out of play at once (deactivated, so
    // none of its hooks runs and it requests nothing) and is gone at the end of the frame.
    if (instance && instance.get() != this) {
        object().setActive(false);
        // This also marks the object as being destroyed, which RewardedVideoAds::rejected() on the
        // same object checks before it does anything.
        engine::destroy(object());
        return;
    }
    // Reached when no copy is registered yet, or when this one already is, so a repeated awake()
    // does no harm.
    instance = this;
    engine::dontDestroyOnLoad(object());
}

void AdmobSetting::start() {
    rewardedVideoAds = engine::Runtime::current().findObjectOfType<RewardedVideoAds>();
    reqestInterstitial();
    RequestRewardBasedVideo();
}

// Null when the runtime has no ad networks. The request methods then return before touching their
// members, so whatever ad they held stays as it was.
ads::MobileAds* AdmobSetting::sdk() {
    ads::AdNetworks* networks = engine::Runtime::current().ads();
    return networks ? &networks->mobileAds() : nullptr;
}

// Built anew for each load, so a changed answer counts from the next request on, while ads already
// requested keep the old one. A stored 1 gives nonPersonalized(false); a stored 0 or no entry
// gives nonPersonalized(true).
ads::AdRequest AdmobSetting::buildRequest() {
    return ads::AdRequest::Builder().nonPersonalized(Gdpr::nonPersonalizedChosen()).build();
}

void AdmobSetting::reqestInterstitial() {
    ads::MobileAds* mobile = sdk();
    if (!mobile) return;
    // The old subscriptions go first, while the ad they were made on still exists; the assignment
    // that follows destroys that ad.
    interstitialHandlers_.clear();
    interstitial = mobile->createInterstitial(interstitial_Android);
    ads::InterstitialAd& ad = *interstitial;
    interstitialHandlers_.push_back(ad.onAdLoaded.subscribe([this] { HandleInterstitialLoaded(); }));
    interstitialHandlers_.push_back(
        ad.onAdFailedToLoad.subscribe([this](const ads::AdError& e) { HandleInterstitialFailedToLoad(e); }));
    interstitialHandlers_.push_back(ad.onAdOpening.subscribe([this] { HandleInterstitialOpened(); }));
    interstitialHandlers_.push_back(ad.onAdClosed.subscribe([this] { HandleInterstitialClosed(); }));
    interstitialHandlers_.push_back(
        ad.onAdLeavingApplication.subscribe([this] { HandleInterstitialLeftApplication(); }));
    // Loading comes after the subscriptions, so that an early result, success or failure, still
    // finds its handler.
    ad.loadAd(buildRequest());
}

// An interstitial is shown once; the next call after it only asks for a new one.
void AdmobSetting::showinterstitial() {
    // Three states lead to a request instead of a show: no ad was ever created, the ad has not
    // finished loading, or it is no longer loaded. That call displays nothing; a later one can
    // show the result.
    if (interstitial && interstitial->isLoaded())
        interstitial->show();
    else
        reqestInterstitial();
}

void AdmobSetting::RequestRewardBasedVideo() {
    ads::MobileAds* mobile = sdk();
    if (!mobile) return;
    // The SDK owns this object, so only its address is kept and it must not be deleted here.
    rewardBasedVideo = &mobile->rewardBasedVideo();
    ads::RewardBasedVideoAd& video = *rewardBasedVideo;
    // Unlike the interstitial, the video object is not replaced by a new request, so subscriptions
    // from an earlier call are dropped before the same events are subscribed to again.
    videoHandlers_.clear();
    videoHandlers_.push_back(video.onAdLoaded.subscribe([this] { HandleRewardBasedVideoLoaded(); }));
    videoHandlers_.push_back(
        video.onAdFailedToLoad.subscribe([this](const ads::AdError& e) { HandleRewardBasedVideoFailedToLoad(e); }));
    videoHandlers_.push_back(video.onAdOpening.subscribe([this] { HandleRewardBasedVideoOpened(); }));
    videoHandlers_.push_back(video.onAdStarted.subscribe([this] { HandleRewardBasedVideoStarted(); }));
    videoHandlers_.push_back(
        video.onAdRewarded.subscribe([this](const ads::Reward& r) { HandleRewardBasedVideoRewarded(r); }));
    videoHandlers_.push_back(video.onAdClosed.subscribe([this] { HandleRewardBasedVideoClosed(); }));
    videoHandlers_.push_back(
        video.onAdLeavingApplication.subscribe([this] { HandleRewardBasedVideoLeftApplication(); }));
    // The unit is given with the load here, whereas interstitials and banners receive theirs on
    // creation.
    video.loadAd(buildRequest(), Rv_Android);
}

void AdmobSetting::RequestBanner() {
    ads::MobileAds* mobile = sdk();
    if (!mobile) return;
    // Each battle start asks for a new view; the one it replaces goes, or it would stay on the screen with
    // nothing left to hide or destroy it.
    if (bannerView) bannerView->destroy();
    bannerView = mobile->createBanner(Banner_Android, ads::AdSize::standardBanner(), ads::AdPosition::Bottom);
    bannerView->loadAd(buildRequest());
}

// Does nothing until RequestBanner() has created a view, so callers need not know whether ads are
// available.
void AdmobSetting::showBanner() {
    if (bannerView) bannerView->show();
}

// The view is kept, so showBanner() can bring it back without a new request.
void AdmobSetting::hidebanner() {
    if (bannerView) bannerView->hide();
}

void AdmobSetting::DestroyBanner() {
    if (bannerView) bannerView->destroy();
}

// Goes to the video network, not to rewardBasedVideo. Without a RewardedVideoAds found at start,
// the call has no effect; whether a video is ready is checked there.
void AdmobSetting::showRV() {
    if (auto* videos = rewardedVideoAds.get()) videos->ShowRewardedAd();
}

void AdmobSetting::HandleInterstitialLoaded() { engine::logDebug("HandleInterstitialLoaded event received."); }
// No retry happens here; the next showinterstitial() call that finds nothing loaded makes the new
// request.
void AdmobSetting::HandleInterstitialFailedToLoad(const ads::AdError& error) {
    engine::logDebug("Interstitial failed to load: " + error.message);
}
void AdmobSetting::HandleInterstitialOpened() { engine::logDebug("HandleInterstitialOpened event received"); }
void AdmobSetting::HandleInterstitialClosing() { engine::logDebug("HandleInterstitialClosing event received"); }
// Keep this free of a direct reqestInterstitial() call: it would clear the running subscription
// and destroy the ad while that ad is still raising this event.
void AdmobSetting::HandleInterstitialClosed() { engine::logDebug("HandleInterstitialClosed event received"); }
void AdmobSetting::HandleInterstitialLeftApplication() {
    engine::logDebug("HandleInterstitialLeftApplication event received");
}

void AdmobSetting::HandleAdLoaded1() { engine::logDebug("HandleAdLoaded event received."); }
void AdmobSetting::HandleAdLoaded2() { engine::logDebug("HandleAdLoaded event received."); }
void AdmobSetting::HandleAdFailedToLoad(const ads::AdError& error) {
    engine::logDebug("HandleFailedToReceiveAd event received with message: " + error.message);
}
void AdmobSetting::HandleAdOpened1() { engine::logDebug("HandleAdOpened event received"); }
void AdmobSetting::HandleAdOpened2() { engine::logDebug("HandleAdOpened event received"); }
void AdmobSetting::HandleAdClosing() { engine::logDebug("HandleAdClosing event received"); }
void AdmobSetting::HandleAdClosed1() { engine::logDebug("HandleAdClosed event received"); }
void AdmobSetting::HandleAdClosed2() { engine::logDebug("HandleAdClosed event received"); }
void AdmobSetting::HandleAdLeftApplication() { engine::logDebug("HandleAdLeftApplication event received"); }

void AdmobSetting::HandleRewardBasedVideoLoaded() {
    engine::logDebug("HandleRewardBasedVideoLoaded event received.");
}
// The load is not repeated, since RequestRewardBasedVideo() is called from start() alone.
void AdmobSetting::HandleRewardBasedVideoFailedToLoad(const ads::AdError& error) {
    engine::logDebug("HandleRewardBasedVideoFailedToLoad: " + error.message);
}
void AdmobSetting::HandleRewardBasedVideoOpened() { engine::logDebug("HandleRewardBasedVideoOpened event received"); }
void AdmobSetting::HandleRewardBasedVideoStarted() {
    engine::logDebug("HandleRewardBasedVideoStarted event received");
}
// This video is never shown, so its reward pays nothing; the video network's pays.
void AdmobSetting::HandleRewardBasedVideoRewarded(const ads::Reward&) {}
void AdmobSetting::HandleRewardBasedVideoClosed() { engine::logDebug("HandleRewardBasedVideoClosed event received"); }
void AdmobSetting::HandleRewardBasedVideoLeftApplication() {
    engine::logDebug("HandleRewardBasedVideoLeftApplication event received");
}

}  // namespace game
