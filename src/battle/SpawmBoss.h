#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Sprite.h"
#include "state/ManualSingletonMono.h"

#include <vector>

namespace game {

// The boss spawner of the battle. On a planet's last stage, once the UFO quota is met and while the hero
// lives, it sounds the warning and brings in the planet's boss, then shows the boss's bar. The enemy waves
// read how many bosses have spawned since the scene started: from the fourth boss on, enemies come faster.
class SpawmBoss : public ManualSingletonMono<SpawmBoss> {
public:
    static constexpr float warningDelay = 2;   // seconds from the quota to the warning
    static constexpr float warningWait = 4;    // game seconds from the warning to the boss

    static inline int countboss = 0;

    std::vector<engine::Ref<engine::SceneObject>> Boss;   // one template per planet
    engine::Ref<engine::SceneObject> PanelEff;            // the warning panel
    std::vector<engine::Sprite> spr;                      // scene value; nothing reads it
    engine::Ref<engine::SceneObject> sprpar;              // shown once the boss is on the field: its bar
    engine::Ref<engine::SceneObject> sprchil;             // scene value; nothing reads it
    bool spawnBoss = false;                               // the boss sequence has started

    void start() override;
    void update() override;

    // Shows the warning panel and plays the planet's boss entry sound.
    void HienBoss();

private:
    engine::Sequence BossAppear();
    void spawn();
};

}  // namespace game
