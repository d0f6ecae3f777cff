#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One line of a script that does something.
struct ScriptCommand {
    enum class Kind { Click, Press, Key, Wait, Frames, Scene, Screenshot, Ui, Quit };

    Kind kind = Kind::Quit;
    std::string argument;     // the name, the scene or the file
    double seconds = 0;       // wait
    std::uint64_t count = 0;  // frames
    int line = 0;             // 1-based, in the script's file
    std::string text;         // the line as written, for messages
};

// A script that drives the game as a player would, read and checked in full before any of it runs.
// One command per line; blank lines and lines starting with '#' are skipped:
//   seed N          the run's random seed (0 to 4294967295); only before every other command
//   click NAME      press the button on the active object named NAME
//   press NAME      press it in the same frame as the next command's (several presses in one frame)
//   key NAME        press a keyboard shortcut
//   wait SECONDS    run frames until that much game time has passed
//   frames N        run N frames
//   scene NAME      check that the scene NAME is the one loaded
//   screenshot FILE.png
//   ui FILE.json    write the interface of the current frame (elements, rectangles, texts, banner)
//   quit            end the run here
class Script {
public:
    struct Result;

    // `source` names the script in messages (its file name).
    static Result parse(std::string_view text, std::string source);
    static Result load(const std::filesystem::path& file);

    const std::string& source() const { return source_; }
    const std::vector<ScriptCommand>& commands() const { return commands_; }
    // The seed the script was recorded with, when it says.
    std::optional<std::uint32_t> seed() const { return seed_; }
    // "<source>:<line>: <text>", the way every message about a command begins.
    std::string where(const ScriptCommand& command) const;

private:
    std::string source_;
    std::vector<ScriptCommand> commands_;
    std::optional<std::uint32_t> seed_;
};

struct Script::Result {
    Script script;
    std::string error;   // empty when the script is good; otherwise the file, the line and what is wrong
    bool ok() const { return error.empty(); }
};

}  // namespace app
