#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The game's one log. Lines never reach the player: the desktop writes them to stderr, tests capture them
// and read them back.
class Log {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    using Sink = std::function<void(const Line&)>;

    void write(LogLevel level, std::string text);
    void setSink(Sink sink) { sink_ = std::move(sink); }
    void setEcho(bool toStderr) { echo_ = toStderr; }
    // The least level written to stderr; the sink and the capture take every level.
    void setEchoLevel(LogLevel least) { echoLevel_ = least; }
    LogLevel echoLevel() const { return echoLevel_; }
    // Keeps every line for tests; off by default so long runs do not grow without bound.
    void setCapture(bool on) { capture_ = on; }

    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    int count(std::string_view text) const;
    void clear() { lines_.clear(); }

    static const char* levelName(LogLevel level);

private:
    std::vector<Line> lines_;
    Sink sink_;
    bool echo_ = false;
    LogLevel echoLevel_ = LogLevel::Debug;
    bool capture_ = false;
};

// Writes to the current runtime's log (or stderr when there is none).
void logDebug(std::string text);
void logInfo(std::string text);
void logWarning(std::string text);
void logError(std::string text);

}  // namespace engine
