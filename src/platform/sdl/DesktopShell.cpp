#include "platform/sdl/DesktopShell.h"

#include "platform/audio/AudioDevice.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/sdl/KeyMap.h"
#include "platform/sdl/PictureDiskCache.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/TextFit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <system_error>
#include <thread>

namespace engine::sdl {

namespace {
constexpr int largestSide = 16384;
constexpr std::int64_t mousePointer = -2;
constexpr std::int64_t noPointer = -1;
constexpr Uint32 pausedWaitMs = 100;

// Overlay hooks are the game's code: what they throw is logged, as a behaviour's would be.
template <class Fn>
auto guarded(const char* what, Fn&& fn) -> decltype(fn()) {
    try {
        return fn();
    } catch (const std::exception& e) {
        logError(std::string("exception in the overlay's ") + what + ": " + e.what());
    } catch (...) {
        logError(std::string("exception in the overlay's ") + what);
    }
    return decltype(fn()){};
}

// The slider a press at the point grabs: the topmost element that takes presses must be an interactable
// slider or inside one. Anything else on top (a button, a panel) keeps the press to itself.
ui::Slider* sliderAt(const Runtime& runtime, Vec2 point) {
    const auto order = ui::UiLayout::drawOrder(runtime);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const SceneObject& o = **it;
        if (!ui::UiLayout::takesPresses(o) || !ui::UiLayout::hitRectOf(o).contains(point)) continue;
        for (const SceneObject* p = &o; p && !p->get<ui::Canvas>(); p = p->transform().parent())
            if (auto* slider = p->get<ui::Slider>()) return slider->interactable ? slider : nullptr;
        return nullptr;
    }
    return nullptr;
}

// On a desktop Linux a graphics card is reached through a device node: the kernel's (/dev/dri) or NVIDIA's.
// Without one, any OpenGL is Mesa drawing on the CPU, slower to start and far larger than SDL's own
// software renderer. Elsewhere (phones included) there is always a card.
bool mayHaveGraphicsCard() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ignored;
    return std::filesystem::exists("/dev/dri", ignored) || std::filesystem::exists("/dev/nvidiactl", ignored);
#else
    return true;
#endif
}

// Whether the window's renderer will be SDL's OpenGL one (or tried first): named outright, or on a desktop
// Linux with a graphics card, where it is SDL's first choice.
bool triesOpenGl() {
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (named && *named) return std::string_view(named).rfind("opengl", 0) == 0;
#if defined(__linux__) && !defined(__ANDROID__)
    return mayHaveGraphicsCard();
#else
    return false;
#endif
}

// The OpenGL device the current renderer draws with, or empty when it is not OpenGL.
std::string openGlDevice() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned glRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!SDL_GL_GetCurrentContext() || !getString) return {};
    const unsigned char* name = getString(glRenderer);
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Mesa's CPU renderers (and Microsoft's) name themselves.
bool cpuEmulated(const std::string& device) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SWR", "GDI Generic"})
        if (device.find(name) != std::string::npos) return true;
    return false;
}

void slide(ui::Slider& slider, Vec2 point) {
    if (!slider.interactable || !slider.object().activeInHierarchy()) return;
    const Rect area = ui::UiLayout::rectOf(slider.object());
    if (area.size.x > 0) slider.setNormalizedValue((point.x - area.left()) / area.size.x);
}
}  // namespace

DesktopShell::DesktopShell(Runtime& runtime, ShellConfig config)
    : runtime_(runtime), config_(config), dragging_(std::make_shared<Ref<ui::Slider>>()) {}

DesktopShell::~DesktopShell() = default;

