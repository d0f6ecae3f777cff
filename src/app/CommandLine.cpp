/*
 * Turns the arguments into AppOptions, or into one message saying what is wrong with them. The
 * parser walks from left to right, stores each value once it has passed its own checks, and after
 * the last argument looks for options that do not go together. The first error ends the walk and
 * is the one reported. Nothing is printed here: options and message come back together, and after
 * an error the options may be half filled, so the caller has to ask ok() first.
 */
#include "app/CommandLine.h"

#include "app/TextValues.h"
#include "battle/CampaignPlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace app {

namespace {

// Limits for each side given to --size; the area has a limit of its own, so 16384x1024 just passes
// and 16384x1025 does not.
constexpr int minSide = 64;
constexpr int maxSide = 16384;
// A screenshot holds the whole frame in memory several times over: 4096x4096 takes about 200 MB, 16384x16384
// took 3 GB.
constexpr std::int64_t maxPixels = 4096 * 4096;
constexpr int maxBattles = 100000;

// Good for one run(), which moves the options and the error out. next_ is the first argument not
// yet read; the methods that take a following value move it on. The views point into the caller's
// text, which must live as long as the parser.
class Parser {
public:
    explicit Parser(std::span<const std::string_view> args) : args_(args) {}

    CommandLine::Result run() {
        while (next_ < args_.size() && error_.empty()) one(args_[next_++]);
        if (error_.empty()) checkTogether();
        return {std::move(options_), std::move(error_)};
    }

private:
    // An option has to be listed as valued or as a flag and also have its branch, here for a flag
    // and in value() for the others. A valued name without a branch would have its value dropped
    // without a word.
    void one(std::string_view arg) {
        // Renamed before the check for repeats, so -h together with --help counts as given twice.
        if (arg == "-h") arg = "--help";
        if (!arg.starts_with("--")) return fail("unexpected argument " + inQuotes(arg) + " (options start with --)");
        std::optional<std::string_view> inlineValue;
        // Only the first = splits, so --data-dir=/a=b names the folder /a=b. An empty value, as in
        // --data-dir=, is still a value: it goes to the option's own check and does not take the
        // next argument.
        if (const auto eq = arg.find('='); eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const bool valued = arg == "--data-dir" || arg == "--frames" || arg == "--seconds" || arg == "--seed" ||
                            arg == "--script" || arg == "--screenshot" || arg == "--size" || arg == "--battles" ||
                            arg == "--record" || arg == "--safe-area";
        const bool isFlag = arg == "--headless" || arg == "--autoplay" || arg == "--dump-prefs" || arg == "--help" ||
                            arg == "--verbose";
        if (!valued && !isFlag) return fail("unknown option " + inQuotes(arg));
        name_ = arg;
        // A repeat is refused even with the same value, so neither of two values has to win.
        if (has(arg)) return fail(name_ + " is given twice");
        seen_.push_back(arg);

        if (arg == "--headless") return flag(inlineValue, options_.headless);
        if (arg == "--autoplay") return autoplay(inlineValue);
        if (arg == "--dump-prefs") return flag(inlineValue, options_.dumpPrefs);
        if (arg == "--help") return flag(inlineValue, options_.help);
        if (arg == "--verbose") return flag(inlineValue, options_.verbose);
        if (!inlineValue) {
            // The next argument is taken whatever it looks like, so in --seed -1 the -1 goes to
            // the seed's check and is not read as an option.
            if (next_ >= args_.size()) return fail(std::string(arg) + " needs a value");
            inlineValue = args_[next_++];
        }
        value(arg, *inlineValue);
    }

    // `--autoplay` alone fights the first stage; `--autoplay campaign` plays the whole game.
    void autoplay(std::optional<std::string_view> mode) {
        // The mode is optional, so the next argument is taken only when it does not start with --.
        // In --autoplay --seed 5 the seed stays an option of its own; --autoplay fast takes the
        // word and is refused below.
        if (!mode && next_ < args_.size() && !args_[next_].starts_with("--")) mode = args_[next_++];
        if (!mode) {
            options_.autoplay = true;
            return;
        }
        if (*mode != "campaign")
            return fail("--autoplay " + inQuotes(*mode) + ": expected nothing (the first stage) or campaign");
        // autoplay stays false here. checkTogether relies on that when it refuses --record with
        // the first but not with the second.
        options_.campaign = true;
    }

    void flag(const std::optional<std::string_view>& inlineValue, bool& target) {
        // --headless=no would otherwise turn on the very thing it seems to turn off.
        if (inlineValue) return fail(name_ + " takes no value (got " + inQuotes(*inlineValue) + ")");
        target = true;
    }

    void value(std::string_view arg, std::string_view text) {
        if (arg == "--data-dir") {
            if (text.empty()) return bad(text, "expected a folder");
            options_.dataDir = std::filesystem::path(text);
        } else if (arg == "--frames") {
            // 0 is a good count: the game starts, runs no frame of its own and goes on to the
            // screenshot or dump.
            const auto n = wholeNumber<std::uint64_t>(text);
            if (!n || *n > longestRunFrames)
                return bad(text, "expected a whole number of frames from 0 to " + std::to_string(longestRunFrames));
            options_.frames = *n;
        } else if (arg == "--seconds") {
            // Part of a frame counts as a whole one: 0.01 s is 0.6 of a frame and runs 1. 0 s
            // gives the ceiling of -0.000001, which is 0 frames.
            const auto s = realNumber(text);
            if (!s || *s < 0) return bad(text, "expected a number of seconds, 0 or more");
            // Checked before the cast below, because turning a double too large for the integer
            // type into one is undefined.
            if (*s > longestRunSeconds)
                return bad(text, "expected at most " + std::to_string(static_cast<long>(longestRunSeconds)) + " seconds");
            // Unscaled frames at the fixed step; the small slack keeps 1.5 from becoming 91 frames.
            options_.frames = static_cast<std::uint64_t>(std::ceil(*s * CommandLine::framesPerSecond - 1e-6));
        } else if (arg == "--seed") {
            const auto n = wholeNumber<std::uint32_t>(text);
            if (!n) return bad(text, "expected a whole number from 0 to 4294967295");
            options_.seed = *n;
        } else if (arg == "--script") {
            if (text.empty()) return bad(text, "expected a script file");
            options_.script = std::filesystem::path(text);
        } else if (arg == "--screenshot") {
            if (!isPngFileName(text)) return bad(text, "expected a file name ending in .png");
            options_.screenshot = std::filesystem::path(text);
        } else if (arg == "--size") {
            size(text);
        } else if (arg == "--battles") {
            const auto n = wholeNumber<int>(text);
            if (!n || *n < 1 || *n > maxBattles)
                return bad(text, "expected a whole number of battles from 1 to " + std::to_string(maxBattles));
            options_.battles = *n;
        } else if (arg == "--record") {
            if (text.empty()) return bad(text, "expected a file to write the script to");
            options_.record = std::filesystem::path(text);
        } else if (arg == "--safe-area") {
            safeArea(text);
        }
    }

    // Four insets, each at most a third of the 1080-pixel reference height, so the layout keeps room.
    void safeArea(const std::string_view whole) {
        constexpr float most = 360;
        // Shrinks from the front as the numbers are read, while whole stays complete for the
        // message.
        std::string_view text = whole;
        const std::string expected = "expected L,T,R,B: four numbers of reference pixels, each from 0 to 360";
        std::array<float, 4> insets{};
        for (std::size_t i = 0; i < insets.size(); ++i) {
            const auto comma = text.find(',');
            // A comma must follow each of the first three numbers and must not follow the fourth.
            // 10,0,10 fails at the third number, where the comma is missing, and 1,2,3,4,5 at the
            // fourth, where there is one too many.
            if ((comma == std::string_view::npos) != (i + 1 == insets.size())) return bad(whole, expected);
            const auto n = realNumber(text.substr(0, comma));
            if (!n || *n < 0 || *n > most) return bad(whole, expected);
            insets[i] = static_cast<float>(*n);
            text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        }
        // Stored only when all four are good, so a bad list leaves the default insets.
        options_.safeArea = insets;
    }

    void size(std::string_view text) {
        const auto x = text.find('x');
        const std::string expected =
            "expected WIDTHxHEIGHT in pixels, each from " + std::to_string(minSide) + " to " + std::to_string(maxSide);
        if (x == std::string_view::npos) return bad(text, expected);
        const auto w = wholeNumber<int>(text.substr(0, x));
        const auto h = wholeNumber<int>(text.substr(x + 1));
        if (!w || !h || *w < minSide || *h < minSide || *w > maxSide || *h > maxSide) return bad(text, expected);
        // The sides alone would let 16384x16384 through, which is 16 times the allowed area.
        if (static_cast<std::int64_t>(*w) * *h > maxPixels)
            return bad(text, "expected at most " + std::to_string(maxPixels) + " pixels in all (4096x4096 or the same area)");
        options_.width = *w;
        options_.height = *h;
    }

    // Runs after the last argument, so the order does not matter: --battles 5 --autoplay campaign
    // is as good as the other way round.
    void checkTogether() {
        // Both options end up in options_.frames, so only the names seen can tell whether both
        // were given.
        const bool frames = has("--frames"), seconds = has("--seconds");
        if (frames && seconds) return fail("--frames and --seconds cannot both be given");
        if (options_.battles && !options_.campaign) return fail("--battles needs --autoplay campaign");
        if (options_.record && options_.autoplay)
            return fail("--record follows a run from the menu; --autoplay starts in the battle (record --autoplay "
                        "campaign instead)");
        // What gives a run an end of its own. Plain --autoplay is not among them, as it fights on
        // until the window closes.
        const bool bounded = frames || seconds || options_.script || options_.campaign;
        if (options_.screenshot && !bounded)
            return fail("--screenshot " + inQuotes(options_.screenshot->string()) +
                        " needs --frames N, --seconds S or --script FILE: the picture is taken when the run ends");
        // --headless with --dump-prefs alone is let through: no game runs, so nothing has to stop.
        if (options_.headless && !bounded && !options_.dumpPrefs)
            return fail("--headless needs --frames N, --seconds S or --script FILE to know when to stop");
    }

    bool has(std::string_view arg) const { return std::find(seen_.begin(), seen_.end(), arg) != seen_.end(); }
    void bad(std::string_view text, const std::string& expected) { fail(name_ + " " + inQuotes(text) + ": " + expected); }
    void fail(std::string message) {
        // The first message stays, as later trouble may only follow from it.
        if (error_.empty()) error_ = std::move(message);
    }

    std::span<const std::string_view> args_;
    std::size_t next_ = 0;
    std::string name_;
    std::vector<std::string_view> seen_;
    AppOptions options_;
    std::string error_;
};

}  // namespace

CommandLine::Result CommandLine::parse(std::span<const std::string_view> args) { return Parser(args).run(); }

// Starts at 1 to leave out the program's name. The views need to last only for this call, since
// the result holds its own strings and paths.
CommandLine::Result CommandLine::parse(int argc, char** argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse(args);
}

// The default number of battles is read from the campaign's limits and follows them. The other
// ranges are typed into the text, so a change to minSide, maxSide, maxPixels or the safe area's
// limit has to be made here too.
std::string CommandLine::usage() {
    return "Usage: lanestrike [OPTION]...\n"
           "Lanestrike, a lane-action game. With no option it opens the game's window.\n"
           "\n"
           "  --data-dir DIR        keep the saved game in DIR/prefs.sqlite3\n"
           "                        (default: $XDG_DATA_HOME/lanestrike, else ~/.local/share/lanestrike)\n"
           "  --headless            run without a window or sound, a fixed 1/60 s step per frame,\n"
           "                        as fast as the machine goes; needs --frames, --seconds or --script\n"
           "  --frames N            run N frames, then exit (after the script, if there is one)\n"
           "  --seconds S           run S seconds of game time (S * 60 frames), then exit\n"
           "  --seed N              seed the game's random numbers (0 to 4294967295), to repeat a run\n"
           "  --script FILE         drive the game with the commands in FILE (see README)\n"
           "  --screenshot FILE.png write a picture of the last frame when the run ends\n"
           "  --autoplay            let the built-in player press the battle's buttons\n"
           "  --autoplay campaign   let it play the whole game from the menu, shop included, until the\n"
           "                        last boss is beaten; one line of JSON per battle on the output\n"
           "  --battles N           stop the campaign after N battles (default " +
           std::to_string(game::CampaignPlayer::Limits{}.battles) + ")\n"
           "  --record FILE         write every button press, with its frame, and the seed as a script;\n"
           "                        --headless --script FILE plays the run again exactly\n"
           "  --size WxH            window size in pixels (default 1280x720), each side 64 to 16384,\n"
           "                        at most 4096x4096 pixels in all\n"
           "  --safe-area L,T,R,B   keep the layout this many reference pixels (of 1080 high) from the\n"
           "                        screen's left, top, right and bottom edges, as a notch asks (default none)\n"
           "  --dump-prefs          print every saved key and value as one JSON object, then exit;\n"
           "                        after the run when --frames, --seconds or --script is given\n"
           "  --verbose             write every line of the game's log to the standard error, the\n"
           "                        ad events and other diagnostics too (by default only problems)\n"
           "  -h, --help            print this help\n"
           "\n"
           "Exit status: 0 done, 1 the game could not run (no display, unreadable game data, screenshot or\n"
           "dump not written), 2 a bad option, value or script, 3 a script command failed.\n";
}

}  // namespace app
