#pragma once

#include "app/Script.h"
#include "platform/ui/UiLayout.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

class FrameLoop;

// Plays a script against a running game. Commands run between frames; a click or a key press is followed by
// one frame, so a scene load it asks for has happened before the next command. A press waits for the next
// command's frame, so several buttons can be pressed in one frame, as a recorded run did.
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
    // Queues the press for the next frame's input; its result is known once that frame has run.
    void press(const std::string& name);
    std::string key(const std::string& name);
    std::string wait(double seconds);
    std::string frames(std::uint64_t count);
    // Runs one frame; false once the window is gone (closed_ is set). Otherwise `error` says why a press
    // delivered in that frame did not go through, or stays empty.
    bool frame(std::string& error);

    struct Queued {
        std::string name;
        std::shared_ptr<std::optional<engine::ui::UiLayout::ClickResult>> result;
    };

    FrameLoop& loop_;
    std::vector<Queued> queued_;
    bool closed_ = false;
};

}  // namespace app
