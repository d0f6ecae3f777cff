/*
 * Exercises the desktop shell from the outside: SDL events go into the real event queue, step()
 * takes them in and runs a frame, and the effects are read back from button counts, the runtime's
 * clock, the recording audio device or saved pictures. The Shell fixture ties a runtime, an opened
 * shell and a canvas together, and its buttons count their own presses. Nothing pushed takes
 * effect until the next step, so the order is push, step, check. Scene positions are in 1920×1080
 * canvas units with y up, while events are in target pixels with y down.
 */
#include "platform/sdl/DesktopShell.h"

#include "platform/audio/RecordingAudioDevice.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Runtime.h"
#include "platform/sdl/KeyMap.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

#include "support/Picture.h"
#include "support/TestScene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

using namespace engine;
using namespace testscene;

namespace {
// A fixed frame length keeps the tests independent of the wall clock; only the windowed ones use
// waitForNextFrame.
constexpr double frame = sdl::DesktopShell::frameSeconds60;

// The options carry just a pointer, so the device must outlive the runtime made from them.
RuntimeOptions withAudio(AudioDevice& audio) {
    RuntimeOptions options;
    options.audio = &audio;
    return options;
}

// Member order matters here. The runtime points at the audio device and the shell is given the
// runtime, so each is declared after what it uses and destroyed before it.
struct Shell {
    RecordingAudioDevice audio;
    Runtime runtime{withAudio(audio)};
    sdl::DesktopShell shell;
    SceneObject* root = nullptr;
    std::map<std::string, int> presses;

    // Opening happens here so that a test starts with a usable shell. A constructor cannot use
    // ASSERT, so a failed open is recorded and the test carries on.
    explicit Shell(sdl::ShellConfig config = {.headless = true}) : shell(runtime, config) {
        std::string error;
        EXPECT_TRUE(shell.open(error)) << error;
        root = &canvas(runtime);
    }
    // A button with a picture, counting its presses. `at` and `size` in canvas reference pixels.
    ui::Button& button(const std::string& name, Vec2 at, Vec2 size = {200, 200}, SceneObject* parent = nullptr) {
        // Without a parent the button goes straight onto the canvas. The listener keeps `this` and
        // its own copy of the name, and a name is absent from `presses` until its first press,
        // which lets tests compare the whole map.
        SceneObject& o = element(runtime, name, parent ? *parent : *root, at, size);
        o.add<ui::Image>();
        auto& b = o.add<ui::Button>();
        b.addListener([this, name] { ++presses[name]; });
        return b;
    }
};

// SDL copies the event into its queue, so passing a local is fine. 1 means queued; 0 would mean
// filtered out. A failed ASSERT leaves only this helper, not the calling test.
void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

// Builds button and motion events alike. Any type other than SDL_MOUSEBUTTONUP is marked as
// pressed.
SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONUP ? SDL_RELEASED : SDL_PRESSED;
    e.button.x = x;
    e.button.y = y;
    // SDL_Event is a union, so the motion fields overlap the button fields set above. They must be
    // written last, or the button bytes would spoil the motion state that says the left button is
    // held.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    }
    return e;
}

// Only the key code is filled in. The scancode stays zero, and so does `repeat`, which makes this
// a fresh press and not a held key.
SDL_Event key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event window(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Canvas reference pixels to target pixels on the default 1280×720 target.
Vec2 pixelOf(Vec2 canvasPoint) { return sdl::CanvasView{1280, 720}.toPixels(canvasPoint); }
}  // namespace

