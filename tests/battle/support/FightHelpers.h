#pragma once

#include "BattleFixture.h"

#include "battle/BossControl.h"
#include "battle/SpawmBoss.h"
#include "battle/enemyControl.h"
#include "state/Records.h"

#include <initializer_list>
#include <string_view>

// Helpers for the tests of the boss, the UFOs and the presentation, on the real battle scene.

// Stops the spawners named (by their objects' names), so that only what a test makes draws random numbers
// or reaches the hero.
inline void stopSpawners(BattleFixture& battle,
                         std::initializer_list<std::string_view> names = {"SpawmEnemy", "UFOSpawm", "SpawmDau",
                                                                          "spawmgold", "SpawmBoss"}) {
    for (const std::string_view name : names)
        if (engine::SceneObject* spawner = battle.runtime.find(name)) spawner->setActive(false);
}

// A copy of the planet's boss template at the position, with the health and burst size the boss spawner gives
// it; its start step runs with the next frame.
inline game::BossControl& bossAt(BattleFixture& battle, engine::Vec3 at) {
    const int planet = BattleFixture::stages().currentPlanet;
    const auto& record = BattleFixture::roster().currentBoss;
    engine::SceneObject& boss =
        battle.runtime.instantiate(*game::SpawmBoss::Instance()->Boss.at(static_cast<std::size_t>(planet)), at);
    boss.get<game::enemyControl>()->heart = record.health;
    auto& control = *boss.get<game::BossControl>();
    control.countBullet = record.listSkill.at(0).countBullet;
    return control;
}

// The stored state of the stage being played becomes COMPLETED: the stage is a replay.
inline void replaying() {
    auto& stages = BattleFixture::stages();
    stages.listDataPlanet.listDataPlanet.at(static_cast<std::size_t>(stages.currentPlanet))
        .listMap.at(static_cast<std::size_t>(stages.currentStage))
        .state = game::State::COMPLETED;
}

// Every live object of that name, in creation order.
inline std::vector<engine::SceneObject*> named(BattleFixture& battle, std::string_view name) {
    std::vector<engine::SceneObject*> out;
    for (engine::SceneObject* o : battle.runtime.sceneObjects())
        if (o->name == name && !o->destroying()) out.push_back(o);
    return out;
}
