/*
 * Builds the ad configuration from built-in defaults and environment variables, and holds the
 * checks and the masking for identifiers. The settings start as defaults, and a short-lived helper
 * then offers each variable to the field it may replace. A value is parsed or checked in full
 * before its field is assigned, so a rejected one leaves the field untouched and only produces a
 * report line. Simulation settings that were filled in by hand take another path, where
 * sanitized() clamps numbers instead of rejecting them.
 */
#include "platform/ads/AdSettings.h"

#include "platform/engine/Compat.h"
#include "platform/engine/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine::ads {

namespace {

// The finite check comes first because NaN compares false with both bounds and would pass through
// std::clamp unchanged. An infinity also takes the fallback, not the nearer bound.
double clampOr(double value, double low, double high, double fallback) {
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

// The whole text has to be a number, so "1.5" parses and "1.5s" does not. Both bounds are
// included. The finite check is needed beside the range check, since NaN is neither below low nor
// above high.
std::optional<double> parseReal(std::string_view text, double low, double high) {
    double value = 0;
    const auto [end, error] = engine::compat::fromChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

// Limits how much of a bad value reaches the log: a text of 30 characters appears as its first 24
// followed by "..." inside the quotes.
std::string quoted(std::string_view text) {
    constexpr std::size_t shown = 24;
    return "\"" + std::string(text.substr(0, shown)) + (text.size() > shown ? "...\"" : "\"");
}

// Applies the variables one by one; each knows its own check and its message.
class Overrides {
public:
    Overrides(const AdSettings::Lookup& lookup, const AdReport& report) : lookup_(lookup), report_(report) {}

    void adUnit(std::string_view variable, std::string_view what, std::string& target) const {
        const auto value = read(variable);
        if (!value) return;
        // Unlike the numeric variables, a rejected identifier is not quoted in the message, which
        // keeps it out of the log.
        if (!AdSettings::isValidAdUnitId(*value)) {
            say(variable, std::string("must be 1 to 128 printable characters without spaces; keeping the default ")
                              + std::string(what));
            return;
        }
        target = *value;
        say(variable, "overrides the " + std::string(what) + " (" + AdSettings::masked(target) + ")");
    }

    void gameId(std::string_view variable, std::string& target) const {
        const auto value = read(variable);
        if (!value) return;
        if (!AdSettings::isValidGameId(*value)) {
            say(variable, "must be 7 decimal digits; keeping the default game id");
            return;
        }
        target = *value;
        say(variable, "overrides the video network's game id (" + AdSettings::masked(target) + ")");
    }

    void real(std::string_view variable, double low, double high, double& target) const {
        // The message is put together before the call, while target still holds the value that
        // would be kept.
        if (const auto parsed = realIn(variable, low, high, "keeping " + engine::formatDecimal(target)))
            target = *parsed;
    }

    void optionalReal(std::string_view variable, double low, double high, std::optional<double>& target) const {
        // Nothing is assigned on a bad value, so an unset option stays unset.
        if (const auto parsed = realIn(variable, low, high, "ignoring it")) target = *parsed;
    }

    void seed(std::string_view variable, std::uint32_t& target) const {
        const auto value = read(variable);
        if (!value) return;
        std::uint32_t parsed = 0;
        // Parses into a local so that a number followed by other characters, such as "12x", cannot
        // leave a half-accepted seed in target.
        const auto [end, error] = engine::compat::fromChars(value->data(), value->data() + value->size(), parsed);
        if (error == std::errc() && end == value->data() + value->size()) {
            target = parsed;
            return;
        }
        say(variable, "is " + quoted(*value) + "; expected a whole number from 0 to 4294967295, keeping "
                          + std::to_string(target));
    }

private:
    // The variable's number when it is one from low to high; a bad one is reported with what happens instead.
    std::optional<double> realIn(std::string_view variable, double low, double high,
                                 const std::string& otherwise) const {
        const auto value = read(variable);
        if (!value) return std::nullopt;
        const auto parsed = parseReal(*value, low, high);
        if (!parsed)
            say(variable, "is " + quoted(*value) + "; expected a number from " + engine::formatDecimal(low) + " to "
                              + engine::formatDecimal(high) + ", " + otherwise);
        return parsed;
    }
    std::optional<std::string> read(std::string_view variable) const {
        auto value = lookup_ ? lookup_(variable) : std::nullopt;
        // An empty variable counts as unset and is passed over without a report.
        if (value && value->empty()) return std::nullopt;
        return value;
    }
    void say(std::string_view variable, const std::string& message) const {
        if (report_) report_("ads: " + std::string(variable) + " " + message);
    }

    // Both are references to the caller's objects, so this helper must not outlive the call that
    // created it.
    const AdSettings::Lookup& lookup_;
    const AdReport& report_;
};

}  // namespace

// Numbers out of range move to the nearest bound, so a failure rate of 1.5 becomes 1, while NaN
// becomes the default 0. The seed is copied as it is, because every value of it is usable.
SimulationSettings SimulationSettings::sanitized() const {
    const SimulationSettings defaults;
    SimulationSettings s = *this;
    s.loadSeconds = clampOr(loadSeconds, 0, maxSeconds, defaults.loadSeconds);
    s.failureRate = clampOr(failureRate, 0, 1, defaults.failureRate);
    s.videoSeconds = clampOr(videoSeconds, 0, maxSeconds, defaults.videoSeconds);
    // There is no default delay to fall back on, so a value that is not finite switches automatic
    // closing off.
    if (autoCloseSeconds) {
        if (std::isfinite(*autoCloseSeconds))
            s.autoCloseSeconds = std::clamp(*autoCloseSeconds, 0.0, maxSeconds);
        else
            s.autoCloseSeconds.reset();
    }
    return s;
}

AdSettings AdSettings::fromEnvironment(const AdReport& report) {
    return fromEnvironment(
        [](std::string_view name) -> std::optional<std::string> {
            // getenv needs a terminated string, which a string_view does not promise, hence the
            // copy of the name.
            const char* value = std::getenv(std::string(name).c_str());
            return value ? std::optional<std::string>(value) : std::nullopt;
        },
        report);
}

AdSettings AdSettings::fromEnvironment(const Lookup& lookup, const AdReport& report) {
    AdSettings s;
    const Overrides o(lookup, report);
    o.adUnit("LANESTRIKE_AD_INTERSTITIAL_ANDROID", "Android interstitial ad unit", s.interstitialAndroid);
    o.adUnit("LANESTRIKE_AD_INTERSTITIAL_IOS", "iOS interstitial ad unit", s.interstitialIos);
    o.adUnit("LANESTRIKE_AD_BANNER_ANDROID", "Android banner ad unit", s.bannerAndroid);
    o.adUnit("LANESTRIKE_AD_BANNER_IOS", "iOS banner ad unit", s.bannerIos);
    o.adUnit("LANESTRIKE_AD_REWARDED_VIDEO_ANDROID", "Android rewarded video ad unit", s.rewardedVideoAndroid);
    o.adUnit("LANESTRIKE_AD_REWARDED_VIDEO_IOS", "iOS rewarded video ad unit", s.rewardedVideoIos);
    o.gameId("LANESTRIKE_AD_GAME_ID", s.videoGameId);
    SimulationSettings& sim = s.simulation;
    o.real("LANESTRIKE_AD_LOAD_SECONDS", 0, SimulationSettings::maxSeconds, sim.loadSeconds);
    o.real("LANESTRIKE_AD_FAILURE_RATE", 0, 1, sim.failureRate);
    o.real("LANESTRIKE_AD_VIDEO_SECONDS", 0, SimulationSettings::maxSeconds, sim.videoSeconds);
    o.optionalReal("LANESTRIKE_AD_AUTO_CLOSE_SECONDS", 0, SimulationSettings::maxSeconds, sim.autoCloseSeconds);
    o.seed("LANESTRIKE_AD_SEED", sim.seed);
    return s;
}

bool AdSettings::isValidAdUnitId(std::string_view id) {
    // Bytes outside ASCII fail whether char is signed or not: as negative values they are not
    // above the space, and as positive ones they are not below 0x7f.
    return !id.empty() && id.size() <= 128
        && std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// The id is checked and kept as text, so leading zeros count as digits.
bool AdSettings::isValidGameId(std::string_view id) {
    return id.size() == 7 && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string AdSettings::masked(std::string_view id) {
    // With 9 characters, the last 4 are less than half; with 8 they would be exactly half. A
    // 7-digit game id is therefore masked completely.
    if (id.size() < 9) return "****";
    return "****" + std::string(id.substr(id.size() - 4));
}

}  // namespace engine::ads
