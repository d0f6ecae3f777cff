// The way from launch to the first frame of "Menu", headless (no window, no drawing), a fresh store each
// time so that every start is a first launch that seeds the store:
//
//   BM_SceneContent    the data files read and checked, the art library generated, the ad settings read
//   BM_MenuFirstFrame  with that content: a runtime, the "Menu" scene built (services, ad service, panels,
//                      consent panel) and its first frame, in which the start-up seeds the store and reads it back
//   BM_GameToMenu      the whole game set-up as the program makes it (sound bank, audio device, simulated
//                      ads, scenes) up to the end of the first menu frame
//   BM_GameTeardown    after that, the game closed: scenes, ads, the audio device and SDL's audio

#include "app/Game.h"
#include "content/MenuScene.h"
#include "content/SceneContent.h"
#include "content/sound/SoundBank.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr double frame = 1.0 / 60;

app::GameSetup headless() {
    app::GameSetup setup;
    setup.headless = true;
    return setup;
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

const content::SoundBank& sounds() {
    static const content::SoundBank bank;
    return bank;
}

void BM_SceneContent(benchmark::State& state) {
    sounds();
    for (auto _ : state) {
        auto loaded = content::SceneContent::load(sounds());
        benchmark::DoNotOptimize(loaded.content);
    }
}
BENCHMARK(BM_SceneContent)->Unit(benchmark::kMillisecond);

void BM_MenuFirstFrame(benchmark::State& state) {
    const content::MenuScene menu(content::SceneContent::load(sounds()));
    for (auto _ : state) {
        engine::MemoryPreferenceStore store;
        engine::ads::SimulatedAdNetwork ads;
        engine::RuntimeOptions options;
        options.store = &store;
        options.ads = &ads;
        options.captureLog = false;
        engine::Runtime runtime(std::move(options));
        runtime.registerScene("Menu", menu);
        runtime.startScene("Menu");
        ads.tick(frame);
        runtime.frame(frame);
        benchmark::DoNotOptimize(store.hasKey("IsFirt"));
    }
}
BENCHMARK(BM_MenuFirstFrame)->Unit(benchmark::kMillisecond);

void BM_GameToMenu(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto game = std::make_unique<app::Game>(headless());
        game->ads().tick(frame);
        game->runtime().frame(frame);
        benchmark::DoNotOptimize(game->store().hasKey("IsFirt"));
        state.SetIterationTime(seconds(start));
        game.reset();   // the teardown is BM_GameTeardown's
    }
}
BENCHMARK(BM_GameToMenu)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GameTeardown(benchmark::State& state) {
    for (auto _ : state) {
        auto game = std::make_unique<app::Game>(headless());
        game->ads().tick(frame);
        game->runtime().frame(frame);
        const auto start = std::chrono::steady_clock::now();
        game.reset();
        state.SetIterationTime(seconds(start));
    }
}
BENCHMARK(BM_GameTeardown)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
