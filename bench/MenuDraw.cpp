// The menu as the player sees it, drawn by SDL's software renderer in a 1280×720 window (without a display,
// SDL's dummy one, which draws into memory exactly as a window would). The data, art and sounds are made
// once beforehand; a fresh in-memory store makes every start a first launch.
//
//   BM_MenuFirstDrawnFrame  the "Menu" scene built, the window opened and the first frame run and drawn:
//                           the start screen under the consent question, every picture rasterised once
//   BM_CarouselOpens        from the drawn start screen, the frame of the tap on play: the carousel's
//                           view from orbit, its planets and its bar rasterised
//   BM_MenuFrame            one more frame of the carousel: logic and drawing, nothing new to rasterise

#include "content/MenuScene.h"
#include "content/SceneContent.h"
#include "content/sound/SoundBank.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/sdl/DesktopShell.h"
#include "platform/ui/UiLayout.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr double frame = engine::sdl::DesktopShell::frameSeconds60;

const content::MenuScene& menu() {
    static const content::SoundBank sounds;
    static const content::MenuScene scene(content::SceneContent::load(sounds));
    return scene;
}

// One launch of the menu in the window.
struct Launch {
    engine::MemoryPreferenceStore store;
    engine::ads::SimulatedAdNetwork ads;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::sdl::DesktopShell> shell;

    Launch() {
        engine::RuntimeOptions options;
        options.store = &store;
        options.ads = &ads;
        options.captureLog = false;
        runtime = std::make_unique<engine::Runtime>(std::move(options));
        runtime->registerScene("Menu", menu());
        runtime->startScene("Menu");
        shell = std::make_unique<engine::sdl::DesktopShell>(*runtime, engine::sdl::ShellConfig{});
    }
    bool open(benchmark::State& state) {
        std::string error;
        if (shell->open(error)) return true;
        state.SkipWithError(error.c_str());
        return false;
    }
    void step() {
        ads.tick(frame);
        shell->step(frame);
    }
    void tap(std::string_view button) {
        runtime->post([this, name = std::string(button)] { engine::ui::UiLayout::clickByName(*runtime, name); });
        step();
    }
};

void BM_MenuFirstDrawnFrame(benchmark::State& state) {
    menu();
    for (auto _ : state) {
        Launch launch;
        if (!launch.open(state)) return;
        launch.step();
    }
}
BENCHMARK(BM_MenuFirstDrawnFrame)->Unit(benchmark::kMillisecond);

void BM_CarouselOpens(benchmark::State& state) {
    menu();
    for (auto _ : state) {
        state.PauseTiming();
        Launch launch;
        if (!launch.open(state)) return;
        launch.step();
        launch.tap("Personalizedads");
        state.ResumeTiming();
        launch.tap("PlayBtnClicked");
    }
}
BENCHMARK(BM_CarouselOpens)->Unit(benchmark::kMillisecond);

void BM_MenuFrame(benchmark::State& state) {
    menu();
    Launch launch;
    if (!launch.open(state)) return;
    launch.step();
    launch.tap("Personalizedads");
    launch.tap("PlayBtnClicked");
    for (auto _ : state) launch.step();
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
