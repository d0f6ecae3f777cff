/*
 * A sequence started in start() copies the coin template at a random lane height, reading the same
 * win, death and quota state as the other spawners.
 */
#include "battle/spawmgold.h"

#include "battle/GamePlayUIMananger.h"
#include "battle/PlayerControl.h"
#include "platform/engine/Runtime.h"
#include "state/StageController.h"

namespace game {

// Set in code at awake, before start() launches the sequence, so heights entered in the scene are
// overwritten.
void spawmgold::awake() { a = {1.5f, -0.3f, -2.1f}; }

void spawmgold::start() { startSequence(spawnCoins()); }

engine::Sequence spawmgold::spawnCoins() {
    co_await engine::waitSeconds(firstWait);
    if (PlayerControl::die) stopAllSequences();
    while (!PlayerControl::die && !GamePlayUIMananger::callSpawn) {
        const auto stages = StageController::Instance();
        if (stages && PlayerControl::countUFO < stages->stageNow.maxUfo) {
            // The upper bound is excluded, so the draw gives 0, 1 or 2 and stays inside the array.
            const float lane = a[static_cast<std::size_t>(engine::Random::range(0, 3))];
            if (auto* coin = dau.get()) engine::instantiate(*coin, engine::Vec3{transform().position().x, lane, 0});
            co_await engine::waitSeconds(engine::Random::range(0.6f, 1.8f));
        }
        // Runs on each pass, so a closed quota or missing controller is polled once a frame
        // instead of blocking it.
        co_await engine::nextFrame();
    }
}

}  // namespace game
