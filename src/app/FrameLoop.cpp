/*
 * Drives the game frame by frame and writes what is on screen to files. frame() waits for the
 * shell's next frame time, while animationFrame() only asks whether one is due; both hand the
 * seconds to step(), which ticks the ads, then the shell, then the watcher. The runtime's frame
 * counter is the shared sign that a game frame really ran.
 */
#include "app/FrameLoop.h"

#include "app/TextValues.h"
#include "platform/ads/AdNetworks.h"
#include "platform/engine/Runtime.h"
#include "platform/sdl/KeyMap.h"

#include <fstream>
#include <optional>
#include <system_error>

namespace app {

FrameLoop::FrameLoop(engine::Runtime& runtime, engine::sdl::ShellConfig config)
    : runtime_(runtime), shell_(runtime, config) {}

bool FrameLoop::open(std::string& error) { return shell_.open(error); }

bool FrameLoop::frame() {
    const std::uint64_t before = runtime_.clock().frameCount;
    // A step can succeed without running a game frame, so steps repeat until the counter moves:
    // from 41 the loop ends once it reads 42.
    while (runtime_.clock().frameCount == before)
        if (!step(shell_.waitForNextFrame())) return false;
    return true;
}

bool FrameLoop::animationFrame() {
    const engine::sdl::CanvasView view = shell_.view();
    // Strictly taller than wide, so a square canvas is not held.
    shell_.setHeld(view.pixelHeight > view.pixelWidth);
    const std::optional<double> seconds = shell_.dueFrame();
    // With no frame due this is still true: nothing ran, but the page is not closing.
    return !seconds || step(*seconds);
}

bool FrameLoop::step(double seconds) {
    const std::uint64_t before = runtime_.clock().frameCount;
    // The ad networks keep real time with the game: not while it sits in the background.
    if (!shell_.paused())
        if (engine::ads::AdNetworks* ads = runtime_.ads()) ads->tick(seconds);
    if (!shell_.step(seconds)) return false;
    // A step that left the frame counter alone is not reported, so the watcher hears of game
    // frames only.
    if (watcher_ && runtime_.clock().frameCount != before) watcher_(seconds);
    return true;
}

bool FrameLoop::pressKey(std::string_view keyName, std::string& error) {
    if (shell_.pressKey(keyName)) return true;
    // The shell has already refused the key; the table is read just to tell an unknown key from
    // one whose buttons cannot be pressed now.
    const auto buttons = engine::sdl::KeyMap::buttonsFor(keyName);
    if (buttons.empty()) {
        error = "the key " + inQuotes(keyName) + " has no shortcut";
        return false;
    }
    error = "the key " + inQuotes(keyName) + " presses nothing now: no active, interactable button named";
    for (std::size_t i = 0; i < buttons.size(); ++i) error += (i == 0 ? " " : ", ") + inQuotes(buttons[i]);
    return false;
}

namespace {

bool makeFolderOf(const std::filesystem::path& file, std::string& error) {
    // A bare file name has no folder to make, and create_directories would report an error for an
    // empty path.
    if (!file.has_parent_path()) return true;
    std::error_code made;
    std::filesystem::create_directories(file.parent_path(), made);
    if (made) error = "cannot make the folder of " + inQuotes(file.string()) + ": " + made.message();
    return !made;
}

}  // namespace

bool FrameLoop::saveScreenshot(const std::filesystem::path& file, std::string& error) {
    return makeFolderOf(file, error) && shell_.saveScreenshot(file.string(), error);
}

bool FrameLoop::saveUi(const std::filesystem::path& file, std::string& error) {
    if (!makeFolderOf(file, error)) return false;
    // Written beside the target and renamed over it, so a reader never finds half a document.
    const std::filesystem::path partial = file.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << shell_.uiSnapshot().toJson().dump(1) << '\n';
        // Flushing brings out errors still hidden in the buffer, and also fails when the file
        // never opened. The enclosing block then closes the stream before the rename.
        if (!out.flush()) {
            error = "cannot write " + inQuotes(file.string());
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    std::error_code renamed;
    std::filesystem::rename(partial, file, renamed);
    if (renamed) {
        error = "cannot write " + inQuotes(file.string()) + ": " + renamed.message();
        // A separate code, so that a failed clean-up neither throws nor changes the result taken
        // from the rename.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
    }
    return !renamed;
}

}  // namespace app
