#pragma once

#include "platform/sdl/DesktopShell.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Runtime;
}

namespace app {

// The frames a run is made of, as the program or a script drives them: in the window at real time, or
// headless at a fixed 1/60 s step as fast as the machine goes, so a headless run repeats exactly.
class FrameLoop {
public:
    FrameLoop(engine::Runtime& runtime, engine::sdl::ShellConfig config);

    // The window, or the off-screen picture of a headless run; false and a message when there is none.
    bool open(std::string& error);

    engine::Runtime& runtime() { return runtime_; }
    // Runs one frame of the game, first waiting while the window is in the background; false once the player
    // has closed the window.
    bool frame();
    // One call of a browser's animation frame, which comes at the display's rate: runs a frame of the game when
    // one is due (at most 60 a second) and holds the game while the page is taller than wide (a phone held
    // upright; the page asks to turn it). False once the page is closing.
    bool animationFrame();
    // Presses a keyboard shortcut in the next frame, as the key would; false, with the reason, when the key has
    // no shortcut or none of its buttons can be pressed now.
    bool pressKey(std::string_view keyName, std::string& error);
    // A tap at a point of the canvas, as a finger's (the ads' buttons have no names).
    void tap(engine::Vec2 canvasPoint) { shell_.tap(canvasPoint); }
    engine::Vec2 canvasSize() const { return shell_.view().canvasSize(); }
    // Called after every frame with its real seconds: a player who watches the screen (closing ads).
    void setWatcher(std::function<void(double realSeconds)> watcher) { watcher_ = std::move(watcher); }
    // What is drawn over the game and takes the input first (the simulated ads).
    void setOverlay(engine::sdl::Overlay overlay) { shell_.setOverlay(std::move(overlay)); }
    // A picture of the game as it stands, as a PNG file; its folder is made if needed.
    bool saveScreenshot(const std::filesystem::path& file, std::string& error);
    // The interface of the current frame as JSON (every active element's name, path, rectangle in pixels,
    // presses, text and fit, and the banner), written to the file; its folder is made if needed.
    bool saveUi(const std::filesystem::path& file, std::string& error);
    engine::ui::UiSnapshot uiSnapshot() { return shell_.uiSnapshot(); }

private:
    bool step(double seconds);

    engine::Runtime& runtime_;
    engine::sdl::DesktopShell shell_;
    std::function<void(double)> watcher_;
};

}  // namespace app
