#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sequence.h"

#include <vector>

namespace game {

// The enemy waves: from 3 seconds into the battle, one regular enemy after another in a random lane, with
// stats scaled by planet and stage, while the stage's UFO quota is open and until the stage is won. The
// spawner's first three children are the spawn points of the three lanes.
class SpawmEnemy : public engine::Behaviour {
public:
    static constexpr float firstWait = 3;

    std::vector<engine::Ref<engine::SceneObject>> Enemy;    // one template per planet
    std::vector<engine::Ref<engine::SceneObject>> Enemy2;   // one template per planet
    int numEnemy = 0;
    int maxEnemy = 0;   // scene value; the waves do not consult it

    void start() override;

    // How much a spawned enemy grows on this planet and stage (both counted from 0): its damage and health
    // gain b times their template values, b = (planet + 1) + 0.05 × (stage + 1).
    static float growth(int planet, int stage);

private:
    engine::Sequence spawm();
    void spawnOne(int planet, int stage);
};

}  // namespace game
