/*
 * Checks how ad settings are built from environment variables: a good value replaces the default,
 * a bad one keeps it and is named in a log line. The reader takes a lookup function and a line
 * sink, so each test supplies its own variables and inspects what was reported without touching
 * the real process environment. Identifiers must stay out of the log except for a masked tail.
 * Simulation numbers set in code skip that parsing and are brought into range by sanitized
 * instead.
 */
#include "platform/ads/AdSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using engine::ads::AdSettings;
using engine::ads::SimulationSettings;

namespace {

// The lookup and the log sink in one object. Fill variables before calling read; lines gathers
// what is reported, and a second read would append to it.
struct Environment {
    // std::less<> lets find take the string_view directly, without building a std::string for the
    // lookup.
    std::map<std::string, std::string, std::less<>> variables;
    std::vector<std::string> lines;

    AdSettings read() {
        return AdSettings::fromEnvironment(
            [this](std::string_view name) -> std::optional<std::string> {
                const auto it = variables.find(name);
                // An absent variable gives nullopt, while one set to "" gives an empty string, so
                // the settings code sees the two apart and has to treat them alike itself.
                return it == variables.end() ? std::nullopt : std::optional<std::string>(it->second);
            },
            [this](std::string_view line) { lines.emplace_back(line); });
    }
};

}  // namespace

TEST(AdSettings, DefaultsAreUsableWithNothingSet) {
    Environment env;
    const AdSettings s = env.read();
    for (const std::string* id : {&s.interstitialAndroid, &s.interstitialIos, &s.bannerAndroid, &s.bannerIos,
                                  &s.rewardedVideoAndroid, &s.rewardedVideoIos})
        EXPECT_TRUE(AdSettings::isValidAdUnitId(*id)) << *id;
    EXPECT_TRUE(AdSettings::isValidGameId(s.videoGameId));
    EXPECT_EQ(s.interstitialAndroid, AdSettings{}.interstitialAndroid);
    EXPECT_EQ(s.simulation.loadSeconds, 1.0);
    EXPECT_EQ(s.simulation.failureRate, 0.0);
    // An empty optional means ads do not close by themselves; a number is the delay in seconds.
    EXPECT_FALSE(s.simulation.autoCloseSeconds);
    EXPECT_TRUE(env.lines.empty());
}

TEST(AdSettings, GoodOverridesApplyAndAreReportedWithoutTheIdentifier) {
    Environment env;
    env.variables = {{"LANESTRIKE_AD_BANNER_ANDROID", "studio-banner-for-release-778899"},
                     {"LANESTRIKE_AD_GAME_ID", "7654321"},
                     {"LANESTRIKE_AD_LOAD_SECONDS", "0.25"},
                     {"LANESTRIKE_AD_FAILURE_RATE", "1"},
                     {"LANESTRIKE_AD_AUTO_CLOSE_SECONDS", "2"},
                     {"LANESTRIKE_AD_SEED", "42"},
                     {"LANESTRIKE_AD_INTERSTITIAL_ANDROID", ""}};  // empty counts as not set
    const AdSettings s = env.read();
    EXPECT_EQ(s.bannerAndroid, "studio-banner-for-release-778899");
    EXPECT_EQ(s.videoGameId, "7654321");
    EXPECT_EQ(s.simulation.loadSeconds, 0.25);
    EXPECT_EQ(s.simulation.failureRate, 1.0);
    EXPECT_EQ(s.simulation.autoCloseSeconds, 2.0);
    EXPECT_EQ(s.simulation.seed, 42u);
    EXPECT_EQ(s.interstitialAndroid, AdSettings{}.interstitialAndroid);
    // Seven variables are set but two lines come out: the banner unit and the game id. The
    // simulation values apply silently, and the empty interstitial is no override.
    ASSERT_EQ(env.lines.size(), 2u);
    EXPECT_EQ(env.lines[0], "ads: LANESTRIKE_AD_BANNER_ANDROID overrides the Android banner ad unit (****8899)");
    EXPECT_EQ(env.lines[1].find("7654321"), std::string::npos) << env.lines[1];
}

