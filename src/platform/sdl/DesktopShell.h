#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/Overlay.h"
#include "platform/sdl/SdlDeleter.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSnapshot.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

union SDL_Event;

namespace engine {
class Runtime;
}
namespace engine::ui {
class Slider;
}

namespace engine::sdl {

class SceneRenderer;

struct ShellConfig {
    int width = 1280, height = 720;   // window size (--size WxH)
    bool headless = false;            // no window: render into an off-screen surface with the software renderer
    ui::Insets safeArea{};            // edges kept free of the layout (--safe-area), reference pixels
    std::filesystem::path pictureCache{};   // a window's rasterised pictures are kept here between runs (empty: not kept)
};

// The desktop around a runtime: a resizable window (or, headless, an off-screen surface), the player's
// mouse, touch and keys turned into presses on the game's buttons, one logic frame per drawn frame, and
// screenshots. The world camera keeps the field's height and shows more or less width as the window's
// aspect changes; the UI canvases stay 1080 reference pixels high.
class DesktopShell {
public:
    static constexpr double frameSeconds60 = 1.0 / 60;

    DesktopShell(Runtime& runtime, ShellConfig config);
    ~DesktopShell();
    DesktopShell(const DesktopShell&) = delete;
    DesktopShell& operator=(const DesktopShell&) = delete;

    // Window (or off-screen surface), renderer and font; false and a message when one cannot be had.
    bool open(std::string& error);

    // Handles what happened since the last step (quit, resize, focus, minimising; presses; keys) and then,
    // unless the game is paused because the window is in the background, runs one frame of `frameSeconds`
    // and draws it (headless runs draw only for screenshots). While paused no frames run and the audio is
    // held. False once the player has closed the window.
    bool step(double frameSeconds);
    // Waits for the next frame (vsync, and at most 60 frames a second) and gives the real time since the
    // previous one, at most Runtime::maxFrameSeconds. Headless it does not wait and gives 1/60.
    double waitForNextFrame();
    // For a host that calls the shell at the display's rate itself (a browser's animation frames): without
    // waiting, the real time since the previous frame when the next one is due, at most 60 a second, or
    // nothing when it is not due yet. A display faster than 60 Hz skips calls, evenly.
    std::optional<double> dueFrame();
    // Stops the game while `held` as the background does (a browser page that asks to turn the phone).
    void setHeld(bool held) { setPaused(focused_, minimised_, background_, held); }

    // Draws the current state (without running a frame) with the software renderer and writes a PNG. The
    // same state gives the same bytes. False and a message when the file cannot be written.
    bool saveScreenshot(const std::string& pngPath, std::string& error);

    // Presses the button the shortcut table gives this key ("Up", "J", "Escape", ...), in the next frame's
    // input phase, as a real key press does. False when the key has no shortcut or none of its buttons is
    // active and interactable.
    bool pressKey(std::string_view keyName);

    // A tap at a point of the canvas (reference pixels, origin bottom left), as a finger's: the overlay sees
    // it first, then the button under it is pressed in the next frame's input.
    void tap(Vec2 canvasPoint);

    // Drawn above the UI; sees presses and keys first (the simulated ads take the input while shown).
    void setOverlay(Overlay overlay) { overlay_ = std::move(overlay); }

    // The interface as the current frame lays it out on this screen, with the banners shown over it.
    ui::UiSnapshot uiSnapshot();

    bool paused() const { return !focused_ || minimised_ || background_ || held_; }
    // The size of what is drawn, in pixels.
    CanvasView view() const;
    // What draws the window's frames (null until it opens).
    const SceneRenderer* sceneRenderer() const { return scene_.get(); }

private:
    // The window's renderer, the one this machine draws best with; says which in the log.
    bool openRenderer(std::string& error);
    void handle(const SDL_Event& event);
    void pointerDown(Vec2 pixel);
    void pointerMoved(Vec2 pixel);
    void pointerUp();
    void keyDown(std::string_view keyName);
    void setPaused(bool focused, bool minimised, bool background, bool held);
    void draw(SceneRenderer& renderer);
    Vec2 windowToPixels(int x, int y) const;

    Runtime& runtime_;
    ShellConfig config_;
    SdlLibraries libraries_;   // first: SDL outlives everything below
    Fonts fonts_;
    WindowPtr window_;
    SurfacePtr surface_;       // headless target
    RendererPtr renderer_;
    std::unique_ptr<SceneRenderer> scene_;
    // Screenshots of a window are drawn apart, with the software renderer, so they match headless ones.
    SurfacePtr shotSurface_;
    RendererPtr shotRenderer_;
    std::unique_ptr<SceneRenderer> shotScene_;
    Overlay overlay_;
    std::shared_ptr<Ref<ui::Slider>> dragging_;   // shared with input handlers queued for the next frame
    std::int64_t dragPointer_ = -1;   // the mouse or the finger that holds a slider, -1 for none
    FramePacer pacer_{std::chrono::microseconds(16667)};   // at most 60 frames a second
    bool capFrames_ = true;
    bool open_ = false;
    bool quit_ = false;
    bool focused_ = true;
    bool minimised_ = false;
    bool background_ = false;
    bool held_ = false;
    bool exposed_ = false;
};

}  // namespace engine::sdl