// A click or a touch presses the topmost interactable button under it, in the next frame; a panel above takes
// the press for itself, and an overlay may take it first.
TEST(ShellInput, PressesLandOnTheTopmostInteractableButton) {
    // Elements are centred on their position: Back covers x 250 to 550 and Front 350 to 550. A
    // press at x 450 is over both, while x 290 touches Back alone.
    Shell s;
    s.button("Back", {400, 400}, {300, 300});
    s.button("Front", {450, 400}, {200, 200});
    s.button("Off", {1200, 400}).interactable = false;
    s.button("Under", {1600, 400});
    // The panel has an image but no button. Being added after Under, it lies on top and stops the
    // press from reaching it.
    element(s.runtime, "panel", *s.root, {1600, 400}, {300, 300}).add<ui::Image>();

    // Canvas units shrink by 2/3 and y is flipped: (450, 400) becomes pixel (300, 453.3).
    const Vec2 front = pixelOf({450, 400}), back = pixelOf({290, 400});
    push(mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(front.x), static_cast<int>(front.y)));
    EXPECT_TRUE(s.presses.empty()) << "nothing happens before the frame";
    ASSERT_TRUE(s.shell.step(frame));
    EXPECT_EQ(s.presses, (std::map<std::string, int>{{"Front", 1}}));

    // Three clicks and a touch are queued for a single step, so this also checks that one frame
    // handles several presses.
    push(mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(back.x), static_cast<int>(back.y)));
    const Vec2 off = pixelOf({1200, 400}), under = pixelOf({1600, 400});
    push(mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(off.x), static_cast<int>(off.y)));
    push(mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(under.x), static_cast<int>(under.y)));
    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    touch.tfinger.fingerId = 3;
    // SDL gives finger positions as fractions of the window from 0 to 1, hence the division by the
    // target size.
    touch.tfinger.x = front.x / 1280;
    touch.tfinger.y = front.y / 720;
    push(touch);
    ASSERT_TRUE(s.shell.step(frame));
    EXPECT_EQ(s.presses, (std::map<std::string, int>{{"Front", 2}, {"Back", 1}}))
        << "a button that cannot be pressed, or one under a panel, takes nothing";

    std::vector<Vec2> seen;
    s.shell.setOverlay({.press = [&](Vec2 p) {
        seen.push_back(p);
        return true;
    }});
    push(mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(front.x), static_cast<int>(front.y)));
    ASSERT_TRUE(s.shell.step(frame));
    EXPECT_EQ(s.presses["Front"], 2) << "the overlay kept the press";
    ASSERT_EQ(seen.size(), 1u);
    // The overlay receives canvas units, not pixels. Casting to whole pixels loses up to one
    // pixel, which is 1.5 units, so a tolerance of 2 covers it.
    EXPECT_NEAR(seen[0].x, 450, 2);
    EXPECT_NEAR(seen[0].y, 400, 2);
}

// A press on a slider sets it where it landed and dragging moves it, until the button is let go.
TEST(ShellInput, SlidersFollowTheDrag) {
    Shell s;
    auto& slider = element(s.runtime, "musicSld", *s.root, {960, 540}, {800, 60}).add<ui::Slider>();
    // The slider is 800 wide and centred at 960, so it runs from x 560 to 1360. A fraction of 0.75
    // is canvas x 1160, or pixel 773 after the cast, which reads back as about 0.749.
    auto at = [](float fraction) { return pixelOf({560 + 800 * fraction, 540}); };
    push(mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(at(0.75f).x), static_cast<int>(at(0.75f).y)));
    s.shell.step(frame);
    EXPECT_NEAR(slider.value(), 0.75f, 0.01f);
    // Pixel y 0 is the top of the window, far off the slider, so only x may count once the drag
    // has begun.
    push(mouse(SDL_MOUSEMOTION, static_cast<int>(at(0.25f).x), 0));
    s.shell.step(frame);
    EXPECT_NEAR(slider.value(), 0.25f, 0.01f) << "the drag may leave the slider's height";
    push(mouse(SDL_MOUSEMOTION, -50, 0));
    s.shell.step(frame);
    EXPECT_EQ(slider.value(), 0.0f) << "and its ends hold";
    push(mouse(SDL_MOUSEBUTTONUP, 0, 0));
    // The release and a move back over the slider arrive in the same step, so they must be handled
    // in order for the value to stay at 0.
    push(mouse(SDL_MOUSEMOTION, static_cast<int>(at(0.5f).x), static_cast<int>(at(0.5f).y)));
    s.shell.step(frame);
    EXPECT_EQ(slider.value(), 0.0f) << "let go, it stays";
}