TEST(AdSettings, BadOverridesAreNamedAndKeepTheDefault) {
    // says is a fragment the report must contain, often with the default that is kept.
    struct Case { const char* variable; const char* value; const char* says; };
    // The game ids miss by one digit either way or hold a letter. "1s" must fail as a whole rather
    // than be read as 1, and "nan" needs its own refusal because the usual number parsers accept
    // it.
    for (const Case c : {Case{"LANESTRIKE_AD_GAME_ID", "123456", "must be 7 decimal digits"},
                         Case{"LANESTRIKE_AD_GAME_ID", "12345678", "must be 7 decimal digits"},
                         Case{"LANESTRIKE_AD_GAME_ID", "12a4567", "must be 7 decimal digits"},
                         Case{"LANESTRIKE_AD_REWARDED_VIDEO_ANDROID", "has a space", "printable characters"},
                         Case{"LANESTRIKE_AD_BANNER_IOS", "\x01\x02", "printable characters"},
                         Case{"LANESTRIKE_AD_LOAD_SECONDS", "-1", "expected a number from 0 to 600, keeping 1"},
                         Case{"LANESTRIKE_AD_LOAD_SECONDS", "1s", "expected a number from 0 to 600"},
                         Case{"LANESTRIKE_AD_VIDEO_SECONDS", "nan", "expected a number from 0 to 600, keeping 5"},
                         Case{"LANESTRIKE_AD_FAILURE_RATE", "1.5", "expected a number from 0 to 1, keeping 0"},
                         Case{"LANESTRIKE_AD_AUTO_CLOSE_SECONDS", "soon", "ignoring it"},
                         Case{"LANESTRIKE_AD_SEED", "-3", "expected a whole number"}}) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        Environment env;
        env.variables = {{c.variable, c.value}};
        const AdSettings s = env.read();
        const AdSettings defaults;
        // Compares the fields of all the cases each time, so a bad value can neither reach its own
        // field nor spill into another.
        EXPECT_EQ(s.videoGameId, defaults.videoGameId);
        EXPECT_EQ(s.rewardedVideoAndroid, defaults.rewardedVideoAndroid);
        EXPECT_EQ(s.bannerIos, defaults.bannerIos);
        EXPECT_EQ(s.simulation.loadSeconds, defaults.simulation.loadSeconds);
        EXPECT_EQ(s.simulation.videoSeconds, defaults.simulation.videoSeconds);
        EXPECT_EQ(s.simulation.failureRate, defaults.simulation.failureRate);
        EXPECT_EQ(s.simulation.autoCloseSeconds, defaults.simulation.autoCloseSeconds);
        EXPECT_EQ(s.simulation.seed, defaults.simulation.seed);
        // Exactly one line: a bad value is reported once, and the variables left unset add
        // nothing.
        ASSERT_EQ(env.lines.size(), 1u);
        EXPECT_NE(env.lines[0].find(c.variable), std::string::npos) << env.lines[0];
        EXPECT_NE(env.lines[0].find(c.says), std::string::npos) << env.lines[0];
    }
}

TEST(AdSettings, MaskedIdentifiersShowLessThanHalf) {
    EXPECT_EQ(AdSettings::masked("lanestrike-android-banner-0001"), "****0001");
    // Nine characters is the shortest length that shows a tail: 4 of 9 is under half, while 4 of 8
    // would be exactly half, so eight or fewer give only the stars.
    EXPECT_EQ(AdSettings::masked("123456789"), "****6789");
    for (const char* shortId : {"", "1", "12345678", "4172635"}) EXPECT_EQ(AdSettings::masked(shortId), "****");
}

TEST(AdSettings, SimulationValuesFromCodeAreBroughtIntoRange) {
    SimulationSettings wild;
    // NaN has no nearest limit, so it falls back to the default of 1. Finite values are clamped: 7
    // becomes 1 and -2 becomes 0. An infinite auto-close delay is dropped, leaving the optional
    // empty.
    wild.loadSeconds = std::numeric_limits<double>::quiet_NaN();
    wild.failureRate = 7;
    wild.videoSeconds = -2;
    wild.autoCloseSeconds = std::numeric_limits<double>::infinity();
    const SimulationSettings s = wild.sanitized();
    EXPECT_EQ(s.loadSeconds, 1.0);
    EXPECT_EQ(s.failureRate, 1.0);
    EXPECT_EQ(s.videoSeconds, 0.0);
    EXPECT_FALSE(s.autoCloseSeconds);
}
