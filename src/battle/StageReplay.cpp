/*
 * Walks from the current planet to the current stage in the stored progress and compares its
 * state. A missing controller or an index outside either list counts as not replayed.
 */
#include "battle/StageReplay.h"

#include "state/StageController.h"

namespace game {

bool stageReplayed() {
    const auto stages = StageController::Instance();
    if (!stages) return false;
    const auto& planets = stages->listDataPlanet.listDataPlanet;
    const int planet = stages->currentPlanet;
    // The sign is tested before the cast, since a negative int would turn into a huge unsigned
    // index.
    if (planet < 0 || static_cast<std::size_t>(planet) >= planets.size()) return false;
    const auto& maps = planets[static_cast<std::size_t>(planet)].listMap;
    const int stage = stages->currentStage;
    if (stage < 0 || static_cast<std::size_t>(stage) >= maps.size()) return false;
    return maps[static_cast<std::size_t>(stage)].state == State::COMPLETED;
}

}  // namespace game
