/*
 * One sequence, started in start(), runs the waves: after the first wait each pass checks the win
 * flag, the stage controller and the UFO quota, hands planet and stage to spawnOne, then sleeps
 * before the next pass. spawnOne picks template and lane, copies the template and rewrites the
 * copy's enemyControl stats. The quota counter is shared with enemyControl::die, which raises it
 * when a UFO dies, so kills made elsewhere close the waves here.
 */
#include "battle/SpawmEnemy.h"

#include "battle/CatalogueEntry.h"
#include "battle/GamePlayUIMananger.h"
#include "battle/PlayerControl.h"
#include "battle/SpawmBoss.h"
#include "battle/enemyControl.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "state/StageController.h"
#include "state/TemplateNames.h"

namespace game {

namespace {
constexpr int laneCount = 3;
constexpr int fasterAfterBosses = 4;
}  // namespace

void SpawmEnemy::start() { startSequence(spawm()); }

// The first stage of the first planet gives 1 + 0.05 = 1.05, so a template with damage 10 and
// health 100 spawns with 20.5 and 205.
float SpawmEnemy::growth(int planet, int stage) {
    return static_cast<float>(planet + 1) + 0.05f * static_cast<float>(stage + 1);
}

engine::Sequence SpawmEnemy::spawm() {
    co_await engine::waitSeconds(firstWait);
    numEnemy = 0;
    // Tested once: this pass still runs to its wait, and is not resumed.
    if (PlayerControl::die) stopAllSequences();
    while (true) {
        if (GamePlayUIMananger::callSpawn) co_return;
        const auto stages = StageController::Instance();
        if (!stages) {
            engine::logError("the enemy waves stop: there is no stage progression to read the stage from");
            co_return;
        }
        // With the quota full the loop idles a frame at a time, so it still notices callSpawn.
        // Without the wait before continue it would spin inside one frame.
        if (PlayerControl::countUFO >= stages->stageNow.maxUfo) {
            co_await engine::nextFrame();
            continue;
        }
        spawnOne(stages->currentPlanet, stages->currentStage);
        const bool bossAlive = engine::find(TemplateNames::boss1) != nullptr;
        // A living boss slows the stream, from a wait of at most a second to one of 1.3 to 2
        // seconds.
        co_await engine::waitSeconds(bossAlive ? engine::Random::range(1.3f, 2.0f) : engine::Random::range(0.5f, 1.0f));
        ++numEnemy;
        // The controller is fetched again because the earlier pointer was taken before a wait of
        // many frames.
        if (const auto now = StageController::Instance()) now->numEnemy = numEnemy;
        co_await engine::nextFrame();
    }
}

void SpawmEnemy::spawnOne(int planet, int stage) {
    const int a = engine::Random::range(0, 2);
    const auto& list = a == 1 ? Enemy2 : Enemy;
    const auto* original = catalogueEntry(list, planet, a == 1 ? "Enemy2" : "Enemy");
    const int lane = engine::Random::range(0, laneCount);
    const auto& points = transform().children();
    // The lane is checked against the children before it is used as an index, so a spawner with
    // too few points makes no enemy instead of reading past the list.
    if (!original || !*original || !inCatalogue(points.size(), lane, "the enemy spawner's lane points")) return;

    engine::SceneObject& enemy = engine::instantiate(**original, points[static_cast<std::size_t>(lane)]->transform().position());
    if (auto* stats = enemy.get<enemyControl>()) {
        const float b = growth(planet, stage);
        stats->dame = stats->dame + b * stats->dame;
        stats->heart = stats->heart * b + stats->heart;
        // The template speed is the centre of the range at first and its lower end after four
        // bosses: a speed of 1 becomes 0 to 2, later 1 to 4.
        stats->Speed = SpawmBoss::countboss < fasterAfterBosses ? engine::Random::range(stats->Speed - 1, stats->Speed + 1)
                                                                : engine::Random::range(stats->Speed, stats->Speed + 3);
    }
    // Every enemy carries the name of the first list's template at the list's index.
    if (const auto* named = catalogueEntry(Enemy, a, "Enemy"); named && *named) enemy.name = (*named)->name;
}

}  // namespace game
