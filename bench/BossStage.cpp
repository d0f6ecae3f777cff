// A whole boss stage played headless by the built-in player, from the scene's build to the win or the
// game-over panel: the waves, the UFOs one after another, the warning with its frozen frames, the boss and
// its attacks. The argument is the planet; its last stage is played by the hero of the same index, with a
// fixed seed per run. "x_real_time" is game time over the wall time it took.
#include "battle/AutoPlayer.h"
#include "battle/GamePlayUIMananger.h"
#include "content/PlayTestScene.h"
#include "content/SceneContent.h"
#include "content/sound/SoundBank.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "state/CharacterData.h"
#include "state/StageController.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr double frameSeconds = 1.0 / 60.0;
constexpr double longest = 20 * 60;   // game seconds: a stage that runs longer is cut off here

const content::SoundBank& sounds() {
    static const content::SoundBank bank;
    return bank;
}

// What the menu leaves behind when the player picks the planet's last stage.
void choose(int planet) {
    auto roster = game::CharacterData::Instance();
    roster->posChar = planet;
    roster->currentChar = roster->listChar.charList.at(static_cast<std::size_t>(planet));
    roster->currentBoss = roster->dataBoss.listBoss.at(static_cast<std::size_t>(planet));
    auto stages = game::StageController::Instance();
    const auto& layout = stages->listStage.listPlanet.at(static_cast<std::size_t>(planet)).listStage;
    stages->currentPlanet = planet;
    stages->currentStage = static_cast<int>(layout.size()) - 1;
    stages->stageNow = layout.back();
}

bool over() {
    const auto ui = game::GamePlayUIMananger::Instance();
    if (!ui) return false;
    return (ui->winPanel && ui->winPanel->activeSelf()) || (ui->gameOverPanel && ui->gameOverPanel->activeSelf());
}

void BM_BossStage(benchmark::State& state) {
    const int planet = static_cast<int>(state.range(0));
    const content::PlayTestScene scene(content::SceneContent::load(sounds()), {.autoplay = true});
    double gameSeconds = 0;
    int wins = 0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        engine::MemoryPreferenceStore store;
        engine::RuntimeOptions options;
        options.store = &store;
        options.seed = seed++;
        options.captureLog = false;
        engine::Runtime runtime(std::move(options));
        runtime.registerScene("PlayTest", scene);
        runtime.startScene("PlayTest");
        choose(planet);
        runtime.frame(frameSeconds);   // the panels are hidden as the battle starts
        while (!over() && runtime.clock().time < longest) runtime.frame(frameSeconds);
        gameSeconds += runtime.clock().time;
        wins += game::GamePlayUIMananger::Instance()->winPanel->activeSelf();
    }
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["won"] = benchmark::Counter(wins, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BossStage)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
