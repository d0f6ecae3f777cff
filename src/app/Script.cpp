/*
 * Turns script text into a checked list of commands, or into a message about the first line that
 * is wrong. load() reads a file of limited size and passes its text to parse(), which cuts it into
 * lines, handles seed itself and gives the others to parseLine(), which looks the first word up in
 * a table. After an error the result still holds the commands read before it, so ok() has to be
 * asked before the script is used.
 */
#include "app/Script.h"

#include "app/TextValues.h"

#include <fstream>
#include <system_error>

namespace app {

namespace {

// A script is a page of commands; anything this big is not one (or is a device that never ends).
constexpr std::uintmax_t maxScriptBytes = 1 << 20;

// Strips spaces and tabs only, and returns a view into the same text, which must outlive it. In "
// a b " the first kept index is 2 and the last 4, so three characters remain: "a b".
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// One row of the command table, which ties a word to its kind and to the wording of its messages.
struct Word {
    std::string_view name;
    ScriptCommand::Kind kind;
    const char* argument;   // what the argument is, for messages; null when the command takes none
};

// seed is missing here because parse() takes it before the table is searched. The upper limits are
// plain text and must be kept equal to longestRunSeconds and longestRunFrames, which parseLine()
// really tests.
constexpr Word words[] = {
    {"click", ScriptCommand::Kind::Click, "a button's object name"},
    {"press", ScriptCommand::Kind::Press, "a button's object name"},
    {"key", ScriptCommand::Kind::Key, "a key name"},
    {"wait", ScriptCommand::Kind::Wait, "a number of seconds from 0 to 10000000"},
    {"frames", ScriptCommand::Kind::Frames, "a whole number of frames from 0 to 600000000"},
    {"scene", ScriptCommand::Kind::Scene, "a scene name"},
    {"screenshot", ScriptCommand::Kind::Screenshot, "a file name ending in .png"},
    {"ui", ScriptCommand::Kind::Ui, "a file name ending in .json"},
    {"quit", ScriptCommand::Kind::Quit, nullptr},
};

// The command on one line, or the reason it is not one.
std::string parseLine(std::string_view line, ScriptCommand& command) {
    // Only the first blank separates, so "click Play Again" gives the argument "Play Again" with
    // its inner space. Without a blank the position is npos, and substr takes the whole line as
    // the name.
    const auto space = line.find_first_of(" \t");
    const std::string_view name = line.substr(0, space);
    const std::string_view argument = space == std::string_view::npos ? std::string_view{} : trimmed(line.substr(space));
    const Word* word = nullptr;
    for (const Word& w : words)
        if (w.name == name) word = &w;
    if (!word)
        return "unknown command " + inQuotes(name) +
               " (commands: seed, click, press, key, wait, frames, scene, screenshot, ui, quit)";

    command.kind = word->kind;
    if (!word->argument) {
        if (!argument.empty()) return std::string(name) + " takes no argument (got " + inQuotes(argument) + ")";
        return {};
    }
    if (argument.empty()) return std::string(name) + " needs " + word->argument;
    // Made ahead of the switch so that the cases share one message.
    const std::string bad = std::string(name) + " " + inQuotes(argument) + ": expected " + word->argument;
    switch (word->kind) {
        case ScriptCommand::Kind::Wait: {
            const auto seconds = realNumber(argument);
            // The empty result is tested before it is read; both limits are themselves allowed.
            if (!seconds || *seconds < 0 || *seconds > longestRunSeconds) return bad;
            command.seconds = *seconds;
            break;
        }
        case ScriptCommand::Kind::Frames: {
            const auto count = wholeNumber<std::uint64_t>(argument);
            if (!count || *count > longestRunFrames) return bad;
            command.count = *count;
            break;
        }
        case ScriptCommand::Kind::Screenshot:
            if (!isPngFileName(argument)) return bad;
            command.argument = argument;
            break;
        case ScriptCommand::Kind::Ui:
            // The ending alone is five characters, so ".json" is refused and "a.json" is among the
            // shortest names that pass.
            if (argument.size() <= 5 || !argument.ends_with(".json")) return bad;
            command.argument = argument;
            break;
        // Button, key and scene names are kept as written: whether they exist is known only when
        // the command runs.
        default:
            command.argument = argument;
            break;
    }
    return {};
}

// Why a seed line is not one, or empty. `late`: a seed or another command came before it.
std::string parseSeed(std::string_view line, bool late) {
    // Skips the four letters of "seed", which the caller has already matched.
    const std::string_view argument = trimmed(line.substr(4));
    if (argument.empty()) return "seed needs a whole number from 0 to 4294967295";
    // The value is judged before the position, so a late seed that is also malformed is reported
    // for its value.
    if (!wholeNumber<std::uint32_t>(argument))
        return "seed " + inQuotes(argument) + ": expected a whole number from 0 to 4294967295";
    if (late) return "seed must come once, before every other command: the run starts with it";
    return {};
}

}  // namespace

Script::Result Script::parse(std::string_view text, std::string source) {
    Result result;
    result.script.source_ = std::move(source);
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        // The rest after the newline is the next round's text. A last line without a newline
        // leaves it empty, which ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank lines and remarks are skipped, so messages give the line number an
        // editor shows.
        ++lineNumber;
        // Files with Windows line ends leave a carriage return, which trimmed() would not remove.
        if (raw.ends_with('\r')) raw.remove_suffix(1);
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.starts_with('#')) continue;

