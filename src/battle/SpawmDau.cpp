/*
 * Drops a random bean in a random lane at random intervals while the hero lives and the UFO quota
 * is unmet.
 */
#include "battle/SpawmDau.h"

#include "battle/CatalogueEntry.h"
#include "battle/PlayerControl.h"
#include "platform/engine/Runtime.h"
#include "state/StageController.h"

namespace game {

// Top, middle and bottom, the same heights as laneHeight().
void SpawmDau::awake() { a = {1.5f, -0.3f, -2.1f}; }

void SpawmDau::start() { startSequence(spawnBeans()); }

engine::Sequence SpawmDau::spawnBeans() {
    // Whole seconds from 15 to 24, as the upper end is left out.
    co_await engine::waitSeconds(static_cast<float>(engine::Random::range(15, 25)));
    if (PlayerControl::die) stopAllSequences();
    while (!PlayerControl::die) {
        const auto stages = StageController::Instance();
        if (stages && PlayerControl::countUFO < stages->stageNow.maxUfo) {
            const auto* bean = catalogueEntry(dau, engine::Random::range(0, 3), "SpawmDau.dau");
            const float lane = a[static_cast<std::size_t>(engine::Random::range(0, 3))];
            if (bean && *bean) engine::instantiate(**bean, engine::Vec3{transform().position().x, lane, 0});
            co_await engine::waitSeconds(static_cast<float>(engine::Random::range(30, 50)));
        }
        // Gives up the frame when the quota is met, so the loop cannot spin without waiting.
        co_await engine::nextFrame();
    }
}

}  // namespace game
