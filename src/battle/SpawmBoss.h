#pragma once

#include "state/ManualSingletonMono.h"

namespace game {

// The boss spawner of the battle. The enemy waves read how many bosses have spawned since the scene started:
// from the fourth boss on, enemies come faster.
class SpawmBoss : public ManualSingletonMono<SpawmBoss> {
public:
    static inline int countboss = 0;

    void start() override { countboss = 0; }
};

}  // namespace game