bool DesktopShell::open(std::string& error) {
    if (open_) return true;
    if (config_.width < 1 || config_.height < 1 || config_.width > largestSide || config_.height > largestSide) {
        error = "the window size " + std::to_string(config_.width) + "x" + std::to_string(config_.height) +
                " is not usable (each side from 1 to " + std::to_string(largestSide) + " pixels)";
        return false;
    }
    if (!libraries_.start(!config_.headless, error)) return false;
    if (!fonts_.open(error)) return false;

    if (config_.headless) {
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, config_.width, config_.height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        if (!renderer_) {
            error = std::string("cannot make an off-screen picture to draw into: ") + SDL_GetError();
            return false;
        }
    } else {
        // SDL's OpenGL renderer needs a window made for OpenGL, and makes a plain one again for it: one made so at
        // once saves that (10 ms with Mesa on the CPU). Where OpenGL cannot be loaded, a plain one.
        const auto openWindow = [&](Uint32 extra) {
            window_.reset(SDL_CreateWindow("Lanestrike", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config_.width,
                                           config_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | extra));
        };
        // On X11 OpenGL comes through GLX, SDL's default (SDL_VIDEO_X11_FORCE_EGL names EGL). EGL asked for
        // here came after SDL's video had loaded GLX's libraries: a launch loaded both, and showed its first
        // frame 10-15 ms later.
        if (triesOpenGl()) openWindow(SDL_WINDOW_OPENGL);
        if (!window_) openWindow(0);
        if (!window_) {
            error = std::string("cannot open a window: ") + SDL_GetError() + " (--headless runs without one)";
            return false;
        }
        SDL_SetWindowMinimumSize(window_.get(), 320, 180);
        SDL_StopTextInput();  // keys are shortcuts, never typing: no input method popping up
        if (!openRenderer(error)) return false;
        // Vsync on a display of at most 60 Hz paces the frames by itself; anything faster is capped at 60.
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_.get(), &info);
        SDL_DisplayMode mode{};
        const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        const bool known = SDL_GetWindowDisplayMode(window_.get(), &mode) == 0 && mode.refresh_rate > 0;
        capFrames_ = !(vsync && known && mode.refresh_rate <= 60);
    }
    scene_ = std::make_unique<SceneRenderer>(*renderer_, fonts_);
    scene_->setLiveDrawing(!config_.headless);
    if (!config_.headless && !config_.pictureCache.empty())
        scene_->setDiskCache(std::make_shared<PictureDiskCache>(config_.pictureCache));
    open_ = true;
    return true;
}

bool DesktopShell::openRenderer(std::string& error) {
    // SDL_RENDER_DRIVER names the renderer outright; otherwise the machine decides.
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool chosen = named && *named;
    std::string why = chosen ? std::string("as SDL_RENDER_DRIVER asks") : "";
    bool software = !chosen && !mayHaveGraphicsCard();
    if (software) why = "no graphics card here: OpenGL would be emulated on the CPU";
    if (!software) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        const std::string device = renderer_ ? openGlDevice() : "";
        if (!chosen && cpuEmulated(device)) {
            renderer_.reset();
            software = true;
            why = "the only OpenGL here (" + device + ") is emulated on the CPU";
        } else if (!chosen && !device.empty()) {
            why = device;
        }
    }
    if (!renderer_) {
        if (!software) why = std::string("no accelerated renderer: ") + SDL_GetError();
        // SDL would show the software renderer's picture through an OpenGL texture of its own; X11's shared
        // memory shows it directly, without loading OpenGL at all.
        if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    std::string line = "renderer: ";
    line += info.name ? info.name : "unknown";
    if (!why.empty()) line += " (" + why + ")";
    logInfo(line);
    return true;
}

CanvasView DesktopShell::view() const {
    if (!renderer_ || config_.headless) return CanvasView{config_.width, config_.height};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return CanvasView{w, h};
}

bool DesktopShell::step(double frameSeconds) {
    if (!open_ || quit_) return false;
    // Canvases start at the reference size, so a headless run at 16:9 never needs to touch them.
    if (!config_.headless || view().canvasSize() != ui::Canvas::referenceSize || config_.safeArea != ui::Insets{})
        SceneRenderer::fitCanvases(runtime_, view(), config_.safeArea);
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    if (quit_) return false;

    if (paused()) {
        // The window may still be seen behind others: show the state it stopped at.
        if (exposed_ && window_) {
            draw(*scene_);
            SDL_RenderPresent(renderer_.get());
        }
        exposed_ = false;
        return true;
    }
    exposed_ = false;
    if (config_.headless) {
        runtime_.frame(frameSeconds);
    } else {
        runtime_.frame(frameSeconds, [this] {
            SceneRenderer::fitCanvases(runtime_, view(), config_.safeArea);
            draw(*scene_);
            SDL_RenderPresent(renderer_.get());
        });
    }
    return !quit_;
}

