/*
 * Feeds argument lists to the command-line parser and checks the options or the error text that
 * comes back; no game is started. Two tables carry the cases: accepted lines come with a function
 * that inspects the resulting options, refused ones with the fragments their message must contain.
 * A new rule for an option is best covered by a row in each table, one on either side of its
 * limit.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

using app::AppOptions;
using app::CommandLine;

namespace {
// The list leaves out the program's name. The views point into string literals, so they stay valid
// after the vector is gone.
CommandLine::Result parse(std::vector<std::string_view> args) { return CommandLine::parse(args); }
}  // namespace

TEST(CommandLine, GoodOptionsSetWhatTheyName) {
    struct Case {
        std::vector<std::string_view> args;
        // Looks only at the options its row is about; the defaults are checked once, in the row
        // with no arguments.
        std::function<void(const AppOptions&)> check;
    };
    // Seconds turn into frames at 60 a second, rounded up: 1.5 gives 90, and 0.01 gives 0.6, which
    // becomes 1 so that a short run is not an empty one. Several rows sit exactly on a limit:
    // 4294967295 is the largest 32-bit seed, and 600000000 the largest frame count.
    const std::vector<Case> cases{
        {{}, [](const AppOptions& o) {
             EXPECT_FALSE(o.headless);
             EXPECT_EQ(o.width, 1280);
             EXPECT_EQ(o.height, 720);
             // Unset is a state of its own, so a run without a seed can be told from one given
             // seed 0.
             EXPECT_FALSE(o.seed);
             EXPECT_TRUE(o.runsGame());
         }},
        {{"--headless", "--frames", "60"}, [](const AppOptions& o) {
             EXPECT_TRUE(o.headless);
             EXPECT_EQ(o.frames, 60u);
         }},
        {{"--headless", "--frames=0"}, [](const AppOptions& o) { EXPECT_EQ(o.frames, 0u); }},
        {{"--headless", "--seconds", "1.5"}, [](const AppOptions& o) { EXPECT_EQ(o.frames, 90u); }},
        {{"--headless", "--seconds", "0.01"}, [](const AppOptions& o) { EXPECT_EQ(o.frames, 1u) << "rounded up"; }},
        {{"--headless", "--seconds", "2"}, [](const AppOptions& o) { EXPECT_EQ(o.frames, 120u); }},
        {{"--seed", "4294967295"}, [](const AppOptions& o) { EXPECT_EQ(o.seed, 4294967295u); }},
        {{"--size", "16384x1024"}, [](const AppOptions& o) { EXPECT_EQ(o.width, 16384); }},
        {{"--headless", "--frames", "600000000"}, [](const AppOptions& o) { EXPECT_EQ(o.frames, 600000000u); }},
        {{"--size", "1920x1080"}, [](const AppOptions& o) {
             EXPECT_EQ(o.width, 1920);
             EXPECT_EQ(o.height, 1080);
         }},
        {{"--data-dir", "/tmp/somewhere", "--dump-prefs"}, [](const AppOptions& o) {
             EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/somewhere"));
             EXPECT_TRUE(o.dumpPrefs);
             EXPECT_FALSE(o.runsGame()) << "--dump-prefs alone only reads the store";
         }},
        {{"--headless", "--frames", "5", "--dump-prefs"}, [](const AppOptions& o) {
             EXPECT_TRUE(o.runsGame()) << "a bounded run comes first, then the dump";
         }},
        {{"--headless", "--script", "a.txt", "--screenshot", "out/Shot.PNG", "--autoplay"}, [](const AppOptions& o) {
             EXPECT_EQ(o.script, std::filesystem::path("a.txt"));
             EXPECT_EQ(o.screenshot, std::filesystem::path("out/Shot.PNG"));
             EXPECT_TRUE(o.autoplay);
         }},
        {{"--frames", "10", "--screenshot", "a.png"}, [](const AppOptions& o) { EXPECT_FALSE(o.headless); }},
        {{"-h"}, [](const AppOptions& o) { EXPECT_TRUE(o.help); }},
        {{"--autoplay", "--headless", "--frames", "1"}, [](const AppOptions& o) {
             // The value of --autoplay is optional. Followed by another option it means the
             // single-battle player; only the word "campaign" selects the other mode, and the two
             // flags are not set together.
             EXPECT_TRUE(o.autoplay);
             EXPECT_FALSE(o.campaign);
         }},
        {{"--headless", "--autoplay", "campaign"}, [](const AppOptions& o) {
             EXPECT_TRUE(o.campaign) << "the campaign ends the run by itself";
             EXPECT_FALSE(o.autoplay);
             // No count given stays unset and is not turned into 0, which the parser refuses as a
             // value.
             EXPECT_FALSE(o.battles);
         }},
        {{"--autoplay=campaign", "--battles", "3", "--record", "run.txt"}, [](const AppOptions& o) {
             EXPECT_TRUE(o.campaign);
             EXPECT_EQ(o.battles, 3);
             EXPECT_EQ(o.record, std::filesystem::path("run.txt"));
         }},
        {{}, [](const AppOptions& o) { EXPECT_EQ(o.safeArea, (std::array<float, 4>{0, 0, 0, 0})); }},
        {{"--safe-area", "132,0,40.5,63"}, [](const AppOptions& o) {
             // The order is left, top, right, bottom, and fractions are allowed.
             EXPECT_EQ(o.safeArea, (std::array<float, 4>{132, 0, 40.5f, 63}));
         }},
        {{"--verbose"}, [](const AppOptions& o) { EXPECT_TRUE(o.verbose); }},
    };
    for (const Case& c : cases) {
        std::string trace;
        // Joins the arguments so that a failure names its row; the table has no other labels.
        for (auto a : c.args) trace += std::string(a) + " ";
        SCOPED_TRACE(trace);
        const CommandLine::Result r = parse(c.args);
        // The options mean something only after a successful parse. A failure here leaves the
        // whole test, so the rows after it are not tried.
        ASSERT_TRUE(r.ok()) << r.error;
        c.check(r.options);
    }
}

// Each bad start is refused with a message that names the option and the value at fault.
TEST(CommandLine, BadOptionsNameTheOptionAndTheValue) {
    struct Case {
        std::vector<std::string_view> args;
        // Fragments and not whole messages, so the wording can change as long as the option, the
        // value and the hint stay.
        std::vector<std::string_view> mentions;
    };
    // Many rows are near misses. 8192x2049 is 16785408 pixels and is refused, while 16384x1024, at
    // 16777216, is accepted above: each side is allowed, the product is not. 600000001 is one
    // frame too many, and 18446744073709551615, the largest 64-bit number, must meet the same
    // limit without wrapping round. Others are options that are valid alone but not together, such
    // as --frames with --seconds, or that need a partner, such as --battles without the campaign.
    const std::vector<Case> cases{
        {{"--bogus"}, {"unknown option", "\"--bogus\""}},
        {{"--bogus", "--bogus"}, {"unknown option"}},
        {{"frames"}, {"unexpected argument", "\"frames\""}},
        {{"--frames", "abc"}, {"--frames", "\"abc\"", "whole number"}},
        {{"--frames", "-5"}, {"--frames", "\"-5\""}},
        {{"--frames", "12x"}, {"--frames", "\"12x\""}},
        {{"--frames", " 5"}, {"--frames", "\" 5\""}},
        {{"--frames"}, {"--frames", "needs a value"}},
        {{"--seconds", "-1"}, {"--seconds", "\"-1\""}},
        {{"--seconds", "nan"}, {"--seconds", "\"nan\""}},
        {{"--seconds", "1e300"}, {"--seconds", "\"1e300\"", "at most"}},
        {{"--seed", "4294967296"}, {"--seed", "\"4294967296\""}},
        {{"--seed", "-1"}, {"--seed", "\"-1\""}},
        {{"--size", "0x0"}, {"--size", "\"0x0\"", "WIDTHxHEIGHT"}},
        {{"--size", "1280"}, {"--size", "\"1280\""}},
        {{"--size", "1280x"}, {"--size", "\"1280x\""}},
        {{"--size", "99999x720"}, {"--size", "\"99999x720\""}},
        {{"--size", "16384x16384"}, {"--size", "\"16384x16384\"", "pixels in all"}},
        {{"--size", "8192x2049"}, {"--size", "pixels in all"}},
        {{"--frames", "600000001"}, {"--frames", "\"600000001\"", "600000000"}},
        {{"--frames", "18446744073709551615"}, {"--frames", "600000000"}},
        {{"--data-dir", ""}, {"--data-dir", "\"\""}},
        {{"--safe-area", "10,10,10"}, {"--safe-area", "\"10,10,10\"", "L,T,R,B"}},
        {{"--safe-area", "10,10,10,10,10"}, {"--safe-area", "\"10,10,10,10,10\""}},
        {{"--safe-area", "10,-1,0,0"}, {"--safe-area", "\"10,-1,0,0\""}},
        {{"--safe-area", "0,0,400,0"}, {"--safe-area", "\"0,0,400,0\"", "360"}},
        {{"--safe-area", "0,,0,0"}, {"--safe-area", "\"0,,0,0\""}},
        {{"--frames", "5", "--screenshot", "shot.jpg"}, {"--screenshot", "\"shot.jpg\"", ".png"}},
        {{"--screenshot", "shot.png"}, {"--screenshot", "\"shot.png\"", "--frames"}},
        {{"--headless"}, {"--headless", "--frames"}},
        {{"--frames", "5", "--seconds", "1"}, {"--frames", "--seconds"}},
        {{"--seed", "1", "--seed", "2"}, {"--seed", "twice"}},
        {{"--headless=yes", "--frames", "1"}, {"--headless", "\"yes\"", "no value"}},
        {{"--frames", "1\x1b[2J"}, {"--frames", "\\x1b"}},
        {{"--autoplay", "everything"}, {"--autoplay", "\"everything\"", "campaign"}},
        {{"--autoplay=", "--frames", "1"}, {"--autoplay", "\"\""}},
        {{"--battles", "5"}, {"--battles", "--autoplay campaign"}},
        {{"--autoplay", "campaign", "--battles", "0"}, {"--battles", "\"0\""}},
        {{"--autoplay", "--record", "run.txt"}, {"--record", "campaign"}},
        {{"--record", ""}, {"--record", "\"\""}},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (auto a : c.args) trace += std::string(a) + " ";
        SCOPED_TRACE(trace);
        const CommandLine::Result r = parse(c.args);
        // The error is read only after the refusal is certain; an accepted line would have no
        // message to search.
        ASSERT_FALSE(r.ok());
        for (std::string_view m : c.mentions) EXPECT_NE(r.error.find(m), std::string::npos) << r.error;
        // One row passes an escape sequence that clears a terminal. The message must show it as
        // the printable text \x1b, so that printing an error cannot change the user's screen.
        EXPECT_EQ(r.error.find('\x1b'), std::string::npos) << "control characters are never echoed raw";
    }
}

TEST(CommandLine, UsageListsEveryOption) {
    const std::string usage = CommandLine::usage();
    // This list is kept by hand: an option added to the parser is checked here only once its name
    // is added too.
    for (const char* option : {"--data-dir", "--headless", "--frames", "--seconds", "--seed", "--script",
                               "--screenshot", "--autoplay", "--size", "--safe-area", "--dump-prefs", "--verbose",
                               "--help", "--battles", "--record"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}