        ScriptCommand command;
        command.line = lineNumber;
        command.text = line;
        // The word must stand alone: "seeds 5" falls through to parseLine() and is reported as an
        // unknown command.
        if (line == "seed" || line.starts_with("seed ") || line.starts_with("seed\t")) {
            // An earlier seed or any stored command makes this one late; blank lines and remarks
            // before it do not.
            std::string error = parseSeed(line, result.script.seed_.has_value() || !result.script.commands_.empty());
            if (error.empty()) {
                result.script.seed_ = wholeNumber<std::uint32_t>(trimmed(line.substr(4)));
                continue;
            }
            result.error = result.script.where(command) + ": " + error;
            return result;
        }
        if (std::string error = parseLine(line, command); !error.empty()) {
            result.error = result.script.where(command) + ": " + error;
            return result;
        }
        result.script.commands_.push_back(std::move(command));
    }
    return result;
}

Script::Result Script::load(const std::filesystem::path& file) {
    Result result;
    const std::string name = file.string();
    std::error_code error;
    // Asked first because on some systems a folder opens like a file and fails only on reading.
    // With an error code given, a missing path answers false here instead of throwing.
    if (std::filesystem::is_directory(file, error)) {
        result.error = "cannot read script " + inQuotes(name) + ": it is a folder";
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // Looked up only to choose the wording; the open has already failed.
        const auto reason = std::filesystem::exists(file, error) ? "it cannot be opened" : "no such file";
        result.error = "cannot read script " + inQuotes(name) + ": " + reason;
        return result;
    }
    // One byte over the limit, so a file that is too big shows itself without being read to its
    // end: 1048576 bytes pass, and a count of 1048577 is refused below.
    std::string text(maxScriptBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer ends in the eof and fail states, which is the normal case;
    // only bad() means a real read error.
    if (in.bad()) {
        result.error = "cannot read script " + inQuotes(name) + ": read error";
        return result;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > maxScriptBytes) {
        result.error = "cannot read script " + inQuotes(name) + ": larger than " + std::to_string(maxScriptBytes) +
                       " bytes, which no script is";
        return result;
    }
    return parse(text, name);
}

std::string Script::where(const ScriptCommand& command) const {
    return source_ + ":" + std::to_string(command.line) + ": " + inQuotes(command.text);
}

}  // namespace app
