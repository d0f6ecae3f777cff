#include "app/ScriptRunner.h"

#include "app/FrameLoop.h"
#include "app/TextValues.h"
#include "platform/engine/Format.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/UiLayout.h"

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
        case ScriptCommand::Kind::Quit: break;
    }
    return {};
}

std::string ScriptRunner::click(const std::string& name) {
    using Result = engine::ui::UiLayout::ClickResult;
    engine::Runtime& runtime = loop_.runtime();
    // Pressed in the input phase of the next frame, where a tap lands. Shared, because a closed window may
    // leave the press unrun in the queue after this returns.
    auto result = std::make_shared<std::optional<Result>>();
    runtime.post([&runtime, result, name] { *result = engine::ui::UiLayout::clickByName(runtime, name); });
    if (!loop_.frame()) {
        closed_ = true;
        return {};
    }
    if (!*result) return "the click was not delivered";
    switch (**result) {
        case Result::Pressed: return {};
        case Result::NotFound: return "no active object named " + inQuotes(name) + " has a button";
        case Result::NotInteractable: return "the button " + inQuotes(name) + " is not interactable";
    }
    return {};
}

std::string ScriptRunner::key(const std::string& name) {
    std::string error;
    if (!loop_.pressKey(name, error)) return error;
    if (!loop_.frame()) closed_ = true;
    return {};
}

std::string ScriptRunner::wait(double seconds) {
    const engine::Clock& clock = loop_.runtime().clock();
    const double start = clock.time;
    const double until = start + seconds - timeSlack;
    int stalled = 0;
    while (clock.time < until) {
        const double before = clock.time;
        if (!loop_.frame()) {
            closed_ = true;
            return {};
        }
        stalled = clock.time > before ? 0 : stalled + 1;
        if (stalled >= stalledFrameLimit)
            return "game time stood still for " + std::to_string(stalledFrameLimit) + " frames (time scale " +
                   engine::formatDecimal(clock.timeScale) + ") after " + engine::formatDecimal(clock.time - start) +
                   " of " + engine::formatDecimal(seconds) + " seconds";
    }
    return {};
}

std::string ScriptRunner::frames(std::uint64_t count) {
    for (std::uint64_t i = 0; i < count; ++i) {
        if (!loop_.frame()) {
            closed_ = true;
            return {};
        }
    }
    return {};
}

}  // namespace app
