/*
 * Hands each line to stderr, the sink and the stored lines, each under its own condition. The free
 * functions choose the current runtime's log, or write straight to stderr when there is no
 * runtime.
 */
#include "platform/engine/Log.h"

#include "platform/engine/Printable.h"
#include "platform/engine/Runtime.h"

#include <cstdio>

namespace engine {

void Log::write(LogLevel level, std::string text) {
    Line line{level, std::move(text)};
    if (echo_ && level >= echoLevel_) std::fprintf(stderr, "[%s] %s\n", levelName(level), printable(line.text).c_str());
    if (sink_) sink_(line);
    // Comes last because it moves the line away, which the echo and the sink still read.
    if (capture_) lines_.push_back(std::move(line));
}

bool Log::contains(std::string_view text) const { return count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice adds one. Lines written while
// capture was off are not found.
int Log::count(std::string_view text) const {
    int n = 0;
    for (const Line& line : lines_)
        if (line.text.find(text) != std::string::npos) ++n;
    return n;
}

const char* Log::levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

namespace {
void writeCurrent(LogLevel level, std::string text) {
    // Without a runtime there are no echo settings to consult, so every level is written.
    if (Runtime* runtime = Runtime::currentOrNull())
        runtime->log().write(level, std::move(text));
    else
        std::fprintf(stderr, "[%s] %s\n", Log::levelName(level), printable(text).c_str());
}
}  // namespace

void logDebug(std::string text) { writeCurrent(LogLevel::Debug, std::move(text)); }
void logInfo(std::string text) { writeCurrent(LogLevel::Info, std::move(text)); }
void logWarning(std::string text) { writeCurrent(LogLevel::Warning, std::move(text)); }
void logError(std::string text) { writeCurrent(LogLevel::Error, std::move(text)); }

}  // namespace engine
