// One frame of a typical battle: the real "PlayTest" scene on planet 0, the enemy waves running, the hero
// firing its skills and moving between lanes as a player would. The hero is kept alive so every measured
// frame is a frame of fighting.
#include "content/PlayTestScene.h"
#include "content/SceneContent.h"
#include "content/sound/SoundBank.h"
#include "battle/PlayerControl.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/UiLayout.h"
#include "state/CharacterData.h"
#include "state/StageController.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double frameSeconds = 1.0 / 60.0;

const content::SoundBank& sounds() {
    static const content::SoundBank bank;
    return bank;
}

void play(engine::Runtime& runtime, int frame) {
    static constexpr const char* presses[] = {"Skill1", "Up", "Skill1", "Skill2", "Down", "Skill1", "Down", "Skillkame",
                                              "Skill1", "Up", "Skill4"};
    if (frame % 15 == 0) engine::ui::UiLayout::clickByName(runtime, presses[(frame / 15) % std::size(presses)]);
    if (auto hero = game::PlayerControl::Player) hero->heart = 300;
}

void BM_BattleFrame(benchmark::State& state) {
    engine::MemoryPreferenceStore store;
    engine::RuntimeOptions options;
    options.store = &store;
    engine::Runtime runtime(std::move(options));
    runtime.registerScene("PlayTest", content::PlayTestScene(content::SceneContent::load(sounds())));
    runtime.startScene("PlayTest");
    auto stages = game::StageController::Instance();
    stages->stageNow = stages->listStage.listPlanet.front().listStage.front();
    stages->stageNow.maxUfo = 1000000;   // the waves never stop
    int frame = 0;
    for (; frame < 600; ++frame) {   // ten seconds in: the field is full
        play(runtime, frame);
        runtime.frame(frameSeconds);
    }
    std::size_t objects = 0;
    for (auto _ : state) {
        play(runtime, frame++);
        runtime.frame(frameSeconds);
        objects += runtime.objectCount();
    }
    state.counters["objects"] = static_cast<double>(objects) / static_cast<double>(state.iterations());
}
// The same frames in every run: the field fills as the battle goes on, so a run of another length measures
// another battle.
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(30000);

}  // namespace

BENCHMARK_MAIN();
