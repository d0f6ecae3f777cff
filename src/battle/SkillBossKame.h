#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// The boss's beam: burns the hero once if it stands in its lane, swallows the hero's bullets that fly into
// it, and goes when it has hurt the hero or left the screen (the boss also ends it shortly after firing).
class SkillBossKame : public engine::Behaviour {
public:
    int TypeEnemy = 0;   // scene value; nothing reads it
    float dame = 0;      // damage to the hero, set when the boss fires
    float heart = 100;   // the beam's own health

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    // Lowers the beam's health; the beam goes when none is left.
    void hit(float damehit);
};

}  // namespace game