// Each key presses the first active, interactable button of its list, the same way whether it comes from
// the keyboard or from a script.
TEST(ShellInput, KeysPressTheirShortcutButtons) {
    Shell s;
    // x grows before it is used, so the buttons stand at 220, 340 and so on up to 1660. At 100
    // wide they leave gaps of 20 and never cover one another.
    float x = 100;
    for (const char* name : {"Up", "Down", "Left", "Right", "Skill1", "Skill2", "Skillkame", "Skill4", "DauDoClicked",
                             "DauXanhClicked", "HideSettingUI", "BackBtnClicked", "LoadMenuSceen"})
        s.button(name, {x += 120, 100}, {100, 100});
    // Two ways of being unavailable, one hidden and one visible but not interactable. The Escape
    // row below expects LoadMenuSceen with both of them out of the way.
    s.runtime.find("HideSettingUI")->setActive(false);
    s.runtime.find("BackBtnClicked")->get<ui::Button>()->interactable = false;

    struct Case {
        SDL_Keycode sym;
        const char* button;
    };
    for (const Case c : {Case{SDLK_UP, "Up"}, {SDLK_w, "Up"}, {SDLK_s, "Down"}, {SDLK_DOWN, "Down"}, {SDLK_a, "Left"},
                         {SDLK_LEFT, "Left"}, {SDLK_d, "Right"}, {SDLK_RIGHT, "Right"}, {SDLK_j, "Skill1"},
                         {SDLK_1, "Skill1"}, {SDLK_k, "Skill2"}, {SDLK_2, "Skill2"}, {SDLK_l, "Skillkame"},
                         {SDLK_3, "Skillkame"}, {SDLK_i, "Skill4"}, {SDLK_4, "Skill4"}, {SDLK_q, "DauDoClicked"},
                         {SDLK_e, "DauXanhClicked"}, {SDLK_ESCAPE, "LoadMenuSceen"}}) {
        SCOPED_TRACE(SDL_GetKeyName(c.sym));
        s.presses.clear();
        push(key(c.sym));
        s.shell.step(frame);
        // Comparing the whole map also catches a key that presses a second button.
        EXPECT_EQ(s.presses, (std::map<std::string, int>{{c.button, 1}}));
    }

    s.presses.clear();
    SDL_Event held = key(SDLK_j);
    held.key.repeat = 1;
    push(held);
    s.shell.step(frame);
    EXPECT_TRUE(s.presses.empty()) << "a held key presses once";

    // pressKey answers at once whether a button was found, and accepts the name in lower case. The
    // presses themselves are compared after the step below.
    EXPECT_TRUE(s.shell.pressKey("escape"));
    EXPECT_FALSE(s.shell.pressKey("F13")) << "no shortcut";
    s.runtime.find("Skill4")->get<ui::Button>()->interactable = false;
    EXPECT_FALSE(s.shell.pressKey("I")) << "its only button cannot be pressed";
    s.shell.step(frame);
    EXPECT_EQ(s.presses, (std::map<std::string, int>{{"LoadMenuSceen", 1}}));

    // The overlay is asked by key name, and a true answer keeps the key from the shortcuts. Up
    // gets false and goes on to its button.
    s.shell.setOverlay({.key = [](std::string_view name) { return name == "Escape"; }});
    s.presses.clear();
    push(key(SDLK_ESCAPE));
    push(key(SDLK_UP));
    s.shell.step(frame);
    EXPECT_EQ(s.presses, (std::map<std::string, int>{{"Up", 1}})) << "the overlay took Escape only";
}

// In battle the back key pauses, resumes a paused fight before anything else, and leaves from an end panel; a
// key does nothing to a button under a panel's shade, as a tap there would not reach it.
TEST(ShellInput, TheBackKeyPausesAndResumesAndShadedButtonsTakeNoKeys) {
    Shell s;
    s.button("PauseGame", {1800, 1000}, {120, 120});
    s.button("Skill1", {1700, 200}, {200, 200});
    // Returns a copy of the counts, so a later call that clears them does not disturb a result
    // already taken.
    const auto pressOnce = [&](SDL_Keycode sym) {
        s.presses.clear();
        push(key(sym));
        s.shell.step(frame);
        return s.presses;
    };
    EXPECT_EQ(pressOnce(SDLK_ESCAPE), (std::map<std::string, int>{{"PauseGame", 1}}));

    SceneObject& shade = element(s.runtime, "pausePanel", *s.root, {0, 0}, {1920, 1080});
    // With its anchor at the middle and an offset of zero, a 1920×1080 panel covers the whole
    // canvas, including PauseGame and Skill1.
    shade.get<ui::UiRect>()->anchor = {0.5f, 0.5f};
    shade.add<ui::Image>();
    s.button("LoadMenuSceen", {700, 540}, {200, 200}, &shade);
    s.button("ResumeGame", {960, 540}, {200, 200}, &shade);
    // LoadMenuSceen is just as reachable and was added first, so it is the shortcut's own order
    // that picks ResumeGame.
    EXPECT_EQ(pressOnce(SDLK_ESCAPE), (std::map<std::string, int>{{"ResumeGame", 1}}));
    EXPECT_TRUE(pressOnce(SDLK_j).empty()) << "the skill lies under the shade";

    shade.child("ResumeGame")->setActive(false);   // an end panel: its way out comes before the pause
    EXPECT_EQ(pressOnce(SDLK_ESCAPE), (std::map<std::string, int>{{"LoadMenuSceen", 1}}));
    // Hiding the shade is enough to give the skill its key back; the button itself was never
    // changed.
    shade.setActive(false);
    EXPECT_EQ(pressOnce(SDLK_j), (std::map<std::string, int>{{"Skill1", 1}}));
}

