/*
 * A single sequence alternates between looking for a living UFO by name and waiting, and calls
 * spawnOne when the field was empty and the quota is open. That search depends on spawnOne giving
 * each copy the first template's name. The quota counter is raised by enemyControl::die, so a UFO
 * that merely leaves the screen does not use it up.
 */
#include "battle/UFOSpawm.h"

#include "battle/CatalogueEntry.h"
#include "battle/GamePlayUIMananger.h"
#include "battle/PlayerControl.h"
#include "battle/enemyControl.h"
#include "platform/engine/Runtime.h"
#include "state/StageController.h"
#include "state/TemplateNames.h"

#include <algorithm>
#include <array>

namespace game {

void UFOSpawm::start() { startSequence(spawnUfos()); }

UFOSpawm::Stats UFOSpawm::statsFor(int planet) {
    static constexpr std::array<Stats, 6> table{
        {{300, 40}, {350, 60}, {400, 90}, {450, 100}, {500, 120}, {550, 150}}};
    // Clamping keeps the index inside the six rows: planet 7 reads row 5 (550 health, 150 damage)
    // and planet -1 reads row 0 (300 and 40).
    return table[static_cast<std::size_t>(std::clamp(planet, 0, static_cast<int>(table.size()) - 1))];
}

engine::Sequence UFOSpawm::spawnUfos() {
    co_await engine::waitSeconds(firstWait);
    while (!GamePlayUIMananger::callSpawn) {
        // Decided before the wait, so only one UFO is ever on the field.
        if (!engine::find(TemplateNames::ufo1)) {
            // This wait comes on top of the first one, so the first UFO appears 16.5 to 18 seconds
            // in. The quota is read after the wait, so it reflects the kills made meanwhile.
            co_await engine::waitSeconds(engine::Random::range(6.5f, 8.0f));
            if (const auto stages = StageController::Instance();
                stages && PlayerControl::countUFO < stages->stageNow.maxUfo)
                spawnOne(stages->currentPlanet);
        } else {
            co_await engine::waitSeconds(engine::Random::range(3.5f, 5.0f));
        }
    }
}

void UFOSpawm::spawnOne(int planet) {
    // The first template must exist even when another is drawn, because its name is given to the
    // copy below.
    if (ufo.empty() || !ufo.front()) return;
    const auto* original = catalogueEntry(ufo, engine::Random::range(0, static_cast<int>(ufo.size())), "UFOSpawm.ufo");
    if (!original || !*original) return;
    engine::SceneObject& made = engine::instantiate(**original, transform().position());
    if (auto* stats = made.get<enemyControl>()) {
        const Stats row = statsFor(planet);
        // The table values replace the template's health and damage outright; regular enemies have
        // theirs scaled instead.
        stats->heart = row.heart;
        stats->dame = row.dame;
    }
    // The kills count UFOs by the first template's name.
    made.name = ufo.front()->name;
}

}  // namespace game
