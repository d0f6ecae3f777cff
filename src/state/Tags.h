#pragma once

#include <string_view>

namespace game {

// The tags of the game's objects, spelled once: a mistyped tag would match nothing and fail silently.
struct Tags {
    static constexpr std::string_view Player = "Player";            // the hero
    static constexpr std::string_view enemy = "enemy";              // ordinary opponents
    static constexpr std::string_view Boss = "Boss";                // the boss, and opponents that count as one
    static constexpr std::string_view BossSkill = "BossSkill";      // opposing attacks that stop the hero's
    static constexpr std::string_view KameBoss = "KameBoss";        //   bullets
    static constexpr std::string_view bulletskill = "bulletskill";  // the hero's projectiles
    static constexpr std::string_view MainCamera = "MainCamera";    // the camera's area: what leaves it goes
    static constexpr std::string_view dau = "dau";                  // pickup: health and mana full
    static constexpr std::string_view daumau = "daumau";            // pickup: half the health bar
    static constexpr std::string_view daumana = "daumana";          // pickup: half the mana bar
    static constexpr std::string_view gold = "gold";                // pickup: coins
    static constexpr std::string_view bigcoin = "bigcoin";          // pickup: the boss's coins
};

}  // namespace game