// Every key of the table is a name SDL gives a real key, so each shortcut can be typed.
TEST(ShellInput, ShortcutKeysAreRealKeyNames) {
    for (const auto& binding : sdl::KeyMap::bindings()) {
        SCOPED_TRACE(std::string(binding.key));
        // The name goes to SDL and back again. SDL's lookup ignores case, so comparing the
        // returned name also holds the table to SDL's exact spelling.
        const SDL_Keycode code = SDL_GetKeyFromName(std::string(binding.key).c_str());
        ASSERT_NE(code, SDLK_UNKNOWN);
        EXPECT_EQ(SDL_GetKeyName(code), binding.key);
        EXPECT_FALSE(binding.buttons.empty());
    }
}

// In the background the game stands still and is silent; back in front it goes on where it stopped.
TEST(ShellLifecycle, BackgroundPausesFramesAndAudio) {
    struct Case {
        const char* what;
        SDL_Event away, back;
    };
    SDL_Event toBackground{}, toForeground{};
    toBackground.type = SDL_APP_WILLENTERBACKGROUND;
    toForeground.type = SDL_APP_DIDENTERFOREGROUND;
    for (const Case& c : {Case{"focus", window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_GAINED)},
                          Case{"minimised", window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED)},
                          Case{"phone app", toBackground, toForeground}}) {
        SCOPED_TRACE(c.what);
        Shell s;
        s.button("Up", {960, 540});
        s.shell.step(frame);
        // Taken before the shell goes away. The later check for the same count therefore also
        // covers the step that receives the event: it runs no frame either.
        const auto frames = s.runtime.clock().frameCount;
        push(c.away);
        ASSERT_TRUE(s.shell.step(frame));
        EXPECT_TRUE(s.shell.paused());
        EXPECT_TRUE(s.audio.suspended());
        const Vec2 middle = pixelOf({960, 540});
        // A click and a key that would both press Up in front. They must be discarded, not kept
        // for the return, as the last check of the loop shows.
        push(mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(middle.x), static_cast<int>(middle.y)));
        push(key(SDLK_UP));
        ASSERT_TRUE(s.shell.step(frame));
        EXPECT_EQ(s.runtime.clock().frameCount, frames) << "no frames run";
        push(c.back);
        ASSERT_TRUE(s.shell.step(frame));
        EXPECT_FALSE(s.shell.paused());
        EXPECT_FALSE(s.audio.suspended());
        // The step that receives the return already runs a frame, and exactly one: time away is
        // not caught up.
        EXPECT_EQ(s.runtime.clock().frameCount, frames + 1);
        EXPECT_TRUE(s.presses.empty()) << "input while away is dropped";
    }
}

