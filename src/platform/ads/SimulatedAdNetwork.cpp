/*
 * Plays both ad SDKs on the desktop without a network: loads are answered after a delay,
 * full-screen ads occupy one virtual screen, and banners are listed beside it. The game's calls
 * only change state or queue events. Each tick() advances the clock, answers loads that have come
 * due, moves the screen along and then delivers the queued events. The window side reads overlay()
 * and passes the player's taps back through close() and skip(). Ad objects held by the game reach
 * the shared core through a weak pointer and an id.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>

namespace engine::ads {

namespace {

// Real time arrives in frame-sized steps that do not add up exactly: sixty steps of 1/60 s must reach 1 s.
constexpr double timeSlack = 1e-9;

}  // namespace

// One object implements both SDK interfaces so that they share one clock, one event queue and one
// screen; an interstitial therefore blocks a video of the other network. It has to be owned by a
// shared_ptr, because ad objects are given weak_from_this().
class SimulatedAdNetwork::Core final : public MobileAds, public VideoNetwork,
                                       public std::enable_shared_from_this<SimulatedAdNetwork::Core> {
public:
    // The generator is seeded from settings_, which works because settings_ is declared before
    // random_. The video object only stores the reference here and must not use the core yet.
    Core(SimulationSettings settings, AdReport report)
        : settings_(settings.sanitized()), report_(std::move(report)), random_(settings_.seed), video_(*this) {}

    // --- the mobile ads SDK -----------------------------------------------------------------------------

    std::unique_ptr<InterstitialAd> createInterstitial(std::string adUnitId) override {
        // Ids count up from 1 and are not reused, so an event queued for an erased ad cannot reach
        // a newer one.
        const std::uint64_t id = ++lastId_;
        auto ad = std::make_unique<Interstitial>(weak_from_this(), id, std::move(adUnitId));
        InterstitialSlot& slot = interstitials_[id];
        // A plain pointer to an object the game owns. It is cleared or its slot erased when that
        // object is destroyed, so it does not dangle.
        slot.owner = ad.get();
        slot.unitId = ad->adUnitId();
        return ad;
    }

    std::unique_ptr<BannerView> createBanner(std::string adUnitId, AdSize size, AdPosition position) override {
        const std::uint64_t id = ++lastId_;
        auto view = std::make_unique<Banner>(weak_from_this(), id, std::move(adUnitId), size, position);
        BannerSlot& slot = banners_[id];
        slot.owner = view.get();
        slot.unitId = view->adUnitId();
        slot.size = size;
        slot.position = position;
        return view;
    }

    RewardBasedVideoAd& rewardBasedVideo() override { return video_; }

    // --- the video network ------------------------------------------------------------------------------

    void initialize(std::string_view gameId, bool testMode) override {
        // Later calls are ignored once an id was accepted. After a rejected id the flag is still
        // false, so another call can succeed.
        if (initialized_) return;
        if (!AdSettings::isValidGameId(gameId)) {
            say("ads: video network not initialised: the game id must be 7 decimal digits");
            return;
        }
        initialized_ = true;
        say(std::string("ads: video network initialised (game ") + AdSettings::masked(gameId)
            + (testMode ? ", test mode)" : ")"));
        // The first video goes into stock now; isReady() stays false until a tick answers this
        // load.
        fill_ = startLoad();
    }

    bool isInitialized() const override { return initialized_; }

    bool isReady(std::string_view placementId) const override {
        // Placements have no stock of their own: any name that is not empty refers to the same
        // single video.
        return initialized_ && !placementId.empty() && fill_.ready;
    }

    void show(std::string_view placementId, ShowOptions options) override {
        auto answer = std::move(options.resultCallback);
        if (!isReady(placementId) || screen_.what != Screen::What::Nothing) {
            say("ads: placement \"" + std::string(placementId.substr(0, 32)) + "\" not shown: "
                + (isReady(placementId) ? "another ad is on the screen" : "not ready"));
            // Even an immediate refusal goes through the queue, so the callback does not run
            // inside the caller's show().
            if (answer) queue_.post([answer = std::move(answer)] { answer(ShowResult::Failed); });
            return;
        }
        // Takes the video out of stock without requesting another. The next load starts when this
        // one leaves the screen.
        fill_ = {};
        startVideo(Screen::What::Placement);
        // Has to follow startVideo(), which resets the whole screen and would discard the
        // callback.
        screen_.placementAnswer = std::move(answer);
    }

    // --- the network as a whole -------------------------------------------------------------------------

    void tick(double realSeconds) {
        // A negative or non-finite step counts as no time. A single NaN added to the clock would
        // stay there, and no later comparison with a due time would work.
        const double step = std::isfinite(realSeconds) && realSeconds > 0 ? realSeconds : 0;
        now_ += step;
        // Delivery comes last, so events caused by this step arrive in the same tick. It also
        // means game handlers run after the loops over the slot maps have finished, and may create
        // or destroy ads freely.
        answerDueLoads();
        advanceScreen(step);
        queue_.deliver(report_);
    }

    Overlay overlay() const {
        Overlay o;
        switch (screen_.what) {
            case Screen::What::Nothing: break;
            case Screen::What::Interstitial:
                // An interstitial can be closed from its first moment, while a video offers
                // skipping until it has ended and closing afterwards.
                o.kind = Overlay::Kind::Interstitial;
                o.closeOffered = true;
                break;
            case Screen::What::RewardBasedVideo:
            case Screen::What::Placement:
                o.kind = Overlay::Kind::Video;
                o.secondsLeft = screen_.secondsLeft;
                o.closeOffered = screen_.ended;
                o.skipOffered = !screen_.ended;
                break;
        }
        // Banners are listed whatever the screen shows, but one still waiting for its first
        // content is left out.
        for (const auto& [id, banner] : banners_)
            if (banner.shown && banner.filled) o.banners.push_back({banner.size, banner.position});
        return o;
    }

    void close() {
        // Checked here again, so a close request during a running video has no effect.
        const bool offered = screen_.what == Screen::What::Interstitial
                          || (screen_.what != Screen::What::Nothing && screen_.ended);
        if (offered) closeScreen(false);
    }

    void skip() {
        // The opposite condition to close(): for a video exactly one of the two calls acts, which
        // decides between a skipped and a finished result.
        const bool offered = (screen_.what == Screen::What::RewardBasedVideo || screen_.what == Screen::What::Placement)
                          && !screen_.ended;
        if (offered) closeScreen(true);
    }

private:
    // What the game holds. Each forwards to the core while both live; a handle that outlives the network,
    // or that was destroyed, does nothing.
    class Interstitial final : public InterstitialAd {
    public:
        Interstitial(std::weak_ptr<Core> core, std::uint64_t id, std::string unitId)
            : core_(std::move(core)), id_(id), unitId_(std::move(unitId)) {}
        ~Interstitial() override {
            // After destroy() there is no live core, so the slot is not dropped a second time.
            if (const auto core = live()) core->dropInterstitial(id_);
        }
        const std::string& adUnitId() const override { return unitId_; }
        void loadAd(const AdRequest&) override {
            if (const auto core = live()) core->loadInterstitial(id_);
        }
        bool isLoaded() const override {
            const auto core = live();
            return core && core->interstitialLoaded(id_);
        }
        void show() override {
            if (const auto core = live()) core->showInterstitial(id_);
        }
        void destroy() override {
            if (const auto core = live()) core->destroyInterstitial(id_);
            // Set only after the core was told, because live() returns nothing once the flag is
            // set. From then on no call can recreate the erased slot through the map's operator[].
            destroyed_ = true;
        }

    private:
        // The returned shared_ptr keeps the core alive for the length of the forwarded call.
        std::shared_ptr<Core> live() const { return destroyed_ ? nullptr : core_.lock(); }

        std::weak_ptr<Core> core_;
        std::uint64_t id_;
        std::string unitId_;
        bool destroyed_ = false;
    };

    class Banner final : public BannerView {
    public:
        Banner(std::weak_ptr<Core> core, std::uint64_t id, std::string unitId, AdSize size, AdPosition position)
            : core_(std::move(core)), id_(id), unitId_(std::move(unitId)), size_(size), position_(position) {}
        ~Banner() override {
            if (const auto core = live()) core->dropBanner(id_);
        }
        const std::string& adUnitId() const override { return unitId_; }
        AdSize size() const override { return size_; }
        AdPosition position() const override { return position_; }
        void loadAd(const AdRequest&) override {
            if (const auto core = live()) core->loadBanner(id_);
        }
        void show() override {
            if (const auto core = live()) core->showBanner(id_, true);
        }
        void hide() override {
            if (const auto core = live()) core->showBanner(id_, false);
        }
        void destroy() override {
            // Erasing the slot is enough to take the banner off the screen, since overlay() reads
            // the banners straight from this map.
            if (const auto core = live()) core->banners_.erase(id_);
            destroyed_ = true;
        }

    private:
        std::shared_ptr<Core> live() const { return destroyed_ ? nullptr : core_.lock(); }

        std::weak_ptr<Core> core_;
        std::uint64_t id_;
        std::string unitId_;
        AdSize size_;
        AdPosition position_;
        bool destroyed_ = false;
    };

    // The shared video object lives inside the core, so it needs no guard.
    class Video final : public RewardBasedVideoAd {
    public:
        explicit Video(Core& core) : core_(core) {}
        void loadAd(const AdRequest&, std::string_view adUnitId) override {
            // A new request replaces the previous one, including a video that was already loaded:
            // isLoaded() is false until the new answer comes.
            core_.videoUnit_ = adUnitId;
            core_.videoLoad_ = core_.startLoad();
        }
        bool isLoaded() const override { return core_.videoLoad_.ready; }
        void show() override { core_.showRewardBasedVideo(); }

    private:
        Core& core_;
    };

    // A load is idle with neither field set, waiting while dueAt is set, and ready after a
    // successful answer. Starting a new load clears ready.
    struct Load {
        std::optional<double> dueAt;  // set while a request is out
        bool ready = false;
    };

    struct InterstitialSlot {
        InterstitialAd* owner = nullptr;  // null once the game let go of a shown ad
        std::string unitId;
        Load load;
    };

    struct BannerSlot {
        BannerView* owner = nullptr;      // null once the game let go of a shown banner
        std::string unitId;
        AdSize size;
        AdPosition position = AdPosition::Bottom;
        Load load;
        bool filled = false;              // has content to show; a failed reload keeps the earlier one
        bool shown = false;
    };

    // The one full-screen place. A default-constructed Screen means it is free, so assigning {}
    // clears every field at once.
    struct Screen {
        enum class What { Nothing, Interstitial, RewardBasedVideo, Placement };
        What what = What::Nothing;
        // Used only for an interstitial; 0 matches no ad, as ids start at 1.
        std::uint64_t interstitial = 0;
        double shownFor = 0;
        double secondsLeft = 0;
        // Set when a video has played to its end; it then waits on the screen to be closed.
        bool ended = false;
        std::function<void(ShowResult)> placementAnswer;
    };

    // Only computes the due time: at clock 10 with a delay of 1 second the load is due at 11. The
    // caller must store the result for it to take effect.
    Load startLoad() const {
        Load load;
        load.dueAt = now_ + settings_.loadSeconds;
        return load;
    }

    // The reason a load fails, or nothing when it fills.
    std::optional<std::string> loadFailure(std::string_view unitId) {
        // An invalid id fails before a number is drawn, so it does not shift the random sequence
        // of the other loads.
        if (!AdSettings::isValidAdUnitId(unitId)) return "Invalid ad unit id";
        // Rates of 1 and 0 are decided without a draw. Between them, a rate of 0.25 fails a load
        // that draws 0.2 and fills one that draws 0.25.
        if (settings_.failureRate >= 1) return "No fill";
        if (settings_.failureRate > 0 && std::uniform_real_distribution<double>(0, 1)(random_) < settings_.failureRate)
            return "No fill";
        return std::nullopt;
    }

    struct Answered {
        bool filled = false;
        AdError error;
    };

    // The answer to a load that has come due, or nothing while it is not due. Failures of the ad units are
    // reported; the video network's own stock (no format) restocks quietly.
    std::optional<Answered> answer(Load& load, std::string_view unitId, std::string_view format = {}) {
        if (!load.dueAt || *load.dueAt > now_ + timeSlack) return std::nullopt;
        // Clearing the due time makes sure that each request is answered once.
        load.dueAt.reset();
        auto failure = loadFailure(unitId);
        if (!failure) {
            load.ready = true;
            Answered filled;
            filled.filled = true;
            return filled;
        }
        if (!format.empty())
            say("ads: " + std::string(format) + " " + AdSettings::masked(unitId) + " failed to load: " + *failure);
        Answered failed;
        // The text is moved out only now, after the report above has used it.
        failed.error.message = std::move(*failure);
        return failed;
    }

    // Answers are queued, not raised. The lambdas copy the id and the error, because the local
    // answer is gone by the time they run. The stock's own name must pass the ad unit check like
    // any other id, or the video network would never fill.
    void answerDueLoads() {
        for (auto& [id, slot] : interstitials_) {
            const auto a = answer(slot.load, slot.unitId, "interstitial");
            if (!a) continue;
            if (a->filled)
                toInterstitial(id, [](InterstitialAd& ad) { ad.onAdLoaded.raise(); });
            else
                toInterstitial(id, [e = a->error](InterstitialAd& ad) { ad.onAdFailedToLoad.raise(e); });
        }
        for (auto& [id, slot] : banners_) {
            const auto a = answer(slot.load, slot.unitId, "banner");
            if (!a) continue;
            // Visibility depends on filled, not on load.ready, which the start of a reload clears;
            // a banner thus stays visible while its next content loads.
            slot.filled = slot.filled || a->filled;
            if (a->filled)
                toBanner(id, [](BannerView& view) { view.onAdLoaded.raise(); });
            else
                toBanner(id, [e = a->error](BannerView& view) { view.onAdFailedToLoad.raise(e); });
        }
        if (const auto a = answer(videoLoad_, videoUnit_, "rewarded video")) {
            if (a->filled)
                queue_.post([this] { video_.onAdLoaded.raise(); });
            else
                queue_.post([this, e = a->error] { video_.onAdFailedToLoad.raise(e); });
        }
        // The video network keeps a video in stock: a failed fill simply tries again.
        if (const auto a = answer(fill_, "video-network-stock"); a && !a->filled) fill_ = startLoad();
    }

    void advanceScreen(double step) {
        if (screen_.what == Screen::What::Nothing) return;
        screen_.shownFor += step;
        if (screen_.what == Screen::What::Interstitial) {
            // Measured from the showing, so a delay of 0 closes the ad on the first tick that
            // finds it on the screen.
            if (settings_.autoCloseSeconds && screen_.shownFor + timeSlack >= *settings_.autoCloseSeconds)
                closeScreen(false);
            return;
        }
        if (!screen_.ended) {
            screen_.secondsLeft -= step;
            // A 5-second video advanced in steps of 0.5 ends on the tenth tick. The slack absorbs
            // the rounding of many small steps that would otherwise cost one more frame.
            if (screen_.secondsLeft <= timeSlack) {
                screen_.secondsLeft = 0;
                // The flag turns true once per video, so the reward below is queued only once,
                // however long the ended video stays open.
                screen_.ended = true;
                if (screen_.what == Screen::What::RewardBasedVideo)
                    queue_.post([this] {
                        video_.onAdRewarded.raise(Reward{"coins", 1});
                        video_.onAdCompleted.raise();
                    });
            }
        }
        // Runs in the same tick in which the video ended, after the reward was queued, so the game
        // sees the reward before the close. For videos only the presence of the setting matters,
        // not its length.
        if (screen_.ended && settings_.autoCloseSeconds) closeScreen(false);
    }

    void startVideo(Screen::What what) {
        screen_ = {};
        screen_.what = what;
        screen_.secondsLeft = settings_.videoSeconds;
    }

    // Ends what is on the screen; a skipped video pays nothing.
    void closeScreen(bool skipped) {
        // The screen is freed first and the rest works on the moved-out copy, so by the time the
        // game hears of the close it can show another ad.
        Screen ending = std::exchange(screen_, {});
        switch (ending.what) {
            case Screen::What::Nothing: break;
            case Screen::What::Interstitial: {
                const auto slot = interstitials_.find(ending.interstitial);
                if (slot == interstitials_.end()) break;
                // With an owner the slot is kept, because the game may load the same object again.
                // Without one nothing can refer to it any more, so it is erased.
                if (slot->second.owner)
                    toInterstitial(ending.interstitial, [](InterstitialAd& ad) { ad.onAdClosed.raise(); });
                else
                    interstitials_.erase(slot);
                break;
            }
            case Screen::What::RewardBasedVideo:
                queue_.post([this] { video_.onAdClosed.raise(); });
                break;
            case Screen::What::Placement:
                if (ending.placementAnswer)
                    queue_.post([answer = std::move(ending.placementAnswer), skipped] {
                        // Only the placement result tells a skip from a full viewing. For the
                        // shared rewarded video the difference is that a skipped one never queued
                        // its reward.
                        answer(skipped ? ShowResult::Skipped : ShowResult::Finished);
                    });
                // Restocking starts here, with or without a callback, so the next placement video
                // needs a full load delay after this one closes.
                fill_ = startLoad();
                break;
        }
    }

    // Handles call this only while they are live, and a live handle has a slot, so operator[]
    // finds it and does not create one.
    void loadInterstitial(std::uint64_t id) { interstitials_[id].load = startLoad(); }

    bool interstitialLoaded(std::uint64_t id) const {
        const auto slot = interstitials_.find(id);
        return slot != interstitials_.end() && slot->second.load.ready;
    }

    void showInterstitial(std::uint64_t id) {
        auto& slot = interstitials_[id];
        if (!slot.load.ready || screen_.what != Screen::What::Nothing) {
            say(std::string("ads: interstitial not shown: ")
                + (slot.load.ready ? "another ad is on the screen" : "not loaded"));
            return;
        }
        // One load pays for one showing; the game has to call loadAd() again before the next.
        slot.load.ready = false;
        screen_ = {};
        screen_.what = Screen::What::Interstitial;
        screen_.interstitial = id;
        toInterstitial(id, [](InterstitialAd& ad) { ad.onAdOpening.raise(); });
    }

    void destroyInterstitial(std::uint64_t id) {
        // Frees the screen without a close event. Events still queued for the ad find no slot and
        // are dropped.
        if (screen_.what == Screen::What::Interstitial && screen_.interstitial == id) screen_ = {};
        interstitials_.erase(id);
    }

    // A shown ad stays until the player closes it; any other is forgotten.
    void dropInterstitial(std::uint64_t id) {
        // Clearing the owner keeps queued events away from the destroyed object, while the slot
        // remains for closeScreen() to erase.
        if (screen_.what == Screen::What::Interstitial && screen_.interstitial == id)
            interstitials_[id].owner = nullptr;
        else
            interstitials_.erase(id);
    }

    void loadBanner(std::uint64_t id) { banners_[id].load = startLoad(); }
    void showBanner(std::uint64_t id, bool shown) { banners_[id].shown = shown; }

    // A banner left shown stays on the screen; a hidden one can never come back and is forgotten.
    void dropBanner(std::uint64_t id) {
        auto& slot = banners_[id];
        // No handle is left to hide an ownerless banner, so it stays listed for as long as the
        // core lives.
        if (slot.shown)
            slot.owner = nullptr;
        else
            banners_.erase(id);
    }

    void showRewardBasedVideo() {
        if (!videoLoad_.ready || screen_.what != Screen::What::Nothing) {
            say(std::string("ads: rewarded video not shown: ")
                + (videoLoad_.ready ? "another ad is on the screen" : "not loaded"));
            return;
        }
        // Used up on showing, as with an interstitial, so isLoaded() turns false at once while the
        // events below wait for delivery.
        videoLoad_.ready = false;
        startVideo(Screen::What::RewardBasedVideo);
        queue_.post([this] {
            video_.onAdOpening.raise();
            video_.onAdStarted.raise();
        });
    }

    // Queue an event for an ad object; it reaches nobody if the game lets go of the object before delivery.
    template <typename Raise>
    void toInterstitial(std::uint64_t id, Raise raise) {
        // Looks the ad up again at delivery instead of capturing its slot or pointer, since an
        // earlier event in the same batch may have destroyed it.
        queue_.post([this, id, raise = std::move(raise)] {
            const auto slot = interstitials_.find(id);
            if (slot != interstitials_.end() && slot->second.owner) raise(*slot->second.owner);
        });
    }

    template <typename Raise>
    void toBanner(std::uint64_t id, Raise raise) {
        queue_.post([this, id, raise = std::move(raise)] {
            const auto slot = banners_.find(id);
            if (slot != banners_.end() && slot->second.owner) raise(*slot->second.owner);
        });
    }

    void say(const std::string& line) const {
        if (report_) report_(line);
    }

    const SimulationSettings settings_;
    const AdReport report_;
    std::mt19937 random_;
    DeliveryQueue queue_;
    // The sum of the accepted tick steps, not a wall clock: without ticks no load comes due and no
    // video advances.
    double now_ = 0;
    std::uint64_t lastId_ = 0;
    std::map<std::uint64_t, InterstitialSlot> interstitials_;
    std::map<std::uint64_t, BannerSlot> banners_;
    Video video_;
    std::string videoUnit_;
    Load videoLoad_;
    bool initialized_ = false;
    Load fill_;
    Screen screen_;
};

// The core must be created through make_shared; otherwise weak_from_this() would be empty and
// every ad object would do nothing.
SimulatedAdNetwork::SimulatedAdNetwork(SimulationSettings settings, AdReport report)
    : core_(std::make_shared<Core>(settings, std::move(report))) {}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

// Both accessors return the same core, seen through its two interfaces.
MobileAds& SimulatedAdNetwork::mobileAds() { return *core_; }
VideoNetwork& SimulatedAdNetwork::videoNetwork() { return *core_; }
void SimulatedAdNetwork::tick(double realSeconds) { core_->tick(realSeconds); }
Overlay SimulatedAdNetwork::overlay() const { return core_->overlay(); }
void SimulatedAdNetwork::close() { core_->close(); }
void SimulatedAdNetwork::skip() { core_->skip(); }

}  // namespace engine::ads
