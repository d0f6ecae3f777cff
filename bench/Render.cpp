// The desktop shell's drawing: a busy battle view (1,000 moving sprites of the game's own art over the stage
// backdrop, particle effects, and a full heads-up display with bars, cooldown sweeps, sliders and labels,
// one of them changing every frame), drawn by SDL's software renderer. Without a display the window is
// SDL's dummy one, which draws into memory exactly as a window would.
//
//   BM_FirstFrame      a runtime, the scene, the shell opened (window, renderer, fonts) and its first frame:
//                      every picture rasterised and every label rendered once (the art itself is generated
//                      beforehand, as it is the art library's cost, not the shell's)
//   BM_BusyFrame       one frame of that scene in the window: logic, drawing, present
//   BM_DrawOnly        drawing the same state again into an off-screen picture, no logic

#include "content/art/ArtLibrary.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/sdl/DesktopShell.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlDeleter.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

const content::ArtLibrary& art() {
    static const content::ArtLibrary library([](std::string_view) {});
    return library;
}

// Drifts left across the field and comes back on the right, as opponents and shots do.
class Drift : public engine::Behaviour {
public:
    float speed = 1;
    void update() override {
        engine::Transform& t = transform();
        t.localPosition.x -= speed * engine::Time::deltaTime();
        if (t.localPosition.x < -9.5f) t.localPosition.x += 19;
    }
};

// Shows the frame number, so one label is new every frame.
class FrameCounter : public engine::Behaviour {
public:
    void update() override {
        object().get<engine::ui::Text>()->text = "Score " + std::to_string(engine::Time::frameCount() * 10);
    }
};

engine::SceneObject& element(engine::Runtime& runtime, engine::SceneObject& parent, engine::Vec2 at, engine::Vec2 size) {
    engine::SceneObject& o = runtime.createObject("element", &parent);
    o.transform().localPosition = {at.x, at.y, 0};
    auto& rect = o.add<engine::ui::UiRect>();
    rect.size = size;
    rect.anchor = {0, 0};
    return o;
}

void buildBusyScene(engine::Runtime& runtime) {
    using namespace engine;
    runtime.createObject("Main Camera").add<Camera>();
    auto world = [&](const char* picture, Vec2 at, int order) -> SceneObject& {
        SceneObject& o = runtime.createObject(picture);
        o.transform().localPosition = {at.x, at.y, 0};
        auto& r = o.add<SpriteRenderer>();
        r.sprite = art().sprite(picture);
        r.sortingOrder = order;
        return o;
    };
    world("planet/0/backdrop/0", {0, 0}, -10);
    world("planet/0/mountains", {0, -1}, -9);
    world("planet/0/ground", {0, -2.25f}, -8);
    const char* movers[] = {"enemy/0/0", "enemy/0/1", "enemy/0/2", "ufo/0", "ufo/1", "pickup/gold", "shot/ufo",
                            "hero/0/bullet", "hero/0/orb", "pickup/dau"};
    const float lanes[] = {1.5f, -0.3f, -2.1f};
    for (int i = 0; i < 1000; ++i) {
        SceneObject& o = world(movers[i % 10], {-9 + static_cast<float>(i % 97) * 0.19f, lanes[i % 3] + static_cast<float>(i % 7) * 0.1f}, i % 5);
        o.add<Drift>().speed = 0.5f + static_cast<float>(i % 11) * 0.2f;
        if (i % 4 == 0) o.get<SpriteRenderer>()->flipX = true;
    }
    world("hero/0/0/figure", {-3.64f, -0.3f}, 6);
    for (int i = 0; i < 10; ++i) {
        SceneObject& o = runtime.createObject("sparks");
        o.transform().localPosition = {-6 + 1.3f * static_cast<float>(i), 0.5f, 0};
        auto& e = o.add<ParticleEffect>();
        e.startColor = {1, 0.8f, 0.3f, 1};
        e.seed = static_cast<std::uint32_t>(i + 1);
    }

    SceneObject& canvas = runtime.createObject("Canvas");
    canvas.add<ui::Canvas>();
    auto image = [&](const char* picture, Vec2 at, Vec2 size) -> ui::Image& {
        auto& i = element(runtime, canvas, at, size).add<ui::Image>();
        i.sprite = art().sprite(picture);
        return i;
    };
    auto label = [&](const std::string& text, Vec2 at, float size) -> ui::Text& {
        auto& t = element(runtime, canvas, at, {600, 80}).add<ui::Text>();
        t.text = text;
        t.fontSize = size;
        return t;
    };
    image("hero/0/0/avatar", {110, 970}, {160, 160});
    for (int b = 0; b < 3; ++b) {
        image("ui/bar/frame", {520, 1010.0f - 70 * b}, {620, 64});
        auto& bar = image(b == 0 ? "ui/bar/health" : b == 1 ? "ui/bar/mana" : "ui/bar/progress", {520, 1010.0f - 70 * b}, {600, 44});
        bar.type = ui::Image::Type::Filled;
        bar.setFillAmount(0.3f * static_cast<float>(b + 1));
        label(std::to_string(100 * (b + 1)) + " / 300", {520, 1010.0f - 70 * b}, 32);
    }
    const char* moves[] = {"ui/move/up", "ui/move/down", "ui/move/left", "ui/move/right"};
    const Vec2 movesAt[] = {{250, 380}, {250, 140}, {130, 260}, {370, 260}};
    for (int m = 0; m < 4; ++m) {
        auto& i = image(moves[m], movesAt[m], {200, 200});
        i.object().add<ui::Button>();
    }
    for (int k = 0; k < 4; ++k) {
        const Vec2 at{1380 + 140.0f * k, 150 + 90.0f * (k % 2)};
        image(("ui/skill/" + std::to_string(k)).c_str(), at, {220, 220}).object().add<ui::Button>();
        auto& cooldown = image("ui/cooldown", at, {180, 180});
        cooldown.type = ui::Image::Type::Filled;
        cooldown.fillMethod = ui::Image::FillMethod::Radial360;
        cooldown.setFillAmount(0.2f * static_cast<float>(k + 1));
        label(std::to_string(k + 1), at, 40);
    }
    for (int b = 0; b < 2; ++b) {
        const Vec2 at{1780, 560.0f + 200 * b};
        image(b == 0 ? "ui/bean/red" : "ui/bean/green", at, {180, 180}).object().add<ui::Button>();
        label(std::string("x") + std::to_string(3 + b), {at.x + 60, at.y - 60}, 36);
    }
    for (int s = 0; s < 2; ++s) {
        auto& slider = element(runtime, canvas, {960, 700.0f + 80 * s}, {600, 40}).add<ui::Slider>();
        slider.setValue(0.4f + 0.3f * static_cast<float>(s));
    }
    image("ui/coin", {1500, 1010}, {96, 96});
    label("12345", {1680, 1010}, 48);
    label("Planet 1 - Stage 3", {960, 1010}, 52).bold = true;
    label("", {960, 920}, 64).object().add<FrameCounter>();
}