// The game hears of each trip to the background once, and of the return, so a battle can pause itself.
TEST(ShellLifecycle, TheGameHearsOfTheBackground) {
    struct Listener : Behaviour {
        std::vector<bool> heard;
        void onApplicationPause(bool paused) override { heard.push_back(paused); }
    };
    Shell s;
    auto& listener = s.runtime.createObject("listener").add<Listener>();
    s.shell.step(frame);
    // Minimising a window can report both a lost focus and a minimise. The pair must reach the
    // game as a single pause, and the matching pair as a single resume.
    push(window(SDL_WINDOWEVENT_FOCUS_LOST));
    push(window(SDL_WINDOWEVENT_MINIMIZED));
    s.shell.step(frame);
    push(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    push(window(SDL_WINDOWEVENT_RESTORED));
    s.shell.step(frame);
    EXPECT_EQ(listener.heard, (std::vector<bool>{true, false}));
}

TEST(ShellLifecycle, ClosingTheWindowEndsTheLoop) {
    Shell s;
    ASSERT_TRUE(s.shell.step(frame));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    // The quit event is still waiting in the queue here, so this is the count before the shell
    // learns of it. The second step below checks that the shell stays closed.
    const auto frames = s.runtime.clock().frameCount;
    EXPECT_FALSE(s.shell.step(frame));
    EXPECT_FALSE(s.shell.step(frame));
    EXPECT_EQ(s.runtime.clock().frameCount, frames) << "no frame after the close";
}

// With a (dummy) window the game draws every frame into it, and its screenshots are the headless ones; the window
// shows what they show (within rounding: a live window draws with loops of its own).
TEST(ShellLifecycle, WindowScreenshotsMatchHeadlessOnes) {
    // The final 0 keeps a video driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // a window in memory, wherever the test runs
    const auto dir = outputDir();
    // Both shells get their scene from here, since their screenshots are compared byte for byte.
    // The tints and half-transparent, overlapping sprites bring blending into the comparison.
    auto build = [](Shell& s) {
        camera(s.runtime);
        sprite(s.runtime, "hero", twoToneSvg(), {-2, 0}, {2, 1});
        sprite(s.runtime, "ghost", twoToneSvg(), {-1, 0.2f}, {2, 1}, 1).color = {1, 0.5f, 1, 0.5f};
        sprite(s.runtime, "glow", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><circle cx='5' cy='5' "
                                  "r='4' fill='#fa0' fill-opacity='0.6'/></svg>", {2, 0}, {2, 2}).color = {1, 1, 1, 0.8f};
        s.button("Skill1", {1700, 200}).object().add<ui::Text>().text = "J";
    };
    std::string windowed;
    {
        Shell s({.headless = false});
        build(s);
        int drawn = 0;
        // The draw callback is where the test gets hold of the renderer. The pointer is good only
        // while this shell lives, so the pixels are read inside the block.
        SDL_Renderer* window = nullptr;
        s.shell.setOverlay({.draw = [&](SDL_Renderer& renderer, const sdl::CanvasView& view, sdl::SceneRenderer& painter) {
            ++drawn;
            window = &renderer;
            EXPECT_EQ(view.canvasSize(), (Vec2{1920, 1080}));
            painter.fillRect(Rect{{960, 40}, {1920, 80}}, Color{1, 1, 1, 1});
            // The centre and size put the edges between pixels: the left one is canvas x 250, or
            // pixel 166.67. Rounding differences between the two ways of drawing would show up
            // here.
            painter.fillRect(Rect{{700.5f, 500.3f}, {901, 333}}, Color{0.1f, 0.2f, 0.6f, 0.7f});
            painter.drawText(Rect{{960, 40}, {1920, 80}}, "Ad", 50, Color::black(), ui::Text::Align::Center, true, false);
        }});
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(s.shell.step(s.shell.waitForNextFrame()));
        EXPECT_EQ(drawn, 3) << "the overlay is drawn over every frame";
        // The surface has the same size and pixel format as the read below, so the pixels fit it
        // row by row.
        SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_EQ(SDL_RenderReadPixels(window, nullptr, SDL_PIXELFORMAT_ARGB8888, shown->pixels, shown->pitch), 0);
        EXPECT_EQ(IMG_SavePNG(shown, (dir / "shown.png").string().c_str()), 0);
        SDL_FreeSurface(shown);
        std::string error;
        ASSERT_TRUE(s.shell.saveScreenshot((dir / "window.png").string(), error)) << error;
        windowed = fileBytes(dir / "window.png");
    }
    Shell s;
    build(s);
    // Must draw the same shapes as the windowed overlay above, or the byte comparison fails for no
    // fault of the shell.
    s.shell.setOverlay({.draw = [](SDL_Renderer&, const sdl::CanvasView&, sdl::SceneRenderer& painter) {
        painter.fillRect(Rect{{960, 40}, {1920, 80}}, Color{1, 1, 1, 1});
        painter.fillRect(Rect{{700.5f, 500.3f}, {901, 333}}, Color{0.1f, 0.2f, 0.6f, 0.7f});
        painter.drawText(Rect{{960, 40}, {1920, 80}}, "Ad", 50, Color::black(), ui::Text::Align::Center, true, false);
    }});
    for (int i = 0; i < 3; ++i) s.shell.step(frame);
    std::string error;
    ASSERT_TRUE(s.shell.saveScreenshot((dir / "headless.png").string(), error)) << error;
    // EXPECT_TRUE on the comparison keeps a failure from printing two whole PNG files.
    EXPECT_TRUE(windowed == fileBytes(dir / "headless.png"));
    const Picture picture((dir / "headless.png").string());
    ASSERT_TRUE(picture);
    // Pixel (5, 715) is canvas (7.5, 7.5), inside the white strip from y 0 to 80 and well away
    // from the centred text.
    EXPECT_PRED3(near, picture.at(5, 715), (Rgba{255, 255, 255}), 2) << "the overlay's strip";
    const Picture shown((dir / "shown.png").string());
    ASSERT_TRUE(shown);
    // The lambda keeps its own position, starting a new row after 1280 pixels. This relies on
    // count() visiting pixels left to right and top to bottom.
    EXPECT_EQ(shown.count(0, 0, 1280, 720, [&, x = 0, y = 0](Rgba c) mutable {
        const bool off = !near(c, picture.at(x, y), 3);
        if (++x == 1280) x = 0, ++y;
        return off;
    }), 0) << "pixels the window shows otherwise than the screenshot";
}

// Bad sizes and unwritable paths are refused with a message, and nothing is left behind.
TEST(ShellLifecycle, RefusalsComeWithAMessage) {
    Runtime runtime;
    // A zero, a negative and an oversized dimension. Each must fail in open(), and a shell that
    // never opened must refuse to step.
    for (const sdl::ShellConfig& config : {sdl::ShellConfig{.width = 0, .height = 720, .headless = true},
                                          sdl::ShellConfig{.width = 1280, .height = -5, .headless = true},
                                          sdl::ShellConfig{.width = 100000, .height = 720, .headless = true}}) {
        sdl::DesktopShell shell(runtime, config);
        std::string error;
        EXPECT_FALSE(shell.open(error));
        EXPECT_NE(error.find("window size"), std::string::npos) << error;
        EXPECT_FALSE(shell.step(frame));
    }
    // The same runtime serves a valid shell after three refused ones, so a refusal must not spoil
    // it.
    sdl::DesktopShell shell(runtime, {.headless = true});
    std::string error;
    ASSERT_TRUE(shell.open(error)) << error;
    const auto dir = outputDir();
    const auto target = dir / "missing-folder" / "shot.png";
    EXPECT_FALSE(shell.saveScreenshot(target.string(), error));
    EXPECT_NE(error.find(target.string()), std::string::npos) << error;
    // Neither the picture nor its missing folder may have been created. The check needs
    // outputDir() to hand out an empty folder.
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

// A window made another shape is drawn whole into its new picture, as its screenshot shows it.
TEST(ShellLifecycle, AResizedWindowIsDrawnAsItsScreenshot) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    const auto dir = outputDir();
    Shell s({.headless = false});
    camera(s.runtime);
    sprite(s.runtime, "hero", twoToneSvg(), {-2, 0}, {2, 1});
    sprite(s.runtime, "ghost", twoToneSvg(), {1, 0.2f}, {3, 2}, 1).color = {1, 1, 1, 0.5f};
    SDL_Renderer* renderer = nullptr;
    s.shell.setOverlay({.draw = [&](SDL_Renderer& r, const sdl::CanvasView&, sdl::SceneRenderer&) { renderer = &r; }});
    // These frames are drawn at the first size, so the later ones have to replace a picture that
    // already exists.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(s.shell.step(s.shell.waitForNextFrame()));
    ASSERT_TRUE(renderer);
    // 4:3 instead of 16:9, so a picture merely scaled from the old one would not match.
    constexpr int w = 800, h = 600;
    SDL_SetWindowSize(SDL_RenderGetWindow(renderer), w, h);
    // Several steps give the size change time to pass through the event queue; the view's width
    // then confirms that it arrived.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(s.shell.step(s.shell.waitForNextFrame()));
    ASSERT_EQ(s.shell.view().pixelWidth, w);
    SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shown->pixels, shown->pitch), 0);
    EXPECT_EQ(IMG_SavePNG(shown, (dir / "resized-shown.png").string().c_str()), 0);
    SDL_FreeSurface(shown);
    std::string error;
    ASSERT_TRUE(s.shell.saveScreenshot((dir / "resized.png").string(), error)) << error;
    const Picture expected((dir / "resized.png").string()), got((dir / "resized-shown.png").string());
    ASSERT_TRUE(expected && got);
    ASSERT_EQ(got.width(), expected.width());
    // The same row-by-row walk as in the headless comparison, wrapping at the new width. A channel
    // tolerance of 3 allows for rounding.
    EXPECT_EQ(got.count(0, 0, w, h, [&, x = 0, y = 0](Rgba c) mutable {
        const bool off = !near(c, expected.at(x, y), 3);
        if (++x == w) x = 0, ++y;
        return off;
    }), 0);
}
