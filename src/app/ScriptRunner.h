#pragma once

#include "app/Script.h"

#include <string>

namespace app {

class FrameLoop;

// Plays a script against a running game. Commands run between frames; a click or a key press is followed by
// one frame, so a scene load it asks for has happened before the next command.
class ScriptRunner {
public:
    // A wait gives up after this many frames in a row in which game time did not move (time scale 0), instead
    // of hanging the run.
    static constexpr int stalledFrameLimit = 600;

    struct Outcome {
        enum class End { Finished, Quit, Closed, Failed };
        End end = End::Finished;
        std::string message;   // for a failure: the file, the line, the command and what went wrong
    };

    explicit ScriptRunner(FrameLoop& loop) : loop_(loop) {}

    Outcome run(const Script& script);

private:
    // Empty when the command did what it says; otherwise why not. Sets closed_ when the window went away.
    std::string perform(const ScriptCommand& command);
    std::string click(const std::string& name);
    std::string key(const std::string& name);
    std::string wait(double seconds);
    std::string frames(std::uint64_t count);

    FrameLoop& loop_;
    bool closed_ = false;
};

}  // namespace app