// Opens the shell's window, or skips the benchmark saying why it cannot.
bool opened(engine::sdl::DesktopShell& shell, benchmark::State& state) {
    std::string error;
    if (shell.open(error)) return true;
    state.SkipWithError(error.c_str());
    return false;
}

void firstFrame(benchmark::State& state) {
    art();
    for (auto _ : state) {
        engine::Runtime runtime;
        buildBusyScene(runtime);
        engine::sdl::DesktopShell shell(runtime, {});
        if (!opened(shell, state)) return;
        shell.step(engine::sdl::DesktopShell::frameSeconds60);
    }
}

void busyFrame(benchmark::State& state) {
    engine::Runtime runtime;
    buildBusyScene(runtime);
    engine::sdl::DesktopShell shell(runtime, {});
    if (!opened(shell, state)) return;
    shell.step(engine::sdl::DesktopShell::frameSeconds60);
    for (auto _ : state) shell.step(engine::sdl::DesktopShell::frameSeconds60);
}

void drawOnly(benchmark::State& state) {
    engine::Runtime runtime;
    buildBusyScene(runtime);
    engine::sdl::SdlLibraries libraries;
    engine::sdl::Fonts fonts;
    std::string error;
    if (!libraries.start(false, error) || !fonts.open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888));
    engine::sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    engine::sdl::SceneRenderer painter(*renderer, fonts);
    engine::sdl::SceneRenderer::fitCanvases(runtime, painter.view());
    runtime.frame(engine::sdl::DesktopShell::frameSeconds60);
    painter.render(runtime);
    for (auto _ : state) {
        painter.render(runtime);
        SDL_RenderFlush(renderer.get());
    }
}

}  // namespace

BENCHMARK(firstFrame)->Name("BM_FirstFrame")->Unit(benchmark::kMillisecond);
BENCHMARK(busyFrame)->Name("BM_BusyFrame")->Unit(benchmark::kMillisecond);
BENCHMARK(drawOnly)->Name("BM_DrawOnly")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Without a display, SDL's dummy video driver gives a window that draws into memory.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
