#pragma once

#include "platform/json/Json.h"

#include <filesystem>
#include <string>
#include <vector>

namespace content {

// The battle's tuning values, read from assets/data/battle.json: the hero's skill recovery times and burst
// size, and the stats of each planet's two enemy kinds before the planet and stage scaling. A file that
// cannot be used is reported in the log and the battle goes on with the built-in values below.
struct BattleTuning {
    struct Hero {
        int minObjectSkill = 3;        // skill 2 fires from this many bullets...
        int maxObjectSkill = 6;        // ...to one less than this
        float timeDelaySkill1 = 0.35f;
        float timeDelaySkill2 = 0.5f;
        float timeDelaySkill3 = 1.5f;
        float timeDelaySkill4 = 2.0f;
        float bulletMass = 0.8f;       // a skill's impulse of 10 makes the bullet fly 10 / mass units a second
    };
    struct Enemy {
        int TypeEnemy = 0;
        float Speed = 2;    // world units a second; each enemy draws its own within ±1 of it
        float dame = 10;
        float heart = 12;
    };
    struct Planet {
        Enemy first;
        Enemy second;
    };

    Hero hero;
    std::vector<Planet> enemies{Planet{}};   // by planet; planets past the end use the last entry

    const Planet& enemiesOf(int planet) const;

    // The file's values, or the built-in ones when the file cannot be used; then error says why
    // ("<file>: <problem>").
    static BattleTuning load(const std::filesystem::path& file, std::string& error);
    // What makes these values unusable, or empty.
    std::string problem() const;
};

LS_JSON_RECORD(BattleTuning::Hero, minObjectSkill, maxObjectSkill, timeDelaySkill1, timeDelaySkill2, timeDelaySkill3,
               timeDelaySkill4, bulletMass)
LS_JSON_RECORD(BattleTuning::Enemy, TypeEnemy, Speed, dame, heart)
LS_JSON_RECORD(BattleTuning::Planet, first, second)
LS_JSON_RECORD(BattleTuning, hero, enemies)

}  // namespace content