double DesktopShell::waitForNextFrame() {
    if (config_.headless || !open_) return frameSeconds60;
    if (paused()) {
        SDL_WaitEventTimeout(nullptr, pausedWaitMs);
        pacer_.restart();
        return frameSeconds60;
    }
    // Sleeping to the frame's deadline; without a cap vsync holds the frame back in the present.
    if (capFrames_) std::this_thread::sleep_until(pacer_.due());
    const double elapsed = std::chrono::duration<double>(pacer_.start(FramePacer::Clock::now())).count();
    return std::min(elapsed, static_cast<double>(Runtime::maxFrameSeconds));
}

std::optional<double> DesktopShell::dueFrame() {
    if (config_.headless || !open_) return frameSeconds60;
    if (paused()) {
        pacer_.restart();
        return frameSeconds60;   // no frame runs; the shell only looks for what ends the pause
    }
    // A display's calls come a little early or late; a quarter of a frame's slack keeps 60 Hz at one frame a
    // call, and as due times follow one another 90 or 120 Hz still run 60 frames a second.
    const FramePacer::Clock::time_point now = FramePacer::Clock::now();
    if (now + std::chrono::microseconds(16667) / 4 < pacer_.due()) return std::nullopt;
    const double elapsed = std::chrono::duration<double>(pacer_.start(now)).count();
    return std::min(elapsed, static_cast<double>(Runtime::maxFrameSeconds));
}

void DesktopShell::draw(SceneRenderer& painter) {
    painter.render(runtime_);
    if (overlay_.draw) {
        guarded("drawing", [&] {
            overlay_.draw(painter.renderer(), painter.view(), painter);
            return 0;
        });
    }
}

bool DesktopShell::saveScreenshot(const std::string& pngPath, std::string& error) {
    if (!open_) {
        error = "cannot take a screenshot before the window is open";
        return false;
    }
    SceneRenderer* painter = scene_.get();
    SDL_Surface* surface = surface_.get();
    if (!config_.headless) {
        const CanvasView v = view();
        if (!shotSurface_ || shotSurface_->w != v.pixelWidth || shotSurface_->h != v.pixelHeight) {
            shotScene_.reset();
            shotRenderer_.reset();
            shotSurface_.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(v.pixelWidth, 1), std::max(v.pixelHeight, 1),
                                                              32, SDL_PIXELFORMAT_ARGB8888));
            if (shotSurface_) shotRenderer_.reset(SDL_CreateSoftwareRenderer(shotSurface_.get()));
            if (!shotRenderer_) {
                error = std::string("cannot make a picture for the screenshot: ") + SDL_GetError();
                shotSurface_.reset();
                return false;
            }
            shotScene_ = std::make_unique<SceneRenderer>(*shotRenderer_, fonts_);
        }
        painter = shotScene_.get();
        surface = shotSurface_.get();
    }
    SceneRenderer::fitCanvases(runtime_, CanvasView{surface->w, surface->h}, config_.safeArea);
    draw(*painter);
    SDL_RenderFlush(&painter->renderer());

    // Written beside the target and renamed over it, so a failed write never leaves half a picture.
    const std::string partial = pngPath + ".part";
    std::error_code ignored;
    if (IMG_SavePNG(surface, partial.c_str()) != 0) {
        error = "cannot write the screenshot \"" + pngPath + "\": " + IMG_GetError();
        std::filesystem::remove(partial, ignored);
        return false;
    }
    std::error_code renamed;
    std::filesystem::rename(partial, pngPath, renamed);
    if (renamed) {
        error = "cannot write the screenshot \"" + pngPath + "\": " + renamed.message();
        std::filesystem::remove(partial, ignored);
        return false;
    }
    return true;
}

ui::UiSnapshot DesktopShell::uiSnapshot() {
    const CanvasView v = view();
    SceneRenderer::fitCanvases(runtime_, v, config_.safeArea);
    const TextFit fit(fonts_);
    const float scale = v.scale();
    const auto fits = [&](const ui::Text& text, float fontSize, Vec2 box) {
        return fit.fits(text, static_cast<int>(std::lround(fontSize * scale)), box * scale);
    };
    std::vector<Rect> banners;
    if (overlay_.banners) banners = guarded("banner layout", [&] { return overlay_.banners(v.canvasSize()); });
    return ui::UiSnapshot::take(runtime_, {static_cast<float>(v.pixelWidth), static_cast<float>(v.pixelHeight)}, fits,
                                std::move(banners));
}

