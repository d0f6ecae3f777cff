#pragma once

#include "state/Records.h"

#include <optional>
#include <vector>

namespace game {

// What the campaign's built-in player decides between battles, from what a player sees on the screens: the
// stage to play next, the hero to play, and what to buy in the shop.
namespace CampaignPlan {

struct StagePick {
    int planet = 0;
    int stage = 0;
};

// The first stage not yet won on the furthest open planet; none once every planet's every stage is won.
std::optional<StagePick> nextStage(const ListDataPlanet& progress);

// How strong a hero is now, and how strong it can grow with every upgrade bought.
float power(const Character& hero);
float potential(const Character& hero);

// The unlocked hero who fights best now; -1 when none is unlocked.
int strongestHero(const ListChar& roster);

// What a defeat says the hero lacks.
enum class Need { Health, Mana, Skill };

struct Purchase {
    enum class Kind { Hero, Health, Mana, Skill };
    Kind kind = Kind::Health;
    int hero = 0;    // the hero unlocked or upgraded
    int skill = 0;   // for Kind::Skill: the skill's position
    int price = 0;   // in whole coins
    bool operator==(const Purchase&) const = default;
};

// One visit's purchases, in order, within `coins`. A hero that can grow stronger than every unlocked one is
// unlocked as soon as the coins cover it. While the player saves for such a hero, only a defeat is worth an
// upgrade (of what it points to, falling back to the others when that one is at its cap), at most
// `upgradesAfterDefeat`; with nothing left to save for, the coins go to upgrades. Upgrades go to the hero with
// the most room to grow.
std::vector<Purchase> shopping(const ListChar& roster, int coins, std::optional<Need> defeatNeed);

inline constexpr int upgradesAfterDefeat = 2;
inline constexpr int upgradesPerVisit = 6;

}  // namespace CampaignPlan

}  // namespace game
