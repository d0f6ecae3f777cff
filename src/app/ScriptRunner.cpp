/*
 * Plays a script's commands in order against the frame loop until one fails, the script quits or
 * ends, or the window closes. Presses are queued on the runtime by press() and judged by frame(),
 * through which click, key, wait and frames all run their frames. A closed window is no error: the
 * command returns an empty message and run() learns of it from closed_.
 */
#include "app/ScriptRunner.h"

#include "app/FrameLoop.h"
#include "app/TextValues.h"
#include "platform/engine/Format.h"
#include "platform/engine/Runtime.h"

#include <memory>
#include <optional>

namespace app {

namespace {
// Game time sums float frame steps, so 60 frames of 1/60 s may fall a hair short of 1 s.
constexpr double timeSlack = 1e-6;
}  // namespace

ScriptRunner::Outcome ScriptRunner::run(const Script& script) {
    for (const ScriptCommand& command : script.commands()) {
        if (command.kind == ScriptCommand::Kind::Quit) return {Outcome::End::Quit, {}};
        const std::string error = perform(command);
        if (!error.empty()) return {Outcome::End::Failed, script.where(command) + ": " + error};
        if (closed_) return {Outcome::End::Closed, {}};
    }
    return {Outcome::End::Finished, {}};
}

std::string ScriptRunner::perform(const ScriptCommand& command) {
    switch (command.kind) {
        case ScriptCommand::Kind::Click: return click(command.argument);
        // Cannot fail yet: the outcome is known only after the next frame, so a bad name is
        // reported by the command that runs it.
        case ScriptCommand::Kind::Press: press(command.argument); return {};
        case ScriptCommand::Kind::Key: return key(command.argument);
        case ScriptCommand::Kind::Wait: return wait(command.seconds);
        case ScriptCommand::Kind::Frames: return frames(command.count);
        case ScriptCommand::Kind::Scene: {
            const std::string& loaded = loop_.runtime().sceneName();
            if (loaded == command.argument) return {};
            return "the loaded scene is " + inQuotes(loaded) + ", not " + inQuotes(command.argument);
        }
        case ScriptCommand::Kind::Screenshot: {
            std::string error;
            if (loop_.saveScreenshot(command.argument, error)) return {};
            return error;
        }
        case ScriptCommand::Kind::Ui: {
            std::string error;
            if (loop_.saveUi(command.argument, error)) return {};
            return error;
        }
        case ScriptCommand::Kind::Quit: break;
    }
    return {};
}

namespace {

std::string clickFailure(const std::string& name, const std::optional<engine::ui::UiLayout::ClickResult>& result) {
    using Result = engine::ui::UiLayout::ClickResult;
    // Still empty after the frame: the posted press was not run in it.
    if (!result) return "the click was not delivered";
    switch (*result) {
        case Result::Pressed: return {};
        case Result::NotFound: return "no active object named " + inQuotes(name) + " has a button";
        case Result::NotInteractable: return "the button " + inQuotes(name) + " is not interactable";
    }
    return {};
}

}  // namespace

void ScriptRunner::press(const std::string& name) {
    engine::Runtime& runtime = loop_.runtime();
    // Pressed in the input phase of the next frame, where a tap lands. Shared, because a closed window may
    // leave the press unrun in the queue after the run ends.
    auto result = std::make_shared<std::optional<engine::ui::UiLayout::ClickResult>>();
    // The name and the shared result are captured by value, since the press runs after this method
    // has returned.
    runtime.post([&runtime, result, name] { *result = engine::ui::UiLayout::clickByName(runtime, name); });
    queued_.push_back({name, std::move(result)});
}

bool ScriptRunner::frame(std::string& error) {
    if (!loop_.frame()) {
        closed_ = true;
        // The game frame did not complete, so the results of these presses are not waited for.
        queued_.clear();
        return false;
    }
    // Only the first failure is kept; the results of later presses are dropped with the queue.
    for (const Queued& q : queued_)
        if (error.empty()) error = clickFailure(q.name, *q.result);
    queued_.clear();
    return true;
}

std::string ScriptRunner::click(const std::string& name) {
    // Earlier press commands land in this same frame. After "press A", "click B" runs both, and if
    // A is missing the message names A although it is given at the line of B.
    press(name);
    std::string error;
    frame(error);
    return error;
}

std::string ScriptRunner::key(const std::string& name) {
    std::string error;
    // A refused key runs no frame, so presses queued before it stay queued.
    if (!loop_.pressKey(name, error)) return error;
    frame(error);
    return error;
}

std::string ScriptRunner::wait(double seconds) {
    const engine::Clock& clock = loop_.runtime().clock();
    const double start = clock.time;
    // If sixty steps add up to 0.9999998, "wait 1" ends there instead of running a 61st frame.
    // "wait 0" puts the goal just before the start and runs none.
    const double until = start + seconds - timeSlack;
    int stalled = 0;
    while (clock.time < until) {
        const double before = clock.time;
        std::string error;
        if (!frame(error)) return {};
        if (!error.empty()) return error;
        // Counts frames in a row without progress, and any progress resets it. Without this limit
        // a game whose time scale is 0 would keep the loop going for ever.
        stalled = clock.time > before ? 0 : stalled + 1;
        if (stalled >= stalledFrameLimit)
            return "game time stood still for " + std::to_string(stalledFrameLimit) + " frames (time scale " +
                   engine::formatDecimal(clock.timeScale) + ") after " + engine::formatDecimal(clock.time - start) +
                   " of " + engine::formatDecimal(seconds) + " seconds";
    }
    return {};
}

std::string ScriptRunner::frames(std::uint64_t count) {
    // "frames 0" runs nothing and leaves queued presses waiting for a later frame. A press that
    // fails in the first frame ends the command there, with the other frames not run.
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string error;
        if (!frame(error)) return {};
        if (!error.empty()) return error;
    }
    return {};
}

}  // namespace app
