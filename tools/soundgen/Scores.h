#pragma once

#include "soundgen/Synth.h"

#include <string>
#include <vector>

namespace soundgen {

constexpr int heroCount = 10;
constexpr int planetCount = 6;

struct NamedScore {
    std::string name;
    Score score;
};

// The score of every sound of the game, by the name the game plays it by: the menu and battle music loops,
// the interface clicks, skills, hits and deaths, per-hero and per-planet boss sounds.
std::vector<NamedScore> scores();

}  // namespace soundgen