bool DesktopShell::pressKey(std::string_view keyName) {
    if (overlay_.key && guarded("key handling", [&] { return overlay_.key(keyName); })) return true;
    ui::Button* button = KeyMap::target(runtime_, keyName);
    if (!button) return false;
    runtime_.post([target = Ref<ui::Button>(button)] {
        if (ui::Button* b = target.get()) b->press();
    });
    return true;
}

void DesktopShell::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quit_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setPaused(focused_, minimised_, true, held_);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setPaused(focused_, minimised_, false, held_);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: setPaused(false, minimised_, background_, held_); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: setPaused(true, minimised_, background_, held_); break;
                // A browser tab that is switched away from is hidden, as a minimised window.
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_MINIMIZED: setPaused(focused_, true, background_, held_); break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: setPaused(focused_, false, background_, held_); break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED: exposed_ = true; break;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches also arrive as mouse events; they are handled as touches.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                pointerDown(windowToPixels(event.button.x, event.button.y));
                if (dragPointer_ == noPointer) dragPointer_ = mousePointer;
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && dragPointer_ == mousePointer)
                pointerMoved(windowToPixels(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                dragPointer_ == mousePointer)
                pointerUp();
            break;
        case SDL_FINGERDOWN: {
            // Every finger presses (a thumb on a move button, the other on a skill); the first one may drag.
            const CanvasView v = view();
            pointerDown({event.tfinger.x * static_cast<float>(v.pixelWidth), event.tfinger.y * static_cast<float>(v.pixelHeight)});
            if (dragPointer_ == noPointer) dragPointer_ = event.tfinger.fingerId;
            break;
        }
        case SDL_FINGERMOTION:
            if (event.tfinger.fingerId == dragPointer_) {
                const CanvasView v = view();
                pointerMoved({event.tfinger.x * static_cast<float>(v.pixelWidth), event.tfinger.y * static_cast<float>(v.pixelHeight)});
            }
            break;
        case SDL_FINGERUP:
            if (event.tfinger.fingerId == dragPointer_) pointerUp();
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat) keyDown(SDL_GetKeyName(event.key.keysym.sym));
            break;
        default:
            break;
    }
}

void DesktopShell::pointerDown(Vec2 pixel) {
    if (paused()) return;
    tap(view().toCanvas(pixel));
}

void DesktopShell::tap(Vec2 point) {
    if (overlay_.press && guarded("press handling", [&] { return overlay_.press(point); })) return;
    runtime_.post([&runtime = runtime_, point, drag = dragging_] {
        if (ui::Slider* slider = sliderAt(runtime, point)) {
            *drag = Ref<ui::Slider>(slider);
            slide(*slider, point);
            return;
        }
        ui::UiLayout::pressAt(runtime, point);
    });
}

void DesktopShell::pointerMoved(Vec2 pixel) {
    if (paused()) return;
    const Vec2 point = view().toCanvas(pixel);
    runtime_.post([point, drag = dragging_] {
        if (ui::Slider* slider = drag->get()) slide(*slider, point);
    });
}

void DesktopShell::pointerUp() {
    dragPointer_ = noPointer;
    runtime_.post([drag = dragging_] { *drag = nullptr; });
}

void DesktopShell::keyDown(std::string_view keyName) {
    if (!paused()) pressKey(keyName);
}

void DesktopShell::setPaused(bool focused, bool minimised, bool background, bool held) {
    const bool was = paused();
    focused_ = focused;
    minimised_ = minimised;
    background_ = background;
    held_ = held;
    const bool now = paused();
    if (was == now) return;
    // The game hears of it first: a battle opens its pause panel, so the player comes back to it.
    runtime_.applicationPause(now);
    if (AudioDevice* audio = runtime_.audio()) {
        if (now)
            audio->pauseAll();
        else
            audio->resumeAll();
    }
    if (now) {
        dragPointer_ = noPointer;
        *dragging_ = nullptr;
    } else {
        pacer_.restart();  // the time away is not game time
    }
}

Vec2 DesktopShell::windowToPixels(int x, int y) const {
    if (!window_) return {static_cast<float>(x), static_cast<float>(y)};
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    const CanvasView v = view();
    const float sx = ww > 0 ? static_cast<float>(v.pixelWidth) / static_cast<float>(ww) : 1;
    const float sy = wh > 0 ? static_cast<float>(v.pixelHeight) / static_cast<float>(wh) : 1;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

}  // namespace engine::sdl
