#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

// What one start of the program was asked to do.
struct AppOptions {
    std::optional<std::filesystem::path> dataDir;     // where the preference store lives
    bool headless = false;
    std::optional<std::uint64_t> frames;              // --frames N, or --seconds S as S * 60 frames
    std::optional<std::uint32_t> seed;                // none: a fresh seed, written to the log
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> screenshot;  // written after the run
    bool autoplay = false;                            // the built-in player fights the first stage, again and again
    bool campaign = false;                            // --autoplay campaign: it plays the whole game from the menu
    std::optional<int> battles;                       // the campaign stops after this many battles
    std::optional<std::filesystem::path> record;      // the run's presses are written here as a script
    int width = 1280;
    int height = 720;
    // Reference pixels kept clear at the screen's left, top, right and bottom edges (--safe-area L,T,R,B).
    std::array<float, 4> safeArea{0, 0, 0, 0};
    bool dumpPrefs = false;
    bool verbose = false;                             // stderr shows every log line, not only problems
    bool help = false;

    // Whether the game runs at all: --dump-prefs alone only reads the store.
    bool runsGame() const { return frames || script || campaign || !dumpPrefs; }
};

// The program's options, checked as they come in. `--name value` and `--name=value` both work.
class CommandLine {
public:
    static constexpr int framesPerSecond = 60;

    struct Result {
        AppOptions options;
        std::string error;   // empty when the options are good; otherwise names the option and the value
        bool ok() const { return error.empty(); }
    };

    // The arguments after the program's name.
    static Result parse(std::span<const std::string_view> args);
    static Result parse(int argc, char** argv);

    static std::string usage();
};

}  // namespace app
