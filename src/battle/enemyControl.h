#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Sequence.h"

namespace game {

// Every opponent the hero can hit: walks left, takes hits, hurts the hero on contact, and on death leaves its
// effect, maybe a coin, the boss's reward, and the kill counters that decide when the stage ends.
class enemyControl : public engine::Behaviour {
public:
    static constexpr float hitPause = 0.3f;
    static constexpr int coinChance = 30;   // percent
    static constexpr int droppedCoin = 2;

    int TypeEnemy = 0;
    float Speed = 1;    // world units per second, leftwards
    float dame = 10;    // damage to the hero on contact
    float heart = 100;
    bool move = true;   // false during the pause after a hit

    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    void hit(float damehit);
    void backmove();
    // Shows the win panel after 5 seconds.
    engine::Sequence PushWiningPanel();

private:
    void die();
};

}  // namespace game
